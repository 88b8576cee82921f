/*
 * Polls SDL until it has no more to give and offers each event to the handlers in the order they
 * were added; a handler's answer is ignored, so true does not keep the event from the next one.
 */
#include "platform/runtime/EventPump.h"

#include <SDL2/SDL.h>

#include <exception>
#include <string>

namespace platform {

int EventPump::pump() {
    int count = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        ++count;
        for (const auto& handler : _handlers) {
            try {
                handler(event);
            } catch (const std::exception& error) {
                if (_log)
                    _log(std::string("Input handler failed: ") + error.what());
            }
        }
    }
    return count;
}

} // namespace platform
