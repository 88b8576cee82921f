#pragma once

#include "platform/runtime/Clock.h"

#include <optional>

namespace platform {

/// Turns elapsed time into whole frames, so that the game runs at one speed on every display.
/// Time lost in a stall is dropped: catching up would play the shot on without the player.
class FramePacer {
public:
    explicit FramePacer(Duration frameLength);

    /// How long to sleep before the next frame; zero when it is due.
    Duration timeToWait(TimePoint now) const;
    void frameStarted(TimePoint now);
    Duration frameLength() const { return _frameLength; }

private:
    Duration _frameLength;
    std::optional<TimePoint> _nextFrame;
};

} // namespace platform
