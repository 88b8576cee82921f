#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <memory>

class Target;
namespace platform {
class Image;
}

/// A small arrow at the edge of the screen pointing at a target that lies off-screen. It fades in while the target's
/// centre is more than a margin beyond an edge and out otherwise, slides around the two corners where the system
/// button (top right) and the ability deck (bottom left) sit, and goes for good when its target is destroyed.
///
/// `targetSkin` is the display object that draws the target in the world canvas; its position is the target's.
class RadarPointer : public platform::Sprite {
public:
    static constexpr double SIZE = 40;
    static constexpr double FADE_STEP = 0.2;
    static constexpr double OVERLAY_BAND = 91;
    static constexpr double TOP_RIGHT_SQUARE = 70;
    static constexpr double BOTTOM_LEFT_SQUARE = 130;

    RadarPointer(const std::shared_ptr<platform::DisplayObject>& targetSkin, const std::shared_ptr<Target>& target,
                 bool avoidOverlay = false);

    /// One frame: place, fade and turn the arrow; `worldCanvas` is the canvas the target skin lies in.
    void update(const platform::DisplayObject& worldCanvas);

    bool showing() const { return _showing; }
    bool retired() const { return _base == nullptr; }
    const std::shared_ptr<platform::Image>& arrow() const { return _base; }

protected:
    void setUp() override;

private:
    void avoidTopRight(double stageWidth);
    void avoidBottomLeft(double stageHeight);

    std::shared_ptr<platform::Image> _base;
    std::weak_ptr<platform::DisplayObject> _targetSkin;
    std::weak_ptr<Target> _target;
    double _offsetDims = SIZE * 2 / 3;
    bool _showing = false;
    double _fadeDeta = FADE_STEP;
    bool _avoidOverlay;
};
