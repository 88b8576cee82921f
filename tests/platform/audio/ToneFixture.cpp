/*
 * Makes the audio files for the sound tests. A tone is computed as a sine, written as a WAV file
 * and passed to the external MP3 encoder, while broken input is written byte for byte. Everything
 * lands in one randomly named temporary folder that lives as long as the fixture, so returned
 * paths must not be used after it.
 */
#include "ToneFixture.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace platform::audio::test {
namespace {

// Writes the lowest byte first, as WAV requires: 44100 is 0xAC44 and goes out as 44 AC 00 00 in
// four bytes.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void writeWave(const std::filesystem::path& file, int frames, int sampleRate, double hertz) {
    std::ofstream out(file, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
    // samples.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, then bytes per frame, then bits per sample; one 16-bit channel makes 2
    // bytes per frame.
    put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (int i = 0; i < frames; ++i) {
        const double v = 0.5 * std::sin(2 * std::numbers::pi * hertz * i / sampleRate);
        // Going through int16_t first keeps the two's complement bits of negative samples.
        put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
    }
}

} // namespace

ToneFixture::ToneFixture() {
    std::random_device random;
    _folder = std::filesystem::temp_directory_path() / ("marrowick-audio-" + std::to_string(random()));
    std::filesystem::create_directories(_folder);
}

ToneFixture::~ToneFixture() {
    // The error_code overload does not report failures by throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

bool ToneFixture::encoderAvailable() {
    // The encoder path is fixed at build time; CMake leaves a value with NOTFOUND in it when the
    // search fails.
    return std::string(MP3_ENCODER).find("NOTFOUND") == std::string::npos;
}

std::filesystem::path ToneFixture::tone(const char* name, int frames, int sampleRate, double hertz) {
    const auto wave = _folder / (std::string(name) + ".wav");
    auto mp3 = _folder / (std::string(name) + ".mp3");
    writeWave(wave, frames, sampleRate, hertz);
    const std::string command =
        std::string("\"") + MP3_ENCODER + "\" --quiet -b 128 \"" + wave.string() + "\" \"" + mp3.string() + "\"";
    // A failed encoder run gives an empty path, not an exception.
    if (std::system(command.c_str()) != 0)
        return {};
    return mp3;
}

std::filesystem::path ToneFixture::file(const char* name, const std::string& bytes) {
    auto path = _folder / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

} // namespace platform::audio::test
