/*
 * Turns raw pointer, key and text input into events on the clip tree and runs the per-frame work.
 * Input methods update the stored state first, then find a target and let `send` bubble the event
 * up from it, passing some kinds on afterwards. Hover, press, focus and drag are held as weak
 * pointers, so they keep no clip alive and read as null once it is gone. Handlers may change the
 * tree in the middle of a call, which is why many steps look a target up again or hold shared
 * pointers.
 */
#include "platform/clips/NativeStage.h"

#include "platform/clips/TextField.h"

#include <algorithm>

namespace platform::clips {

void NativeStage::setUp() {
    Clip::setUp();
    _stage = this;
}

void NativeStage::setSize(Vec2 size) {
    _size = size;
    Event e("resize");
    dispatchEvent(e);
}

// Passes the event on only if it bubbled all the way, the caller asked for that, and the origin is
// still on this stage after its handlers have run.
template <class E>
void NativeStage::send(E& event, const std::shared_ptr<Clip>& origin, bool passOn) {
    event.origin = origin;
    const bool reached = origin->bubble(event);
    if (reached && passOn && _passOn && origin->stage() == this)
        _passOn(event);
}

// Asks the last child first and stops at the first hit. The result is never null, because the
// stage stands in when no child is hit.
std::shared_ptr<Clip> NativeStage::targetAt(Vec2 p) {
    Hit hit;
    for (auto it = children().rbegin(); it != children().rend() && !hit.target; ++it)
        hit = (*it)->hitTarget(p);
    return hit.target ? hit.target : self<Clip>();
}

// Compares the chain from the target up to the root with the previous one. Moving from A to B
// inside the same parent P changes [A, P, stage] to [B, P, stage], so only A gets "rollOut" and
// only B "rollOver". Clips are left from the innermost outwards and entered from the outermost
// inwards.
void NativeStage::updateHover() {
    std::vector<std::shared_ptr<Clip>> chain;
    for (auto c = targetAt(_pointer); c; c = c->parent())
        chain.push_back(c);
    auto inChain = [&](const Clip* c) {
        return std::any_of(chain.begin(), chain.end(), [c](const auto& x) { return x.get() == c; });
    };
    const auto old = _hovered;
    // Stored before any event goes out, so a handler that leads back here compares against the new
    // chain; `old` is a copy for the same reason.
    _hovered.assign(chain.begin(), chain.end());
    for (const auto& weak : old)
        if (auto c = weak.lock(); c && !inChain(c.get())) {
            PointerEvent e("rollOut");
            e.origin = c;
            e.stagePosition = _pointer;
            e.buttonDown = _buttonDown;
            c->dispatchEvent(e);
        }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const bool wasHovered =
            std::any_of(old.begin(), old.end(), [&](const auto& w) { return w.lock().get() == it->get(); });
        if (!wasHovered) {
            PointerEvent e("rollOver");
            e.origin = *it;
            e.stagePosition = _pointer;
            e.buttonDown = _buttonDown;
            (*it)->dispatchEvent(e);
        }
    }
}

void NativeStage::followDrag() {
    auto clip = _dragged.lock();
    if (!clip)
        return;
    auto parent = clip->parent();
    // Positions are in the parent's space, so the pointer is converted before the offset is added.
    Vec2 at = (parent ? parent->globalToLocal(_pointer) : _pointer) + _dragOffset;
    if (_dragBounds) {
        // std::clamp requires its lower limit not to exceed the upper one; the max pins the clip
        // to the near edge if the bounds have a negative size.
        at.x = std::clamp(at.x, _dragBounds->x, std::max(_dragBounds->x, _dragBounds->right()));
        at.y = std::clamp(at.y, _dragBounds->y, std::max(_dragBounds->y, _dragBounds->bottom()));
    }
    clip->setPosition(at);
}

void NativeStage::pointerMove(Vec2 p) {
    // Holds the stage itself, so a handler that drops the last outside reference cannot destroy it
    // during the call.
    auto keep = self<Clip>();
    _pointer = p;
    // The drag comes first, so that hover and target are found with the dragged clip in its new
    // place.
    followDrag();
    updateHover();
    PointerEvent e("mouseMove", true);
    e.stagePosition = p;
    e.buttonDown = _buttonDown;
    send(e, targetAt(p), true);
}

void NativeStage::pointerDown(Vec2 p) {
    auto keep = self<Clip>();
    _pointer = p;
    _buttonDown = true;
    updateHover();
    auto target = targetAt(p);
    _pressed = target;
    auto field = std::dynamic_pointer_cast<TextField>(target);
    // Pressing anything but an input field clears the focus, and this happens before the
    // "mouseDown" handlers run.
    setFocus(field && field->isInput() ? target : nullptr);
    PointerEvent e("mouseDown", true);
    e.stagePosition = p;
    e.buttonDown = true;
    send(e, target, true);
}

