#pragma once

#include "gui/mvc/MoveZoomable.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <memory>

/// A sprite whose content canvas the camera moves and scales, always keeping the 960 x 540 design area inside the
/// bounds (world pixels). The canvas's position is the screen position of the world origin and its scale the zoom.
///
/// The base does not make the canvas: a derived class makes it before the first camera operation. The clamp
/// corrects through the virtual `moveScreen`, so a derived view that moves further layers with its canvas moves them
/// by the correction too. A view shown larger than its bounds on an axis is centred on them there.
class MoveZoomSprite : public platform::Sprite, public MoveZoomable {
public:
    MoveZoomSprite();

    platform::Vec2 hackPos() const override;
    /// Shares the caller's rectangle; the view keeps to it from its next camera operation on.
    void setBounds(std::shared_ptr<platform::Rect> bounds) { _bounds = std::move(bounds); }
    const platform::Rect& bounds() const { return *_bounds; }
    const std::shared_ptr<platform::Sprite>& canvas() const { return _canvas; }

    void moveScreen(platform::Vec2 delta) override;
    /// Places the canvas at a screen offset, then clamps.
    void moveScreenTo(platform::Vec2 pos) override;
    void zoomScreen(double factor) override;
    platform::EventDispatcher& dispatcher() override { return *this; }

protected:
    virtual void enforceScreenBounds();

    std::shared_ptr<platform::Rect> _bounds;
    std::shared_ptr<platform::Sprite> _canvas;

private:
    bool _clamping = false;
};
