#pragma once

#include "core/events/UiEvent.h"
#include "gui/skins/AnimationFrame.h"
#include "platform/base/EventDispatcher.h"
#include "platform/scene/DisplayEvents.h"

#include <memory>
#include <vector>

/// A frame animation played in place of a sprite's children: play takes the children away, shows one frame after
/// another on the sprite's display frames, and the end puts the children back in their order.
///
/// Every frame change sends "animationFrameEdge"; the end sends "animationHasEnded" (with `animationId` and whether
/// it was cut short) and then drops every listener, so a skin subscribes again each time it plays it.
class Animation : public platform::EventDispatcher {
public:
    Animation(int id, const std::shared_ptr<platform::Sprite>& canvas) : _id(id), _canvas(canvas) {}

    bool repeat = false;

    int id() const { return _id; }
    bool isAnimationPlaying() const { return _currentFrame != -1; }
    int currentFrame() const { return _currentFrame; }
    void addFrame(const std::shared_ptr<AnimationFrame>& frame) { _frames.push_back(frame); }
    void play();
    void playFrame(int index);
    void endAnimation(bool interrupted = false);
    /// One display frame: a frame of time t stays for t + 1 of them.
    void update(platform::EnterFrameEvent& event);

private:
    int _id;
    std::vector<std::shared_ptr<AnimationFrame>> _frames;
    /// Weak: the sprite's skin owns the animation.
    std::weak_ptr<platform::Sprite> _canvas;
    std::vector<std::shared_ptr<platform::DisplayObject>> _originalState;
    int _currentFrame = -1;
    int _count = 0;
};
