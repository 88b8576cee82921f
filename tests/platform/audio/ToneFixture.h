#pragma once

#include <filesystem>

namespace platform::audio::test {

/// MP3 files made for the test from a generated sine tone, encoded with its gapless tag. Files go in a fresh
/// folder that is removed with the fixture.
class ToneFixture {
public:
    ToneFixture();
    ~ToneFixture();
    ToneFixture(const ToneFixture&) = delete;
    ToneFixture& operator=(const ToneFixture&) = delete;

    static bool encoderAvailable();
    /// A mono 16-bit tone of `frames` frames at `sampleRate`, as MP3.
    std::filesystem::path tone(const char* name, int frames, int sampleRate = 44100, double hertz = 441);
    /// A file of the given bytes, for broken input.
    std::filesystem::path file(const char* name, const std::string& bytes);

private:
    std::filesystem::path _folder;
};

} // namespace platform::audio::test
