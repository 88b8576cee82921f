/*
 * Checks MP3 loading at both ends: well-formed files made by the tone fixture must decode to
 * exactly the frames that were encoded, and broken ones must raise a std::runtime_error that names
 * the file.
 */
#include "platform/audio/Sound.h"

#include "ToneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace platform::audio {
namespace {

TEST(Sound, DecodesWithoutTheEncoderDelayAndPadding) {
    if (!test::ToneFixture::encoderAvailable())
        GTEST_SKIP() << "no MP3 encoder";
    test::ToneFixture fixture;
    // MP3 stores whole blocks, 1152 samples at 44100 Hz, so even the 1000-frame tone is padded. An
    // exact count shows that the delay and padding were cut off.
    const struct { int frames, rate; } cases[] = {{22050, 44100}, {1000, 44100}, {12345, 22050}};
    for (const auto& c : cases) {
        const auto sound = Sound::loadMp3(fixture.tone("tone", c.frames, c.rate));
        EXPECT_EQ(sound->frames(), c.frames) << c.frames << " at " << c.rate;
        EXPECT_EQ(sound->sampleRate(), c.rate);
        EXPECT_EQ(sound->channels(), 1);
    }
}

TEST(Sound, BrokenFilesGiveAnErrorNamingTheFile) {
    test::ToneFixture fixture;
    const std::filesystem::path files[] = {
        fixture.file("text.mp3", std::string(4000, 'x')),
        fixture.file("empty.mp3", ""),
        fixture.file("truncated-header.mp3", std::string("\xff\xfb\x90", 3)),
        fixture.file("missing.mp3", "") / "nothing-here.mp3",
    };
    for (const auto& file : files) {
        try {
            Sound::loadMp3(file);
            // Reached only when loading did not throw. An exception of another type passes the
            // handler below and fails the test as well.
            ADD_FAILURE() << "loaded " << file;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file.filename().string()), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace platform::audio
