#pragma once

#include "platform/scene/DisplayObjectContainer.h"

#include <memory>

/// One picture of a frame animation, held for `frameTime` extra display frames; -1 holds it until the animation is
/// ended.
class AnimationFrame : public platform::Sprite {
public:
    static constexpr int UNTIL_ENDED = -1;

    AnimationFrame(int frameTime, std::shared_ptr<platform::DisplayObject> picture)
        : _frameTime(frameTime), _picture(std::move(picture)) {}

    int frameTime() const { return _frameTime; }

protected:
    void setUp() override {
        Sprite::setUp();
        if (_picture)
            addChild(_picture);
    }

private:
    int _frameTime;
    std::shared_ptr<platform::DisplayObject> _picture;
};
