#pragma once

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::clips {

class Clip;

/// An event of the clip tree. Bubbling events travel from the clip they happened on up to the stage; any listener
/// may stop them, and what reaches the stage unstopped is handed on to the GPU layer.
class ClipEvent : public Event {
public:
    using Event::Event;

    /// The clip the event happened on (the deepest hit clip, the focused field...).
    std::shared_ptr<Clip> origin;

    void stopPropagation() { _stopped = true; }
    bool propagationStopped() const { return _stopped; }

private:
    bool _stopped = false;
};

/// Pointer events: "mouseDown", "mouseUp", "mouseMove", "click", "touchEnd" bubble; "rollOver" and "rollOut" go
/// only to the clip that the pointer entered or left.
class PointerEvent : public ClipEvent {
public:
    using ClipEvent::ClipEvent;
    Vec2 stagePosition;
    bool buttonDown = false;
};

/// The keys' modifier state at the time of a key event.
struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

/// "keyDown" and "keyUp", bubbling from the focused clip. Key codes are the game's (8 backspace, 13 enter, 37 to
/// 40 the arrows, 46 delete, 65 to 90 the letters).
class KeyEvent : public ClipEvent {
public:
    using ClipEvent::ClipEvent;
    int keyCode = 0;
    KeyModifiers modifiers;

    static constexpr int Backspace = 8;
    static constexpr int Enter = 13;
    static constexpr int End = 35;
    static constexpr int Home = 36;
    static constexpr int Left = 37;
    static constexpr int Right = 39;
    static constexpr int Delete = 46;
};

/// "textInput": typed text for the focused input field (bubbling); "change" once the field's text was edited.
class TextEvent : public ClipEvent {
public:
    using ClipEvent::ClipEvent;
    std::string text;
};

} // namespace platform::clips
