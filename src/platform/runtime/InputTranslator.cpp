#include "platform/runtime/InputTranslator.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

namespace platform {

void InputTranslator::setSurface(Vec2 windowSize, Vec2 drawableSize) {
    _windowSize = {std::max(1.0, windowSize.x), std::max(1.0, windowSize.y)};
    _drawableSize = {std::max(1.0, drawableSize.x), std::max(1.0, drawableSize.y)};
}

bool InputTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: translateKey(event); return true;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: translateMouse(event); return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: translateFinger(event); return true;
    case SDL_TEXTINPUT: send(_callbacks.text, input::TextEvent{event.text.text}); return true;
    case SDL_WINDOWEVENT: translateWindow(event); return true;
    case SDL_QUIT:
        if (_callbacks.quit)
            _callbacks.quit();
        return true;
    default: return false;
    }
}

void InputTranslator::translateKey(const SDL_Event& event) {
    const auto code = keyFromSdl(event.key.keysym.sym);
    if (!code)
        return;
    const bool down = event.type == SDL_KEYDOWN;
    const auto held = std::find(_held.begin(), _held.end(), *code);
    if (down && held == _held.end())
        _held.push_back(*code);
    if (!down && held != _held.end())
        _held.erase(held);
    const auto mod = event.key.keysym.mod;
    send(_callbacks.key, input::KeyEvent{down, *code, event.key.repeat != 0, (mod & KMOD_SHIFT) != 0,
                                         (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0});
}

void InputTranslator::releaseAllKeys() {
    // The list is emptied first, so a listener that asks what is held during the key-ups hears the truth.
    const auto held = std::exchange(_held, {});
    for (const auto& code : held)
        send(_callbacks.key, input::KeyEvent{false, code});
}

void InputTranslator::translateMouse(const SDL_Event& event) {
    // Presses on a touch screen come twice, as fingers and as a made-up mouse; the fingers are the ones kept.
    if (event.type == SDL_MOUSEWHEEL) {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return;
        const double flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        send(_callbacks.wheel, input::WheelEvent{double(event.wheel.preciseY) * flip, fromWindow(x, y)});
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        const auto position = fromWindow(event.motion.x, event.motion.y);
        send(_callbacks.pointer, input::PointerEvent{input::PointerEvent::Type::Move, position, 0});
        const auto phase = _mouseTouchDown ? input::TouchEvent::Phase::Moved : input::TouchEvent::Phase::Hover;
        send(_callbacks.touch, input::TouchEvent{phase, position});
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID)
        return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const auto position = fromWindow(event.button.x, event.button.y);
    send(_callbacks.pointer, input::PointerEvent{down ? input::PointerEvent::Type::Down : input::PointerEvent::Type::Up,
                                                 position, event.button.button});
    // Only the left button is a finger, and a release is a touch end only after a touch began: a press outside
    // the window released inside it ends nothing, and a second release ends nothing twice.
    if (event.button.button != SDL_BUTTON_LEFT || down == _mouseTouchDown)
        return;
    _mouseTouchDown = down;
    send(_callbacks.touch,
         input::TouchEvent{down ? input::TouchEvent::Phase::Began : input::TouchEvent::Phase::Ended, position});
}

void InputTranslator::translateFinger(const SDL_Event& event) {
    const auto& finger = event.tfinger;
    const Vec2 position{double(finger.x) * _drawableSize.x, double(finger.y) * _drawableSize.y};
    const auto phase = event.type == SDL_FINGERDOWN ? input::TouchEvent::Phase::Began
                       : event.type == SDL_FINGERUP ? input::TouchEvent::Phase::Ended
                                                    : input::TouchEvent::Phase::Moved;
    send(_callbacks.touch, input::TouchEvent{phase, position, std::int64_t(finger.fingerId), false});
}

void InputTranslator::translateWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        releaseAllKeys();
        if (_callbacks.activation)
            _callbacks.activation(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (_callbacks.activation)
            _callbacks.activation(true);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        const Vec2 windowSize{double(event.window.data1), double(event.window.data2)};
        Vec2 drawableSize = windowSize;
        if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window, &w, &h);
            if (w > 0 && h > 0)
                drawableSize = {double(w), double(h)};
        }
        setSurface(windowSize, drawableSize);
        send(_callbacks.resize, input::ResizeEvent{windowSize, drawableSize});
        break;
    }
    default: break;
    }
}

Vec2 InputTranslator::fromWindow(double x, double y) const {
    return {x * _drawableSize.x / _windowSize.x, y * _drawableSize.y / _windowSize.y};
}

void InputTranslator::startTextInput() {
    SDL_StartTextInput();
}

void InputTranslator::stopTextInput() {
    SDL_StopTextInput();
}

} // namespace platform
