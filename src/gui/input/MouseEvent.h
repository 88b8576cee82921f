#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DisplayEvents.h"

#include <limits>
#include <optional>
#include <string_view>

/// The game's own pointer event. The input hub relays touches as these, one finger only, with the position in
/// stage pixels; "mouseOver" and "mouseOut" go to the display objects under the pointer instead of the hub.
/// `stopped` tells a touch adapter that a listener stopped the event, in either way the display tree offers.
class MouseEvent : public platform::DisplayEvent {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "mouseClick";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";

    explicit MouseEvent(std::string_view type, bool bubbles = false, std::optional<platform::Vec2> pos = std::nullopt,
                        double wheelDelta = std::numeric_limits<double>::quiet_NaN())
        : DisplayEvent(type, bubbles), pos(pos), wheelDelta(wheelDelta) {}

    bool stopped() const { return propagationStopped(); }

    /// None for wheel events.
    std::optional<platform::Vec2> pos;
    /// Not a number for everything but the wheel.
    double wheelDelta;
};
