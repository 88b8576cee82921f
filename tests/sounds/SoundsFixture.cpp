/*
 * Gives each test a temporary game folder in which every sound is the same tone, points the
 * configuration and the sound output at it, and records what a loopback device mixes. frames()
 * updates the music, renders one frame and appends it to `heard`; the measuring methods then work
 * on that record. `heard` holds left and right samples in turn, so game frame n begins at n *
 * frameSamples * 2. Settings and caches shared by the process are reset both before and after a
 * test.
 */
#include "SoundsFixture.h"

#include "ToneFixture.h"
#include "core/Config.h"
#include "core/cookies/CookieManager.h"
#include "platform/base/Singletons.h"
#include "sounds/LevelMusicHandler.h"
#include "sounds/MusicHandler.h"
#include "sounds/MusicList.h"
#include "sounds/SoundList.h"
#include "sounds/SoundOutput.h"

#include <unistd.h>

#include <cmath>
#include <map>
#include <numbers>

namespace soundstest {
namespace {

// Has to name every file the effect table loads, because a missing one is logged as an error and a
// test expects none. menuBlipV4 is absent since it shares menuBlipV3's file.
const char* effectFiles[] = {"abilityBall",
                             "abilityBallJump",
                             "abilityBallLand",
                             "abilityBrambleFlame",
                             "activatePowerV1",
                             "activatePowerV2",
                             "activatePowerV3",
                             "completeLevel",
                             "hitBaddie",
                             "hitBlowhole",
                             "hitBrambleChrystal",
                             "hitCoinHint",
                             "hitRock",
                             "hitTeenager",
                             "menuBlipV1",
                             "menuBlipV2",
                             "menuBlipV3",
                             "motherJellyFlap",
                             "explode",
                             "explodeV2",
                             "explodeV3",
                             "bounce",
                             "bounceV2",
                             "bounceV3",
                             "bounceV4",
                             "getCoin",
                             "burstTarget",
                             "fire",
                             "fireRope",
                             "fireThrust",
                             "thrustLetgo",
                             "buttonClick",
                             "mapClick",
                             "mapArrive"};

/// A whole number of cycles, so that a loop of it joins without a step.
constexpr int toneFrames = 22000;

/// The tone is encoded once for the whole run; every test copies it into its own folder.
platform::audio::test::ToneFixture& toneMaker() {
    static platform::audio::test::ToneFixture tones;
    return tones;
}

/// Each pitch is encoded once for the whole run.
const std::filesystem::path& encodedTone(double hertz = 441) {
    static std::map<double, std::filesystem::path> tones;
    // A new pitch gets an empty path here, which marks it as not yet encoded. The default pitch
    // fits 441 * 22000 / 44100 = 220 whole cycles into the tone.
    auto& tone = tones[hertz];
    if (tone.empty())
        tone = toneMaker().tone(("tone" + std::to_string(static_cast<int>(hertz * 100))).c_str(), toneFrames, 44100,
                                hertz);
    return tone;
}

} // namespace

void SoundsFixture::SetUp() {
    // Without an encoder or a mixing device the tests are skipped, not failed. Nothing shared has
    // been changed at that point.
    if (!platform::audio::test::ToneFixture::encoderAvailable() || encodedTone().empty())
        GTEST_SKIP() << "no MP3 encoder";
    device = platform::audio::AudioDevice::openLoopback(rate);
    if (device->silent())
        GTEST_SKIP() << "no loopback mixing";
    // The process id keeps test programs that run side by side out of each other's folders. A
    // folder left by an earlier process with the same id is removed first.
    folder = std::filesystem::temp_directory_path() / ("marrowick-sounds-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::vector<std::string> files;
    for (const char* effect : effectFiles)
        files.push_back(std::string("sounds/") + effect + ".mp3");
    for (const auto& music : MusicList::allFiles())
        files.push_back("sounds/music/" + music);
    for (const auto& file : files) {
        std::filesystem::create_directories((folder / file).parent_path());
        std::filesystem::copy_file(encodedTone(), folder / file);
    }
    // The reset comes before the assets folder is set, as it would otherwise undo that setting.
    Config::resetVariables();
    Config::ASSETS_DIRECTORY = folder.string() + "/";
    CookieManager::setFolder({});
    // Every test in a process uses the same paths, so a sound decoded for an earlier test could
    // stand in for a file that this test replaces or removes.
    SoundOutput::forgetDecoded();
    SoundOutput::setDevice(device.get());
    MusicHandler::reset();
    MusicHandler::setMusicDisabled(false);
    LevelMusicHandler::setArena({});
}

// Runs after a skipped SetUp too, so each step must cope with a device or folder that was never
// made. Music and effects go first, then the output lets go of its plain pointer to the device,
// and only then is the device destroyed.
void SoundsFixture::TearDown() {
    MusicHandler::reset();
    SoundList::reset();
    SoundOutput::setDevice(nullptr);
    SoundOutput::forgetDecoded();
    platform::Singletons::destroyAll();
    Config::resetVariables();
    device.reset();
    if (!folder.empty())
        std::filesystem::remove_all(folder);
}

void SoundsFixture::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The music is updated before rendering, so that its new volumes are heard in this very
        // frame. One frame is 44100 / 30 = 1470 stereo samples, or 2940 numbers in `heard`.
        MusicHandler::update();
        const auto mixed = device->render(frameSamples);
        heard.insert(heard.end(), mixed.begin(), mixed.end());
        device->poll();
    }
}

