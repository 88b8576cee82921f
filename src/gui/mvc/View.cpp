/*
 * Set-up and unload mirror each other: each of the five hooks subscribed to the hub is
 * unsubscribed again with the same event type and handler, so a hook added to one list belongs in
 * the other too.
 */
#include "gui/mvc/View.h"

#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"

void View::setUp() {
    MoveZoomSprite::setUp();
    auto& hub = InputContainer::inputt();
    _canvas = platform::create<platform::Sprite>();
    // Index 0 keeps the canvas beneath any other child of the view.
    addChildAt(_canvas, 0);
    const auto me = self<View>();
    hub.listen<&View::keyDown>(platform::KeyboardEvent::KEY_DOWN, me);
    hub.listen<&View::keyUp>(platform::KeyboardEvent::KEY_UP, me);
    hub.listen<&View::mouseDown>(MouseEvent::MOUSE_DOWN, me);
    hub.listen<&View::mouseMove>(MouseEvent::MOUSE_MOVE, me);
    hub.listen<&View::mouseUp>(MouseEvent::MOUSE_UP, me);
}

void View::unload() {
    removeEventListeners();
    // The hub may be gone before the view, and then there is nothing left to unsubscribe from.
    if (!InputContainer::exists())
        return;
    auto& hub = InputContainer::inputt();
    const auto me = self<View>();
    hub.unlisten<&View::keyDown>(platform::KeyboardEvent::KEY_DOWN, me);
    hub.unlisten<&View::keyUp>(platform::KeyboardEvent::KEY_UP, me);
    hub.unlisten<&View::mouseDown>(MouseEvent::MOUSE_DOWN, me);
    hub.unlisten<&View::mouseMove>(MouseEvent::MOUSE_MOVE, me);
    hub.unlisten<&View::mouseUp>(MouseEvent::MOUSE_UP, me);
}
