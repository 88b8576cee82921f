/*
 * Steps through frames on the enter-frame events of the sprite it is played on. Playing swaps the
 * sprite's children for the first frame and starts listening; each tick counts toward the frame's
 * time and then moves on, wraps round or ends. A current frame of -1 means not playing, and the
 * other methods rely on that.
 */
#include "gui/skins/Animation.h"

void Animation::play() {
    if (isAnimationPlaying())
        endAnimation();
    const auto canvas = _canvas.lock();
    if (!canvas || _frames.empty())
        return;
    // Saved before the children are removed, because the end restores exactly this list.
    _originalState = canvas->children();
    canvas->removeChildren();
    canvas->listen<&Animation::update>(platform::EnterFrameEvent::ENTER_FRAME, self<Animation>());
    playFrame(0);
}

void Animation::playFrame(int index) {
    const auto canvas = _canvas.lock();
    // An index out of range leaves the frame on show and its count untouched.
    if (!canvas || index < 0 || index >= int(_frames.size()))
        return;
    _currentFrame = index;
    _count = 0;
    canvas->removeChildren();
    canvas->addChild(_frames[std::size_t(index)]);
    UiEvent edge(UiEvent::ANIMATION_FRAME_EDGE);
    edge.animationId = _id;
    dispatchEvent(edge);
}

void Animation::update(platform::EnterFrameEvent&) {
    if (!isAnimationPlaying())
        return;
    ++_count;
    const int frameTime = _frames[std::size_t(_currentFrame)]->frameTime();
    // With a frame time of 2, counts 1 and 2 keep the frame and count 3 moves on.
    if (frameTime == AnimationFrame::UNTIL_ENDED || _count <= frameTime)
        return;
    if (_currentFrame + 1 < int(_frames.size()))
        playFrame(_currentFrame + 1);
    else if (repeat)
        playFrame(0);
    else
        endAnimation();
}

void Animation::endAnimation(bool interrupted) {
    // Ending one that never started leaves the sprite's own children alone.
    if (const auto canvas = _canvas.lock(); canvas && isAnimationPlaying()) {
        canvas->removeChildren();
        for (const auto& child : _originalState)
            canvas->addChild(child);
        canvas->unlisten<&Animation::update>(platform::EnterFrameEvent::ENTER_FRAME, self<Animation>());
    }
    _originalState.clear();
    _currentFrame = -1;
    _count = 0;
    // Sent after the state is reset, so a listener that asks already finds the animation stopped.
    UiEvent ended(UiEvent::ANIMATION_HAS_ENDED);
    ended.animationId = _id;
    ended.animationInterrupted = interrupted;
    dispatchEvent(ended);
    removeEventListeners();
}
