/*
 * Plays generated sound through a loopback device and inspects the samples that come out. Nothing
 * runs in real time: a test advances playback with render(), then calls poll(), which delivers the
 * completion events. The fixture gathers rendered samples in `heard`, and its helpers measure
 * loudness and gaps in them. Tests that need the mixer skip themselves when it, or the MP3 encoder
 * where one is used, is not available.
 */
#include "ToneFixture.h"
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::audio {
namespace {

// At this rate the tone lasts 22050 / 44100 = 0.5 s and a block about 23 ms. Completion is noticed
// only between blocks, so a block is also the tolerance of the timing checks.
constexpr int rate = 44100;
constexpr int toneFrames = 22050;
constexpr int block = 1024;
/// The mixer dithers its 16-bit output, so silence is a least significant bit or so, not zero.
constexpr double silence = 3.0 / 32768;

/// A loopback device and a half-second tone; renders block by block as the frame loop would poll.
class Playback : public ::testing::Test {
protected:
    // A skip here returns at once and keeps the test body from running, so the bodies can rely on
    // `device` and `tone` being set.
    void SetUp() override {
        if (!test::ToneFixture::encoderAvailable())
            GTEST_SKIP() << "no MP3 encoder";
        device = AudioDevice::openLoopback(rate);
        if (device->silent())
            GTEST_SKIP() << "no loopback mixing";
        tone = Sound::loadMp3(fixture.tone("tone", toneFrames));
    }

    /// Renders until the channel completes or `limit` frames have passed; gives the frames rendered at completion.
    std::optional<int> renderUntilComplete(const std::shared_ptr<Channel>& channel, int limit) {
        bool complete = false;
        channel->addEventListener(Channel::completeEvent, [&](Event&) { complete = true; });
        for (int rendered = 0; rendered < limit; rendered += block) {
            append(device->render(block));
            device->poll();
            // The counter has not yet taken in the block just rendered, so it is added to the
            // result.
            if (complete)
                return rendered + block;
        }
        return std::nullopt;
    }

    // Samples are interleaved, left then right, so frame i sits at 2i and 2i + 1.
    void append(const std::vector<std::int16_t>& samples) { heard.insert(heard.end(), samples.begin(), samples.end()); }

    /// Root mean square of one side (0 left, 1 right) over frames [from, to).
    double loudness(int side, int from, int to) const {
        // Samples are scaled to the range -1 to 1 first, so a full-scale square wave would give
        // about 1. The range must not be empty, since the sum is divided by its length.
        double sum = 0;
        for (int i = from; i < to; ++i)
            sum += std::pow(heard[static_cast<std::size_t>(i) * 2 + side] / 32768.0, 2);
        return std::sqrt(sum / (to - from));
    }

    /// The longest run of near-silent frames in [from, to).
    int longestHush(int from, int to) const {
        // Looks at the left side only. A sine dips below the limit of 200 just for an instant at
        // its zero crossings, so a long run means a real gap.
        int longest = 0, run = 0;
        for (int i = from; i < to; ++i) {
            run = std::abs(heard[static_cast<std::size_t>(i) * 2]) < 200 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    // Declared first and so destroyed last: the sound and the device are gone before the folder of
    // the tone is removed.
    test::ToneFixture fixture;
    std::unique_ptr<AudioDevice> device;
    std::shared_ptr<const Sound> tone;
    std::vector<std::int16_t> heard;
};

// `loops` is the number of passes, with 0 played once like 1, and the start offset applies to
// every pass. For {250, 2}, 250 ms skips 11025 frames, leaving 11025 per pass and 22050 for both.
TEST_F(Playback, CompletesAfterItsLengthWithLoopsAndStartOffset) {
    const struct {
        double startMs;
        int loops;
        int frames;
    } cases[] = {{0, 0, toneFrames}, {0, 3, 3 * toneFrames}, {250, 0, toneFrames / 2}, {250, 2, toneFrames}};
    for (const auto& c : cases) {
        heard.clear();
        auto channel = device->play(tone, {.startMs = c.startMs, .loops = c.loops});
        ASSERT_TRUE(channel);
        // The limit of 110250 frames lies well above the longest case, 66150, so a missing
        // completion ends as a failure and not as an endless loop.
        const auto completedAt = renderUntilComplete(channel, 5 * toneFrames);
        ASSERT_TRUE(completedAt) << c.startMs << " ms, " << c.loops << " loops";
        EXPECT_GE(*completedAt, c.frames);
        EXPECT_LE(*completedAt, c.frames + block);
        // Loops join without a gap: a 441 Hz sine never rests for 2 ms.
        EXPECT_LT(longestHush(0, c.frames - block), 88) << c.loops << " loops";
        EXPECT_FALSE(channel->playing());
    }
}

TEST_F(Playback, RendersTheToneAtItsVolumeAndPan) {
    const struct {
        double volume, pan;
        bool left, right;
    } cases[] = {{1, 0, true, true}, {0, 0, false, false}, {1, -1, true, false}, {1, 1, false, true}};
    for (const auto& c : cases) {
        heard.clear();
        auto channel = device->play(tone, {.volume = c.volume, .pan = c.pan});
        ASSERT_TRUE(channel);
        // Eight blocks are 8192 frames, less than the tone's 22050, so the sound is still playing
        // throughout the measurement.
        for (int i = 0; i < 8; ++i) {
            append(device->render(block));
            device->poll();
        }
        // The tone swings to half of full scale, an RMS of about 0.35 before volume and pan, so
        // 0.05 clearly parts a sounding side from a muted one.
        const double left = loudness(0, 0, 8 * block), right = loudness(1, 0, 8 * block);
        EXPECT_EQ(left > 0.05, c.left) << c.volume << " " << c.pan << ": " << left;
        EXPECT_EQ(right > 0.05, c.right) << c.volume << " " << c.pan << ": " << right;
        if (c.volume == 0) {
            EXPECT_LT(left + right, silence);
        }
        // Ends the sound before the next case starts; otherwise its remaining frames would be
        // mixed into that case's measurement.
        channel->stop();
        device->render(block); // the mixer's short fade-out of the stopped source
    }
}

TEST_F(Playback, PositionFollowsWhatIsHeardAndStopEndsWithoutCompletion) {
    auto channel = device->play(tone, {.startMs = 100});
    bool complete = false;
    channel->addEventListener(Channel::completeEvent, [&](Event&) { complete = true; });
    for (int rendered = 0; rendered < rate / 5; rendered += block) {
        device->render(block);
        device->poll();
    }
    // The loop renders 9 blocks, as 8 fall short of 8820 frames. That is 9216 frames or about 209
    // ms, so the position is near 309 ms, within the 23 ms allowed round 300.
    EXPECT_NEAR(channel->positionMs(), 300, 1000.0 * block / rate);
    channel->stop();
    // The first samples to be kept in this test, so index 0 of `heard` is the moment of the stop.
    append(device->render(4 * block));
    device->poll();
    EXPECT_FALSE(complete);
    EXPECT_FALSE(channel->playing());
    // After the mixer's short fade-out of the stopped source.
    EXPECT_LT(loudness(0, block, 4 * block), silence);
    // Calls on a stopped channel must be tolerated, including a second stop.
    channel->setVolume(1);
    channel->stop();
}

TEST(AudioDevice, AHandlerThatThrowsIsLoggedAndTheOtherEndedSoundsStillComplete) {
    auto device = AudioDevice::openLoopback(rate);
    if (device->silent())
        GTEST_SKIP() << "no loopback mixing";
    std::vector<std::string> log;
    device->setLog([&](std::string_view line) { log.emplace_back(line); });
    // At 100 frames the sound is far shorter than a block, so the three can end within the same
    // poll, where one handler's exception could cost the others their event.
    auto blip = std::make_shared<const Sound>(std::vector<std::int16_t>(100, 1000), 1, rate);
    std::vector<int> completed;
    std::vector<std::shared_ptr<Channel>> channels;
    for (int i = 0; i < 3; ++i) {
        channels.push_back(device->play(blip));
        ASSERT_TRUE(channels.back());
        channels.back()->addEventListener(Channel::completeEvent, [&, i](Event&) {
            // Recorded before the throw, so the failing handler counts as called too and the
            // expected list starts with 0.
            completed.push_back(i);
            if (i == 0)
                throw std::runtime_error("broken handler");
        });
    }
    // Bounded, so that a lost completion shows up in the comparison below and does not hang the
    // test.
    for (int i = 0; i < 8 && completed.size() < 3; ++i) {
        device->render(block);
        device->poll();
    }
    EXPECT_EQ(completed, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(log, (std::vector<std::string>{"Sound completion handler failed: broken handler"}));
}

// A missing output is a normal state and not an error: play() gives null, which callers have to
// expect, render() gives no samples and poll() can still be called every frame.
TEST(AudioDevice, WithoutAnOutputTheGameRunsSilent) {
    auto device = AudioDevice::open("no such output");
    EXPECT_TRUE(device->silent());
    auto sound = std::make_shared<const Sound>(std::vector<std::int16_t>(100, 1000), 1, 44100);
    EXPECT_EQ(device->play(sound), nullptr);
    EXPECT_TRUE(device->render(64).empty());
    device->poll();
}

} // namespace
} // namespace platform::audio
