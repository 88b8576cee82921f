#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace platform::audio {

/// One sound file, decoded whole into 16-bit samples when loaded. MP3 is read with its encoder delay and padding
/// taken off (as the LAME tag gives them), so a file made with that tag loops without a gap; files without the tag
/// keep the encoder's silence at both ends.
class Sound {
public:
    /// Throws std::runtime_error naming the file when it cannot be read or holds no audio.
    static std::shared_ptr<const Sound> loadMp3(const std::filesystem::path& file);

    Sound(std::vector<std::int16_t> samples, int channels, int sampleRate);

    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    std::int64_t frames() const { return static_cast<std::int64_t>(_samples.size()) / _channels; }
    double lengthMs() const { return 1000.0 * static_cast<double>(frames()) / _sampleRate; }
    /// Interleaved samples, `channels` to a frame.
    std::span<const std::int16_t> samples() const { return _samples; }

private:
    std::vector<std::int16_t> _samples;
    int _channels;
    int _sampleRate;
};

} // namespace platform::audio
