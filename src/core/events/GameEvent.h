#pragma once

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

#include <memory>
#include <optional>

class Skinnable;

/// The notices of the model-view-controller core: camera requests, arena start and stop, registry changes.
class GameEvent : public platform::Event {
public:
    static constexpr const char* END_OVERVIEW = "endOverview";
    static constexpr const char* START_ARENA_PRESSED = "startArenaPressed";
    static constexpr const char* STOP_ARENA_PRESSED = "stopArenaPressed";
    static constexpr const char* RESET = "reset";
    static constexpr const char* START_MOVE_SCREEN = "startMoveScreen";
    static constexpr const char* MOVE_SCREEN = "moveScreen";
    static constexpr const char* MOVE_SCREEN_TO = "moveScreenTo";
    static constexpr const char* ZOOM_SCREEN = "zoomScreen";
    static constexpr const char* ZOOM_SCREEN_TO = "zoomScreenTo";
    static constexpr const char* NEW_SKINNABLE = "newSkinnable";
    static constexpr const char* DESTROY_SKINNABLE = "destroySkinnable";
    static constexpr const char* END_ANIMATION_FINISHED = "endAnimationFinished";
    static constexpr const char* START_ARENA = "startArena";
    static constexpr const char* STOP_ARENA = "stopArena";
    static constexpr const char* REPLAY_ENDED = "replayEnded";

    using Event::Event;

    /// "moveScreen": pixels to move by; "moveScreenTo": the world point to centre.
    std::optional<platform::Vec2> delta;
    /// "zoomScreen": a zoom factor; "zoomScreenTo": the target zoom.
    std::optional<double> zoomDelta;
    std::shared_ptr<Skinnable> skinnable;
    /// Length of an eased camera move or zoom in ticks; 0 is at once.
    double easing = 0;
    /// "moveScreenTo": ease in and out, or out only.
    bool easeIn = true;
};
