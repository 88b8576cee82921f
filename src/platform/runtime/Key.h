#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// The game's key codes. They are numbered as web pages number their keys, because the game's key bindings are
/// tables of these numbers; both Shift keys are Shift, and where a key sits is told apart by a location.
/// `Back` and `Menu` are the system back and menu keys of phones and remote controls.
enum class Key : std::int32_t {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Pause = 19,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    Digit0 = 48,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A = 65,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Numpad0 = 96,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    NumpadMultiply = 106,
    NumpadAdd = 107,
    NumpadSubtract = 109,
    NumpadDecimal = 110,
    NumpadDivide = 111,
    F1 = 112,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    NumLock = 144,
    ScrollLock = 145,
    Semicolon = 186,
    Equal = 187,
    Comma = 188,
    Minus = 189,
    Period = 190,
    Slash = 191,
    Backquote = 192,
    BracketLeft = 219,
    Backslash = 220,
    BracketRight = 221,
    Quote = 222,
    Menu = 16777234,
    Back = 16777238,
};

/// Where a key sits, for the keys that the keyboard has twice.
enum class KeyLocation { Standard = 0, Left = 1, Right = 2, Numpad = 3 };

struct KeyCode {
    Key key{};
    KeyLocation location = KeyLocation::Standard;
    constexpr bool operator==(const KeyCode&) const = default;
};

/// The game's code of a key as the window system reports it (an SDL key code); none for keys the game has no code
/// for, which it then never sees.
std::optional<KeyCode> keyFromSdl(std::int32_t sdlKeycode);

constexpr std::int32_t code(Key key) {
    return static_cast<std::int32_t>(key);
}

} // namespace platform
