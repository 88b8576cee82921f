#pragma once

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class DisplayObject;

/// An event of the display tree: one that can bubble from the object it was dispatched on up through its parents,
/// until a listener stops it. `origin` is that first object; `target()` is the one delivering it right now.
class DisplayEvent : public Event {
public:
    using Event::Event;

    /// No parent hears the event after the current object.
    void stopPropagation() { _stopped = true; }
    /// The same; the dispatcher has no way to skip the remaining listeners of the current object.
    void stopImmediatePropagation() { _stopped = true; }
    bool propagationStopped() const { return _stopped; }

    std::shared_ptr<DisplayObject> origin() const { return _origin.lock(); }

private:
    friend DisplayObject;
    bool _stopped = false;
    std::weak_ptr<DisplayObject> _origin;
};

/// The frame tick, broadcast to every object of the stage's tree that listens for "enterFrame".
class EnterFrameEvent : public DisplayEvent {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    explicit EnterFrameEvent(double passedSeconds) : DisplayEvent(ENTER_FRAME), passedTime(passedSeconds) {}
    double passedTime;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Hover };

/// One finger (or the mouse) on the stage, in stage coordinates.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Vec2 global;
    Vec2 previousGlobal;
    /// The object the touch began on (for a hover, the one under it).
    std::weak_ptr<DisplayObject> target;

    /// The position in the coordinates of `space`.
    Vec2 location(const DisplayObject& space) const;
};

/// "touch": a touch began, moved, ended or hovers. It bubbles from the object hit to the stage.
class TouchEvent : public DisplayEvent {
public:
    static constexpr const char* TOUCH = "touch";
    explicit TouchEvent(std::vector<Touch> touches) : DisplayEvent(TOUCH, true), _touches(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return _touches; }
    /// The first touch whose target is `within` or lies inside it, optionally in one phase only.
    std::optional<Touch> touch(const DisplayObject& within, std::optional<TouchPhase> phase = std::nullopt) const;

private:
    std::vector<Touch> _touches;
};

/// "keyDown" and "keyUp", dispatched on the stage. A listener that takes the key for itself prevents the default
/// action, which the runtime then skips (the back key that would otherwise leave the application).
class KeyboardEvent : public DisplayEvent {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";
    KeyboardEvent(std::string_view type, unsigned keyCode, unsigned charCode = 0, bool ctrl = false, bool alt = false,
                  bool shift = false, unsigned keyLocation = 0)
        : DisplayEvent(type), keyCode(keyCode), charCode(charCode), keyLocation(keyLocation), ctrlKey(ctrl),
          altKey(alt), shiftKey(shift) {}

    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

    unsigned keyCode;
    unsigned charCode;
    unsigned keyLocation;
    bool ctrlKey;
    bool altKey;
    bool shiftKey;

private:
    bool _defaultPrevented = false;
};

/// "resize": the window's drawable area changed, in pixels.
class ResizeEvent : public DisplayEvent {
public:
    static constexpr const char* RESIZE = "resize";
    ResizeEvent(int width, int height) : DisplayEvent(RESIZE), width(width), height(height) {}
    int width;
    int height;
};

} // namespace platform