double SoundsFixture::loudnessOfLast(int frameCount) const {
    // Asking for more frames than were rendered measures what there is, and an empty record gives
    // 0. The result is the root mean square with full scale as 1, so a sine at full scale gives
    // about 0.71.
    const auto samples = std::min(heard.size(), static_cast<std::size_t>(frameCount) * frameSamples * 2);
    double sum = 0;
    for (auto i = heard.size() - samples; i < heard.size(); ++i)
        sum += std::pow(heard[i] / 32768.0, 2);
    return samples == 0 ? 0 : std::sqrt(sum / static_cast<double>(samples));
}

int SoundsFixture::longestHush(int fromFrame) const {
    int longest = 0, run = 0;
    for (auto i = static_cast<std::size_t>(fromFrame) * frameSamples * 2; i < heard.size(); i += 2) {
        // Near-silent means below 200 of 32768, about 0.6 percent of full scale. Steps of two
        // follow the left channel alone, so the result counts stereo samples.
        run = std::abs(heard[i]) < 200 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

void SoundsFixture::toneFile(const std::string& relative, double hertz) {
    const auto& tone = encodedTone(hertz);
    // A failed assertion leaves only this method; the calling test goes on with the old file.
    ASSERT_FALSE(tone.empty());
    std::filesystem::copy_file(tone, folder / relative, std::filesystem::copy_options::overwrite_existing);
}

double SoundsFixture::toneLevelFrom(double hertz, std::size_t firstFrame) const {
    // A Hann-windowed Goertzel filter over the left samples.
    const auto first = firstFrame * 2;
    // A frame that has not been rendered in full counts as silent.
    if (first + std::size_t(frameSamples) * 2 > heard.size())
        return 0;
    const double step = 2 * std::numbers::pi * hertz / rate;
    double re = 0, im = 0;
    for (int n = 0; n < frameSamples; ++n) {
        // The window rises from 0 at the edges to 1 in the middle, so a pitch that does not fit
        // whole cycles into 1470 samples spills little into its neighbours.
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / (frameSamples - 1));
        const double sample = window * heard[first + static_cast<std::size_t>(n) * 2] / 32768.0;
        re += sample * std::cos(step * n);
        im -= sample * std::sin(step * n);
    }
    // Matching a sine of amplitude A over N samples gives A * N / 2, and the window's mean of one
    // half makes that A * N / 4. Multiplying by 4 / N brings back A: an amplitude of 0.5 sums to
    // about 184 over 1470 samples and comes out as 0.5 again.
    return 4 * std::hypot(re, im) / frameSamples;
}

void SoundsFixture::removeFile(const std::string& relative) {
    std::filesystem::remove(folder / relative);
}

} // namespace soundstest
