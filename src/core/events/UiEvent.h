#pragma once

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

#include <optional>

/// Model objects' notices to their skins, and animations' notices to the skins that play them.
class UiEvent : public platform::Event {
public:
    static constexpr const char* BUTTON_PRESS = "buttonPress";
    static constexpr const char* PLAY_ANIMATION = "playAnimation";
    static constexpr const char* END_ANIMATION = "endAnimation";
    static constexpr const char* ANIMATION_FRAME_EDGE = "animationFrameEdge";
    static constexpr const char* ANIMATION_HAS_ENDED = "animationHasEnded";
    static constexpr const char* BURN_UP = "burnUp";
    static constexpr const char* RESET = "reset";
    static constexpr const char* BLUE_FLAMED = "blueFlamed";
    static constexpr const char* BOUNCED = "bounced";

    using Event::Event;

    int animationId = 0;
    /// "animationHasEnded": the animation was cut short by another.
    bool animationInterrupted = false;
    std::optional<double> value;
    std::optional<platform::Vec2> vector;
};
