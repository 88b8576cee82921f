/*
 * Lays out a box of text with a bitmap font and draws a tinted quad for each character. Measuring
 * and drawing both look the font up by name and ask it for the same layout, so `textBounds`
 * matches what `render` draws. Nothing is cached between calls, so changes to the public fields
 * show at the next draw.
 */
#include "platform/scene/TextField.h"

#include "platform/base/Color.h"
#include "platform/scene/Renderer.h"

#include <algorithm>

namespace platform {

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color)
    : text(std::move(text)), fontName(std::move(fontName)), fontSize(fontSize), color(color), _width(width),
      _height(height) {}

void TextField::setBoxSize(double width, double height) {
    _width = width;
    _height = height;
}

Rect TextField::textBounds() const {
    const auto font = BitmapFont::named(fontName);
    if (!font)
        return {};
    // The first character sets the extremes. Starting from the zeros would pull the box's origin
    // in: characters from x 40 to 60 would measure 60 wide instead of 20.
    bool first = true;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& p : font->layout(text, _width, _height, fontSize, hAlign, vAlign)) {
        const double right = p.x + p.character->texture->width() * p.scale;
        const double bottom = p.y + p.character->texture->height() * p.scale;
        if (first) {
            minX = p.x, minY = p.y, maxX = right, maxY = bottom;
            first = false;
            continue;
        }
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, right), maxY = std::max(maxY, bottom);
    }
    // Text that yields no characters leaves the zeros, an empty rectangle at the origin.
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect TextField::getBounds(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).boundsOf(Rect{0, 0, _width, _height});
}

void TextField::render(Renderer& renderer) {
    const auto font = BitmapFont::named(fontName);
    if (!font)
        return;
    const Color c = Color::rgb(color);
    for (const auto& p : font->layout(text, _width, _height, fontSize, hAlign, vAlign)) {
        const Texture& picture = *p.character->texture;
        const auto x0 = float(p.x), y0 = float(p.y);
        const auto x1 = float(p.x + picture.width() * p.scale), y1 = float(p.y + picture.height() * p.scale);
        // A character picture may be a region of a larger texture, so its corners are mapped to
        // the root's coordinates, which are what the bound GL texture understands.
        const Vec2 uv0 = picture.rootUv({0, 0}), uv1 = picture.rootUv({1, 1});
        const auto u0 = float(uv0.x), v0 = float(uv0.y), u1 = float(uv1.x), v1 = float(uv1.y);
        // Corners go top left, top right, bottom left, bottom right, in the box's own coordinates.
        renderer.addQuad({Vertex{x0, y0, c.r, c.g, c.b, 1, u0, v0}, Vertex{x1, y0, c.r, c.g, c.b, 1, u1, v0},
                          Vertex{x0, y1, c.r, c.g, c.b, 1, u0, v1}, Vertex{x1, y1, c.r, c.g, c.b, 1, u1, v1}},
                         &picture);
    }
}

} // namespace platform
