/*
 * Draws from half extents: width 30 and height 20 give a 60 by 40 box placed at (-30, -20).
 */
#include "gui/skins/DefaultSkin.h"

#include "platform/scene/Quad.h"

void DefaultSkin::draw() {
    const double halfWidth = _skinnable->width(), halfHeight = _skinnable->height();
    auto box = platform::create<platform::Quad>(2 * halfWidth, 2 * halfHeight, fillColour());
    box->x = -halfWidth;
    box->y = -halfHeight;
    _canvas = box;
    addChild(box);
}
