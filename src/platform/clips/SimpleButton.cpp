/*
 * Shows one of the up, over and down clips as the button's single child and tests the pointer
 * against the hit shape. Pointer events and the state setters both go through show, which records
 * the state and swaps the child. hitTarget reads that state when no hit shape is set.
 */
#include "platform/clips/SimpleButton.h"

namespace platform::clips {

namespace {

// Whether `clip` draws anything at `point`, given in its parent's space.
bool drawnAt(const Clip& clip, Vec2 point) {
    // Hiding a clip also takes its whole subtree out of the test.
    if (!clip.visible())
        return false;
    const Vec2 local = clip.matrix().inverted().apply(point);
    if (clip.hasArt() && clip.artContains(local))
        return true;
    for (const auto& child : clip.children())
        if (drawnAt(*child, local))
            return true;
    return false;
}

} // namespace

void SimpleButton::setUp() {
    Clip::setUp();
    setMouseChildren(false);
    auto me = self<SimpleButton>();
    listen<&SimpleButton::onRollOver>("rollOver", me);
    listen<&SimpleButton::onRollOut>("rollOut", me);
    listen<&SimpleButton::onDown>("mouseDown", me);
    listen<&SimpleButton::onUp>("mouseUp", me);
}

void SimpleButton::setUpState(std::shared_ptr<Clip> clip) {
    _up = std::move(clip);
    show(_state);
}

void SimpleButton::setOverState(std::shared_ptr<Clip> clip) {
    _over = std::move(clip);
    show(_state);
}

void SimpleButton::setDownState(std::shared_ptr<Clip> clip) {
    _down = std::move(clip);
    show(_state);
}

// A missing state falls back towards up: down without its own art shows over, and without over
// shows up. The result is null only when these are all unset.
std::shared_ptr<Clip> SimpleButton::artOf(State state) const {
    switch (state) {
    case State::Down:
        if (_down)
            return _down;
        [[fallthrough]];
    case State::Over:
        if (_over)
            return _over;
        [[fallthrough]];
    case State::Up: return _up;
    }
    return _up;
}

void SimpleButton::show(State state) {
    _state = state;
    auto art = artOf(state);
    // Art that is already showing stays in the tree, so a state change that resolves to the same
    // clip does not remove and add it again.
    if (numChildren() == 1 && childAt(0) == art)
        return;
    removeChildren();
    if (art)
        addChild(art);
}

Clip::Hit SimpleButton::hitTarget(Vec2 point) {
    if (!visible() || isMask())
        return {};
    auto shape = _hit ? _hit : artOf(_state);
    if (!shape)
        return {};
    // The hit state is not in the tree: test it as if it were this button's only child.
    if (!drawnAt(*shape, worldMatrix().inverted().apply(point)))
        return {};
    // With the mouse disabled the point still counts as hit, but no clip is named as its receiver.
    return {true, mouseEnabled() ? self<Clip>() : nullptr};
}

void SimpleButton::onRollOver(PointerEvent& e) {
    if (_enabled)
        show(e.buttonDown ? State::Down : State::Over);
}

void SimpleButton::onRollOut(PointerEvent&) {
    if (_enabled)
        show(State::Up);
}

void SimpleButton::onDown(PointerEvent&) {
    if (_enabled)
        show(State::Down);
}

void SimpleButton::onUp(PointerEvent&) {
    if (_enabled)
        show(State::Over);
}

} // namespace platform::clips
