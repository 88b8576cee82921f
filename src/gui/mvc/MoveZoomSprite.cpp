#include "gui/mvc/MoveZoomSprite.h"

#include "core/Config.h"
#include "gui/utils/DisplayUtils.h"
#include "platform/scene/Stage.h"

MoveZoomSprite::MoveZoomSprite() : _bounds(std::make_shared<platform::Rect>(Config::ARENA_BOUNDS)) {}

platform::Vec2 MoveZoomSprite::hackPos() const {
    return {-_canvas->x, -_canvas->y};
}

void MoveZoomSprite::moveScreen(platform::Vec2 delta) {
    _canvas->x += delta.x;
    _canvas->y += delta.y;
    enforceScreenBounds();
}

void MoveZoomSprite::moveScreenTo(platform::Vec2 pos) {
    _canvas->x = pos.x;
    _canvas->y = pos.y;
    enforceScreenBounds();
}

void MoveZoomSprite::zoomScreen(double factor) {
    const platform::Vec2 centre = _canvas->globalToLocal(Utils::getScreenSize() / 2);
    const double oldScale = _canvas->scaleX;
    _canvas->scaleX *= factor;
    _canvas->scaleY *= factor;
    const double change = _canvas->scaleX - oldScale;
    _canvas->x -= centre.x * change;
    _canvas->y -= centre.y * change;
    enforceScreenBounds();
}

void MoveZoomSprite::enforceScreenBounds() {
    // The correction's own move would clamp again and find nothing; not clamping it also keeps a view shown wider
    // than its bounds from swinging between the two edges.
    if (_clamping)
        return;
    // The design area's corners, not the stage's: a wider stage may show beyond the bounds at its sides.
    const platform::Vec2 topLeft = _canvas->globalToLocal({0, 0});
    const double right = _canvas->globalToLocal({platform::Stage::DESIGN_WIDTH, 0}).x;
    const double bottom = _canvas->globalToLocal({0, platform::Stage::DESIGN_HEIGHT}).y;
    const platform::Rect& area = *_bounds;
    platform::Vec2 correction;
    if (right - topLeft.x > area.width)
        correction.x = ((topLeft.x + right) / 2 - (area.x + area.right()) / 2) * _canvas->scaleX;
    else if (right > area.right())
        correction.x = (right - area.right()) * _canvas->scaleX;
    else if (topLeft.x < area.x)
        correction.x = (topLeft.x - area.x) * _canvas->scaleX;
    if (bottom - topLeft.y > area.height)
        correction.y = ((topLeft.y + bottom) / 2 - (area.y + area.bottom()) / 2) * _canvas->scaleY;
    else if (bottom > area.bottom())
        correction.y = (bottom - area.bottom()) * _canvas->scaleY;
    else if (topLeft.y < area.y)
        correction.y = (topLeft.y - area.y) * _canvas->scaleY;
    if (correction == platform::Vec2{})
        return;
    _clamping = true;
    try {
        moveScreen(correction);
    } catch (...) {
        _clamping = false;
        throw;
    }
    _clamping = false;
}
