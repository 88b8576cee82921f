/*
 * Answers questions about one controller from the runtime's pad and looks up its standard layout
 * in SDL. The pad is held by reference, so it must outlive its wrapper.
 */
#include "gui/input/GamepadDevice.h"

#include "platform/runtime/Gamepads.h"

#include <SDL2/SDL.h>

#include <memory>

std::int32_t RuntimeGamepad::id() const {
    return _pad.id();
}

std::string RuntimeGamepad::name() const {
    return _pad.name();
}

std::vector<std::string> RuntimeGamepad::controls() const {
    return _pad.controls();
}

std::optional<std::string> RuntimeGamepad::layout() const {
    // The system tells game controllers by device index, which changes as devices come and go: look it up afresh.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) != _pad.id())
            continue;
        if (SDL_IsGameController(index) != SDL_TRUE)
            return std::nullopt;
        // SDL allocates this string and expects SDL_free for it; the text is copied out before the
        // pointer releases it.
        const std::unique_ptr<char, decltype(&SDL_free)> mapping(SDL_GameControllerMappingForDeviceIndex(index),
                                                                 &SDL_free);
        if (!mapping)
            return std::nullopt;
        return std::string(mapping.get());
    }
    return std::nullopt;
}

// SDL counts the starts of a subsystem, so the destructor quits just when this start succeeded;
// otherwise it would take away another user's count.
GamepadLayouts::GamepadLayouts() : _loaded(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

GamepadLayouts::~GamepadLayouts() {
    if (_loaded)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
