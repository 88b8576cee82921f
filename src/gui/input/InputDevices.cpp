/*
 * Turns stage touches and keys into the hub's own events while keeping the pointer position, the
 * button state and the set of held keys. That state is updated before the matching event goes out,
 * so listeners that query the hub see the new values. Live input arrives through the handlers that
 * setUp subscribes; recorded input enters by handleAction and changes the same state, with
 * _replaying keeping the hub's own key handlers quiet while the stage hears a replayed key.
 */
#include "gui/input/InputDevices.h"

#include "core/input/InputAction.h"
#include "gui/input/InputKeyboardEvent.h"
#include "gui/input/MouseEvent.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Stage.h"

#include <algorithm>

void InputDevices::setUp() {
    EventDispatcher::setUp();
    const auto me = self<InputDevices>();
    _stage->listen<&InputDevices::onEnterFrame>(platform::EnterFrameEvent::ENTER_FRAME, me);
    _stage->listen<&InputDevices::onTouch>(platform::TouchEvent::TOUCH, me);
    _stage->listen<&InputDevices::onKeyDown>(platform::KeyboardEvent::KEY_DOWN, me);
    _stage->listen<&InputDevices::onKeyUp>(platform::KeyboardEvent::KEY_UP, me);
    platform::GpuContext::notices().listen<&InputDevices::lostContext>(platform::GpuContext::CONTEXT_CREATED, me);
}

platform::Vec2 InputDevices::localMousePos(const platform::DisplayObject& object) const {
    if (!_mousePos)
        return {};
    return object.globalToLocal(*_mousePos);
}

bool InputDevices::held(std::span<const int> keys) const {
    return std::any_of(keys.begin(), keys.end(), [this](int key) { return held(key); });
}

bool InputDevices::contains(std::span<const int> keys, int keyCode) {
    return std::find(keys.begin(), keys.end(), keyCode) != keys.end();
}

void InputDevices::onEnterFrame(platform::EnterFrameEvent& event) {
    dispatchEvent(event);
}

void InputDevices::onTouch(platform::TouchEvent& event) {
    const auto touch = event.touch(*_stage);
    if (!touch)
        return;
    _mousePos = touch->global;
    switch (touch->phase) {
    case platform::TouchPhase::Began:
        _isMouseDown = true;
        dispatchMouse(MouseEvent::MOUSE_DOWN);
        break;
    case platform::TouchPhase::Moved:
    case platform::TouchPhase::Hover:
        dispatchMouse(MouseEvent::MOUSE_MOVE);
        handleMouseOverMouseOut(*_mousePos);
        break;
    case platform::TouchPhase::Ended:
        _isMouseDown = false;
        dispatchMouse(MouseEvent::MOUSE_UP);
        // Each ended touch gives a click, with no test of how far it moved since it began, so a
        // drag ends in one too.
        dispatchMouse(MouseEvent::CLICK);
        break;
    case platform::TouchPhase::Stationary: break;
    }
    dispatchEvent(event);
}

void InputDevices::dispatchMouse(const char* type) {
    MouseEvent mouse(type, false, _mousePos);
    dispatchEvent(mouse);
}

// Marks each tracked object as not found, then walks from the object hit up through its parents:
// tracked ones are marked again, new ones get "mouseOver", and those still unmarked get
// "mouseOut". Going from a button to the panel around it sends "mouseOut" to the button alone, as
// the panel is met in both walks.
void InputDevices::handleMouseOverMouseOut(platform::Vec2 pos) {
    for (auto& [object, under] : _mouseOverObjects)
        under = false;

    for (auto object = _stage->hitTest(pos); object; object = object->parent()) {
        const auto tracked = std::find_if(_mouseOverObjects.begin(), _mouseOverObjects.end(),
                                          [&](const auto& entry) { return entry.first.lock() == object; });
        if (tracked != _mouseOverObjects.end()) {
            tracked->second = true;
            continue;
        }
        _mouseOverObjects.emplace_back(object, true);
        MouseEvent over(MouseEvent::MOUSE_OVER, false, pos);
        object->dispatchEvent(over);
    }

    // Taken out first: a listener of "mouseOut" may move the pointer's objects about.
    std::vector<std::shared_ptr<platform::DisplayObject>> left;
    std::erase_if(_mouseOverObjects, [&](const auto& entry) {
        if (entry.second)
            return false;
        // An object destroyed since the last pass is dropped without a "mouseOut".
        if (auto object = entry.first.lock())
            left.push_back(std::move(object));
        return true;
    });
    for (const auto& object : left) {
        MouseEvent out(MouseEvent::MOUSE_OUT, false, pos);
        object->dispatchEvent(out);
    }
}

