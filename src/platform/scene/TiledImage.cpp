/*
 * Fills a box by repeating a texture, with one quad for each repeat that shows. Rendering finds
 * the size of a repeat, starts from the offset's place within it, then cuts each repeat to the box
 * and narrows its texture range by the same share. The box size also decides the bounds, so
 * drawing and measuring change together.
 */
#include "platform/scene/TiledImage.h"

#include "platform/base/Color.h"
#include "platform/scene/Renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

TiledImage::TiledImage(std::shared_ptr<Texture> texture, double width, double height)
    : _texture(std::move(texture)), _width(width), _height(height) {}

void TiledImage::setBoxSize(double width, double height) {
    _width = width;
    _height = height;
}

Rect TiledImage::getBounds(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).boundsOf(Rect{0, 0, _width, _height});
}

void TiledImage::render(Renderer& renderer) {
    if (!_texture || _width <= 0 || _height <= 0)
        return;
    const double tileWidth = _texture->regionWidth() * tileScale, tileHeight = _texture->regionHeight() * tileScale;
    // A repeat of zero or negative size would never carry the loops below past the box's far edge.
    if (tileWidth <= 0 || tileHeight <= 0)
        return;
    const Color c = Color::rgb(color);
    // The first column starts at the offset's place within a repeat, left of or at the box's edge.
    const double startX = -(std::fmod(offsetX, tileWidth) + (std::fmod(offsetX, tileWidth) < 0 ? tileWidth : 0));
    // An offsetY of -10 with repeats 64 high gives 54 after the correction, so the first row
    // starts at -54.
    const double startY = -(std::fmod(offsetY, tileHeight) + (std::fmod(offsetY, tileHeight) < 0 ? tileHeight : 0));
    for (double top = startY; top < _height; top += tileHeight) {
        const double y0 = std::max(top, 0.0), y1 = std::min(top + tileHeight, _height);
        // That row, at top -54, shows from y 0 to 10, so v runs from 54/64 to 1.
        const double v0 = (y0 - top) / tileHeight, v1 = (y1 - top) / tileHeight;
        for (double left = startX; left < _width; left += tileWidth) {
            const double x0 = std::max(left, 0.0), x1 = std::min(left + tileWidth, _width);
            const double u0 = (x0 - left) / tileWidth, u1 = (x1 - left) / tileWidth;
            const Vec2 a = _texture->rootUv({u0, v0}), b = _texture->rootUv({u1, v1});
            auto vertex = [&](double x, double y, double u, double v) {
                return Vertex{float(x), float(y), c.r, c.g, c.b, 1, float(u), float(v)};
            };
            renderer.addQuad({vertex(x0, y0, a.x, a.y), vertex(x1, y0, b.x, a.y), vertex(x0, y1, a.x, b.y),
                              vertex(x1, y1, b.x, b.y)},
                             _texture.get());
        }
    }
}

} // namespace platform
