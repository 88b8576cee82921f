#pragma once

#include "platform/base/Geometry.h"
#include "platform/runtime/Key.h"

#include <cstdint>
#include <string>

namespace platform::input {

/// A key going down or up. Held keys repeat as further downs with `repeat` set.
struct KeyEvent {
    bool down = true;
    KeyCode code{Key::Space};
    bool repeat = false;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// A mouse button or movement, at a position in drawable pixels from the window's top-left corner.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    Vec2 position;
    /// 1 left, 2 middle, 3 right; 0 for a move.
    int button = 0;
};

/// The mouse wheel, in notches: positive turned away from the player.
struct WheelEvent {
    double delta = 0;
    Vec2 position;
};

/// One finger, or the mouse as a finger: the left button presses it, and moving with no button held is a hover.
struct TouchEvent {
    enum class Phase { Began, Moved, Ended, Hover };
    Phase phase = Phase::Hover;
    Vec2 position;
    /// The finger; 0 for the mouse, which is told apart by `mouse`.
    std::int64_t id = 0;
    bool mouse = true;
};

/// Typed text, whole characters in UTF-8, while text input is on.
struct TextEvent {
    std::string text;
};

/// The window's new size in screen units and in drawable pixels, which differ on high-density screens.
struct ResizeEvent {
    Vec2 windowSize;
    Vec2 drawableSize;
};

} // namespace platform::input
