/*
 * Adds the editing look around the base skin's drawing. The change check notices when editing
 * starts or stops, which lets the base redraw clear everything and call draw again with the new
 * state.
 */
#include "gui/skins/MovableSkin.h"

#include "gui/skins/HandlePictures.h"
#include "platform/scene/Quad.h"

namespace {
constexpr double OUTLINE_THICKNESS = 3;
constexpr std::uint32_t OUTLINE_COLOUR = 0x000000;
} // namespace

bool MovableSkin::isChanged() {
    // Asking also records the new state, so a switch is reported once; the caller must redraw on
    // that answer.
    if (_editing != _movable->editing()) {
        _editing = _movable->editing();
        return true;
    }
    return Skin::isChanged();
}

void MovableSkin::draw() {
    if (_editing) {
        if (_movable->deletable())
            addHandle(HandlePictures::DELETE, {-_skinnable->width(), _skinnable->height() - HandlePictures::SIZE});
        drawOutline();
    }
    Skin::draw();
}

void MovableSkin::drawOutline() {
    const double w = _skinnable->width(), h = _skinnable->height();
    const double t = OUTLINE_THICKNESS;
    // The strips lie inside the object's box: with w = 50 the right one covers x from 47 to 50.
    const platform::Rect edges[] = {
        {-w, -h, t, 2 * h}, {w - t, -h, t, 2 * h}, {-w, -h, 2 * w, t}, {-w, h - t, 2 * w, t}};
    // Each edge goes beneath everything the skin holds, so that the drawing stays readable above the outline.
    for (const auto& edge : edges) {
        auto quad = platform::create<platform::Quad>(edge.width, edge.height, OUTLINE_COLOUR);
        quad->x = edge.x;
        quad->y = edge.y;
        addChildAt(quad, 0);
    }
}

void MovableSkin::addHandle(std::string_view picture, platform::Vec2 corner) {
    auto handle = HandlePictures::image(picture);
    // Without a picture the skin is drawn without that handle.
    if (!handle)
        return;
    handle->x = corner.x;
    handle->y = corner.y;
    addChild(handle);
}