void NativeStage::pointerUp(Vec2 p) {
    auto keep = self<Clip>();
    _pointer = p;
    _buttonDown = false;
    // Found once and used for all three events, so handlers that move or remove clips do not
    // redirect the later ones. Only "mouseUp" is passed on.
    auto target = targetAt(p);
    PointerEvent up("mouseUp", true);
    up.stagePosition = p;
    send(up, target, true);
    PointerEvent end("touchEnd", true);
    end.stagePosition = p;
    send(end, target, false);
    // The target is never null, so a pressed clip that has since been destroyed cannot match it.
    if (_pressed.lock() == target) {
        PointerEvent click("click", true);
        click.stagePosition = p;
        send(click, target, false);
    }
    _pressed.reset();
    updateHover();
}

void NativeStage::keyDown(int keyCode, KeyModifiers modifiers) {
    auto keep = self<Clip>();
    _keysDown.insert(keyCode);
    auto origin = focus();
    // With no focus, or with a focused clip that has left this stage, the stage itself is the
    // origin.
    if (!origin || origin->stage() != this)
        origin = self<Clip>();
    KeyEvent e("keyDown", true);
    e.keyCode = keyCode;
    e.modifiers = modifiers;
    send(e, origin, true);
    // The field edits after the "keyDown" handlers have run, and "change" follows only when
    // `editKey` answers true.
    if (auto field = std::dynamic_pointer_cast<TextField>(origin); field && field->editKey(keyCode)) {
        TextEvent change("change", true);
        change.text = field->text();
        send(change, origin, false);
    }
}

void NativeStage::keyUp(int keyCode, KeyModifiers modifiers) {
    auto keep = self<Clip>();
    _keysDown.erase(keyCode);
    auto origin = focus();
    if (!origin || origin->stage() != this)
        origin = self<Clip>();
    KeyEvent e("keyUp", true);
    e.keyCode = keyCode;
    e.modifiers = modifiers;
    send(e, origin, true);
}

void NativeStage::textInput(std::string_view text) {
    auto keep = self<Clip>();
    auto field = std::dynamic_pointer_cast<TextField>(focus());
    if (!field || field->stage() != this)
        return;
    TextEvent typed("textInput", true);
    typed.text = std::string(text);
    send(typed, field, false);
    // A handler can refuse the text by stopping "textInput", which leaves the field untouched.
    if (!typed.propagationStopped() && field->insertText(text)) {
        TextEvent change("change", true);
        change.text = field->text();
        send(change, field, false);
    }
}

void NativeStage::focusLost() {
    // Copied because `keyUp` erases from `_keysDown`, which would invalidate the loop's iterator.
    const auto held = _keysDown;
    for (int key : held)
        keyUp(key);
}

void NativeStage::setFocus(const std::shared_ptr<Clip>& clip) {
    auto old = focus();
    // Pressing a field that already has the focus raises no events and leaves its caret where it
    // was.
    if (old == clip)
        return;
    // Set before the events, so handlers that ask for `focus()` already see the new clip.
    _focus = clip;
    if (old) {
        if (auto field = std::dynamic_pointer_cast<TextField>(old))
            field->setFocused(false);
        TextEvent out("focusOut");
        out.origin = old;
        old->dispatchEvent(out);
    }
    if (clip) {
        if (auto field = std::dynamic_pointer_cast<TextField>(clip)) {
            field->setFocused(true);
            field->setCaret(field->text().size());
        }
        TextEvent in("focusIn");
        in.origin = clip;
        clip->dispatchEvent(in);
    }
}

void NativeStage::startDrag(const std::shared_ptr<Clip>& clip, bool lockCenter, std::optional<Rect> bounds) {
    _dragged = clip;
    _dragBounds = bounds;
    _dragOffset = {};
    if (clip && !lockCenter) {
        auto parent = clip->parent();
        // With the clip at x 100 and the pointer at 130, the offset is -30, and moving the pointer
        // to 150 puts the clip at 120. Under `lockCenter` the offset stays zero and the clip jumps
        // to the pointer at once.
        _dragOffset = Vec2{clip->x(), clip->y()} - (parent ? parent->globalToLocal(_pointer) : _pointer);
    }
    followDrag();
}

void NativeStage::stopDrag() {
    _dragged.reset();
}

void NativeStage::advanceFrame() {
    auto keep = self<Clip>();
    std::vector<std::shared_ptr<Clip>> all;
    // The list is fixed before any handler runs: clips added during the frame wait for the next
    // one, and removed clips still get their "enterFrame". All timelines step before the first
    // event.
    forEach([&](Clip& c) { all.push_back(std::static_pointer_cast<Clip>(c.shared_from_this())); });
    for (const auto& clip : all)
        clip->stepTimeline();
    for (const auto& clip : all) {
        Event e("enterFrame");
        clip->dispatchEvent(e);
    }
    if (auto f = focus(); f && f->stage() != this)
        setFocus(nullptr);
    // Emptied last, so clips that left the tree outlive every handler of the frame, "focusOut"
    // included.
    _leaving.clear();
}

} // namespace platform::clips
