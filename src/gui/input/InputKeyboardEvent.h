#pragma once

#include "platform/scene/DisplayEvents.h"

#include <string_view>

/// A key event made by the game itself rather than the keyboard, as replays make them; listeners see the display
/// tree's own key event, so they need not tell the two apart.
class InputKeyboardEvent : public platform::KeyboardEvent {
public:
    explicit InputKeyboardEvent(std::string_view type, unsigned charCode = 0, unsigned keyCode = 0,
                                unsigned keyLocation = 0, bool ctrlKey = false, bool altKey = false,
                                bool shiftKey = false)
        : KeyboardEvent(type, keyCode, charCode, ctrlKey, altKey, shiftKey, keyLocation) {}
};
