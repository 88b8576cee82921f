#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"

/// The camera's interface: views move and scale their content canvas, controllers pass the request on. Offsets are
/// screen pixels (the screen position of the world origin) and zooms the canvas scale.
///
/// `moveScreenTo` takes a screen offset on views and on the controllers that forward to a view, but a world point to
/// bring to the stage centre on the camera controller itself.
class MoveZoomable {
public:
    virtual ~MoveZoomable() = default;

    virtual void moveScreen(platform::Vec2 delta) = 0;
    virtual void moveScreenTo(platform::Vec2 pos) = 0;
    /// Multiplies the zoom by `factor`, about the stage centre.
    virtual void zoomScreen(double factor) = 0;
    /// The current offset, negated.
    virtual platform::Vec2 hackPos() const = 0;
    /// Where the camera controller hears this one's requests ("moveScreenTo", "zoomScreenTo", "startMoveScreen").
    virtual platform::EventDispatcher& dispatcher() = 0;
};
