#pragma once

#include "platform/audio/Channel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The mixer's own handle types, as its header names them.
struct ALCdevice_struct;
struct ALCcontext_struct;

namespace platform::audio {

/// The sound output. With no device to open, the game runs silent: `play` gives no channel and everything else does
/// nothing. A loopback device mixes into memory instead of a speaker, only when `render` asks, so tests hear exactly
/// what a play produced. One device at a time owns the process's sound context.
class AudioDevice {
public:
    using Log = std::function<void(std::string_view)>;

    /// The system's default output, or the named one; silent when it cannot be opened.
    static std::unique_ptr<AudioDevice> open(const std::optional<std::string>& name = std::nullopt);
    /// A device that renders 16-bit stereo at `sampleRate` into memory; silent when loopback is not supported.
    static std::unique_ptr<AudioDevice> openLoopback(int sampleRate = 44100);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool silent() const { return _context == nullptr; }
    bool loopback() const { return _loopback; }
    int sampleRate() const { return _sampleRate; }

    /// None when silent or the mixer refuses a source.
    std::shared_ptr<Channel> play(const std::shared_ptr<const Sound>& sound, const PlayOptions& options = {});
    /// The frame loop's completion stage: refills the playing channels and tells those that ran to their end. A
    /// completion handler that throws is logged, and the other channels that ended are still told.
    void poll();
    /// Where the errors of completion handlers go; standard error until set.
    void setLog(Log log) { _log = std::move(log); }
    /// Loopback only: mixes `frames` stereo frames, interleaved left and right; empty for other devices.
    std::vector<std::int16_t> render(int frames);

private:
    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context, bool loopback, int sampleRate);
    void report(std::string_view line) const;

    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
    bool _loopback;
    int _sampleRate;
    std::vector<std::shared_ptr<Channel>> _channels;
    Log _log;
};

} // namespace platform::audio
