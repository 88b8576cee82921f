#pragma once

#include "platform/audio/Sound.h"
#include "platform/base/EventDispatcher.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

namespace platform::audio {

class AudioDevice;

struct PlayOptions {
    /// Where the first play starts, and where each loop starts again.
    double startMs = 0;
    /// How many times the sound plays; 0 and 1 both play it once.
    std::int64_t loops = 0;
    double volume = 1;
    /// -1 full left to 1 full right.
    double pan = 0;
};

/// One play of a sound, streamed from its decoded samples a few buffers ahead of the mixer, so that a loop joins its
/// end to its start without a gap. Its device refills it from `AudioDevice::poll`, and dispatches "soundComplete"
/// there when the play runs to its end; `stop` ends it without that event. Once stopped, ended or outlived by its
/// device the channel does nothing.
class Channel : public EventDispatcher {
public:
    static constexpr const char* completeEvent = "soundComplete";

    Channel(std::shared_ptr<const Sound> sound, const PlayOptions& options);
    ~Channel() override;

    /// Milliseconds into the sound of what is being heard now.
    double positionMs() const;
    bool playing() const { return _source != 0; }
    double volume() const { return _volume; }
    void setVolume(double volume);
    double pan() const { return _pan; }
    void setPan(double pan);
    void stop();

private:
    friend class AudioDevice;

    bool start();
    /// Queues what the mixer has room for; true when the play has reached its end.
    bool refill();
    void fill(unsigned buffer);
    void release();

    static constexpr int bufferCount = 4;
    static constexpr std::int64_t bufferFrames = 4096;

    std::shared_ptr<const Sound> _sound;
    std::int64_t _loopStart;
    std::int64_t _plays;
    std::int64_t _playsLeft;
    std::int64_t _nextFrame;
    double _volume;
    double _pan;
    unsigned _source = 0;
    std::array<unsigned, bufferCount> _buffers{};
    std::deque<std::int64_t> _queuedFrames;
    /// Sound frames of the buffers already played, counted along the play (loops included).
    std::int64_t _playedFrames = 0;
    bool _allQueued = false;
};

} // namespace platform::audio
