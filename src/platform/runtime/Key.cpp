#include "platform/runtime/Key.h"

#include <SDL2/SDL_keycode.h>

#include <array>

namespace platform {
namespace {

struct Mapping {
    SDL_Keycode sdl = SDLK_UNKNOWN;
    Key key{};
    KeyLocation location = KeyLocation::Standard;
};

// Letters, digits and function keys run in order on both sides and are mapped by arithmetic below.
constexpr std::array mappings{
    Mapping{SDLK_BACKSPACE, Key::Backspace},
    Mapping{SDLK_TAB, Key::Tab},
    Mapping{SDLK_RETURN, Key::Enter},
    Mapping{SDLK_RETURN2, Key::Enter},
    Mapping{SDLK_KP_ENTER, Key::Enter, KeyLocation::Numpad},
    Mapping{SDLK_LSHIFT, Key::Shift, KeyLocation::Left},
    Mapping{SDLK_RSHIFT, Key::Shift, KeyLocation::Right},
    Mapping{SDLK_LCTRL, Key::Control, KeyLocation::Left},
    Mapping{SDLK_RCTRL, Key::Control, KeyLocation::Right},
    Mapping{SDLK_LALT, Key::Alt, KeyLocation::Left},
    Mapping{SDLK_RALT, Key::Alt, KeyLocation::Right},
    Mapping{SDLK_PAUSE, Key::Pause},
    Mapping{SDLK_CAPSLOCK, Key::CapsLock},
    Mapping{SDLK_ESCAPE, Key::Escape},
    Mapping{SDLK_SPACE, Key::Space},
    Mapping{SDLK_PAGEUP, Key::PageUp},
    Mapping{SDLK_PAGEDOWN, Key::PageDown},
    Mapping{SDLK_END, Key::End},
    Mapping{SDLK_HOME, Key::Home},
    Mapping{SDLK_LEFT, Key::Left},
    Mapping{SDLK_UP, Key::Up},
    Mapping{SDLK_RIGHT, Key::Right},
    Mapping{SDLK_DOWN, Key::Down},
    Mapping{SDLK_INSERT, Key::Insert},
    Mapping{SDLK_DELETE, Key::Delete},
    Mapping{SDLK_KP_MULTIPLY, Key::NumpadMultiply, KeyLocation::Numpad},
    Mapping{SDLK_KP_PLUS, Key::NumpadAdd, KeyLocation::Numpad},
    Mapping{SDLK_KP_MINUS, Key::NumpadSubtract, KeyLocation::Numpad},
    Mapping{SDLK_KP_PERIOD, Key::NumpadDecimal, KeyLocation::Numpad},
    Mapping{SDLK_KP_DIVIDE, Key::NumpadDivide, KeyLocation::Numpad},
    Mapping{SDLK_NUMLOCKCLEAR, Key::NumLock, KeyLocation::Numpad},
    Mapping{SDLK_SCROLLLOCK, Key::ScrollLock},
    Mapping{SDLK_SEMICOLON, Key::Semicolon},
    Mapping{SDLK_EQUALS, Key::Equal},
    Mapping{SDLK_COMMA, Key::Comma},
    Mapping{SDLK_MINUS, Key::Minus},
    Mapping{SDLK_PERIOD, Key::Period},
    Mapping{SDLK_SLASH, Key::Slash},
    Mapping{SDLK_BACKQUOTE, Key::Backquote},
    Mapping{SDLK_LEFTBRACKET, Key::BracketLeft},
    Mapping{SDLK_BACKSLASH, Key::Backslash},
    Mapping{SDLK_RIGHTBRACKET, Key::BracketRight},
    Mapping{SDLK_QUOTE, Key::Quote},
    Mapping{SDLK_AC_BACK, Key::Back},
    Mapping{SDLK_MENU, Key::Menu},
    Mapping{SDLK_APPLICATION, Key::Menu},
};

Key offset(Key first, SDL_Keycode steps) {
    return Key(code(first) + steps);
}

} // namespace

std::optional<KeyCode> keyFromSdl(std::int32_t sdl) {
    if (sdl >= SDLK_a && sdl <= SDLK_z)
        return KeyCode{offset(Key::A, sdl - SDLK_a)};
    if (sdl >= SDLK_0 && sdl <= SDLK_9)
        return KeyCode{offset(Key::Digit0, sdl - SDLK_0)};
    if (sdl >= SDLK_F1 && sdl <= SDLK_F12)
        return KeyCode{offset(Key::F1, sdl - SDLK_F1)};
    if (sdl >= SDLK_KP_1 && sdl <= SDLK_KP_9)
        return KeyCode{offset(Key::Numpad1, sdl - SDLK_KP_1), KeyLocation::Numpad};
    if (sdl == SDLK_KP_0)
        return KeyCode{Key::Numpad0, KeyLocation::Numpad};
    for (const auto& mapping : mappings) {
        if (mapping.sdl == sdl)
            return KeyCode{mapping.key, mapping.location};
    }
    return std::nullopt;
}

} // namespace platform