void InputDevices::mouseWheel(double delta) {
    MouseEvent wheel(MouseEvent::MOUSE_WHEEL, false, std::nullopt, delta);
    dispatchEvent(wheel);
}

void InputDevices::onKeyDown(platform::KeyboardEvent& event) {
    if (_replaying)
        return;
    const int code = int(event.keyCode);
    if (held(code))
        return;
    // Recorded before the event goes out, so a listener asking for held keys finds this one among
    // them: with Shift (16) down, the press of D (68) already makes isDebugDown true.
    _keysDown.insert(code);
    dispatchEvent(event);
}

void InputDevices::onKeyUp(platform::KeyboardEvent& event) {
    if (_replaying)
        return;
    // Cleared before the dispatch, so "keyUp" listeners see Shift and Ctrl as released whichever
    // key went up.
    _keysDown.erase(SHIFT);
    _keysDown.erase(CTRL);
    _keysDown.erase(int(event.keyCode));
    dispatchEvent(event);
}

void InputDevices::lostContext(platform::Event&) {
    // The keys released while the context was away were never heard; these three would otherwise stick.
    _keysDown.erase(CTRL);
    _keysDown.erase(DELETE);
    _keysDown.erase(SHIFT);
}

void InputDevices::handleAction(const InputAction& action) {
    if (const auto* mouse = dynamic_cast<const MouseAction*>(&action)) {
        // Down, up and click actions use the position of the last move, so a replay depends on its
        // actions being played in order.
        if (mouse->type == MouseAction::MOUSE_MOVE)
            _mousePos = mouse->pos;
        replayMouse(mouse->type);
    } else if (const auto* key = dynamic_cast<const KeyboardAction*>(&action)) {
        replayKey(key->keyCode, key->type);
    }
}

// Unlike a live touch, an up gives no click here, as CLICK is an action type of its own; nor does
// a move run the over/out pass.
void InputDevices::replayMouse(int type) {
    const char* eventType = nullptr;
    switch (type) {
    case MouseAction::MOUSE_MOVE: eventType = MouseEvent::MOUSE_MOVE; break;
    case MouseAction::MOUSE_DOWN:
        _isMouseDown = true;
        eventType = MouseEvent::MOUSE_DOWN;
        break;
    case MouseAction::MOUSE_UP:
        _isMouseDown = false;
        eventType = MouseEvent::MOUSE_UP;
        break;
    case MouseAction::CLICK: eventType = MouseEvent::CLICK; break;
    default: return;
    }
    MouseEvent event(eventType, false, _mousePos);
    // Only real objects count: an empty spot of the stage has nobody to tell but the hub's listeners.
    if (_mousePos) {
        if (auto target = _stage->DisplayObjectContainer::hitTest(*_mousePos))
            target->dispatchEvent(event);
    }
    dispatchEvent(event);
}

void InputDevices::replayKey(int keyCode, int type) {
    const char* eventType = nullptr;
    if (type == KeyboardAction::KEY_DOWN) {
        // There is no repeat test here: a recorded press is sent even when the key is already
        // held. The release below clears its own key alone, leaving Shift and Ctrl as they are.
        _keysDown.insert(keyCode);
        eventType = platform::KeyboardEvent::KEY_DOWN;
    } else if (type == KeyboardAction::KEY_UP) {
        _keysDown.erase(keyCode);
        eventType = platform::KeyboardEvent::KEY_UP;
    } else {
        return;
    }
    InputKeyboardEvent event(eventType, 0, unsigned(keyCode));
    {
        // Lowers the flag on leaving the block, even when a listener throws; left raised, it would
        // make onKeyDown and onKeyUp drop all later keys.
        struct Replaying {
            bool& flag;
            explicit Replaying(bool& f) : flag(f) { flag = true; }
            ~Replaying() { flag = false; }
        } replaying(_replaying);
        _stage->dispatchEvent(event);
    }
    dispatchEvent(event);
}
