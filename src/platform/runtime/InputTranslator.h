#pragma once

#include "platform/runtime/InputEvents.h"

#include <functional>
#include <vector>

union SDL_Event;

namespace platform {

/// Where the translated events go; unset callbacks are skipped.
struct InputCallbacks {
    std::function<void(const input::KeyEvent&)> key{};
    std::function<void(const input::PointerEvent&)> pointer{};
    std::function<void(const input::WheelEvent&)> wheel{};
    std::function<void(const input::TouchEvent&)> touch{};
    std::function<void(const input::TextEvent&)> text{};
    std::function<void(const input::ResizeEvent&)> resize{};
    /// True when the window gains the focus, false when it loses it.
    std::function<void(bool)> activation{};
    /// The player closed the window or the game asked to exit.
    std::function<void()> quit{};
};

/// Turns the window system's events into the game's plain input events, delivered to the callbacks that are set.
///
/// Two promises the game relies on: every mouse press of the left button gives exactly one touch that begins and
/// exactly one that ends (the mouse presses that the system makes up from a touch screen are dropped, since the fingers
/// come as touches already); and losing the focus releases every held key, each with a key-up, before the game
/// hears that it was deactivated, so no key stays held while the player is away.
class InputTranslator {
public:
    using Callbacks = InputCallbacks;

    explicit InputTranslator(Callbacks callbacks = {}) : _callbacks(std::move(callbacks)) {}

    Callbacks& callbacks() { return _callbacks; }
    /// The window's size in screen units and in drawable pixels, to place pointers and fingers in drawable pixels.
    void setSurface(Vec2 windowSize, Vec2 drawableSize);

    /// Translates one event; returns whether it was one of the kinds handled here.
    bool translate(const SDL_Event& event);
    /// Sends a key-up for every held key, as losing the focus does.
    void releaseAllKeys();
    const std::vector<KeyCode>& heldKeys() const { return _held; }

    /// Typed text arrives only between these, so that letters typed while playing open no input method.
    static void startTextInput();
    static void stopTextInput();

private:
    void translateKey(const SDL_Event& event);
    void translateMouse(const SDL_Event& event);
    void translateFinger(const SDL_Event& event);
    void translateWindow(const SDL_Event& event);
    Vec2 fromWindow(double x, double y) const;
    template <class E>
    void send(const std::function<void(const E&)>& callback, const E& event) {
        if (callback)
            callback(event);
    }

    Callbacks _callbacks;
    std::vector<KeyCode> _held;
    bool _mouseTouchDown = false;
    Vec2 _windowSize{1, 1};
    Vec2 _drawableSize{1, 1};
};

} // namespace platform
