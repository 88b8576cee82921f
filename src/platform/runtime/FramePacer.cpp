#include "platform/runtime/FramePacer.h"

namespace platform {

FramePacer::FramePacer(Duration frameLength) : _frameLength(frameLength) {}

Duration FramePacer::timeToWait(TimePoint now) const {
    if (!_nextFrame || *_nextFrame <= now)
        return Duration::zero();
    return *_nextFrame - now;
}

void FramePacer::frameStarted(TimePoint now) {
    // Frames keep their cadence while they are less than a frame late, so a wake-up a millisecond late does not push
    // every later frame back; a frame that starts a whole frame late or more begins a new cadence from now.
    if (_nextFrame && now < *_nextFrame + _frameLength)
        _nextFrame = *_nextFrame + _frameLength;
    else
        _nextFrame = now + _frameLength;
}

} // namespace platform
