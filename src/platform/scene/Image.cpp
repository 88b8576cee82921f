/*
 * Draws a quad through a texture, working on a copy of the corners so that the stored ones keep
 * the full frame and the picture's own coordinates. Rendering shrinks the copy to the trimmed
 * region, maps its coordinates to the root texture and hands it to the renderer. Without a texture
 * it draws as a plain quad.
 */
#include "platform/scene/Image.h"

#include <algorithm>

namespace platform {

Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), _texture(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    _texture = std::move(texture);
}

void Image::readjustSize() {
    if (_texture)
        setQuadSize(_texture->width(), _texture->height());
}

void Image::setTexCoords(int vertex, double u, double v) {
    auto& vertexData = _vertices[std::size_t(std::clamp(vertex, 0, 3))];
    vertexData.u = float(u);
    vertexData.v = float(v);
}

Vec2 Image::texCoords(int vertex) const {
    const auto& v = _vertices[std::size_t(std::clamp(vertex, 0, 3))];
    return {v.u, v.v};
}

void Image::render(Renderer& renderer) {
    if (!_texture) {
        Quad::render(renderer);
        return;
    }
    auto quad = _vertices;
    if (const auto& frame = _texture->frame()) {
        // The region sits inside its frame at (-frame.x, -frame.y); the quad spans the whole frame.
        const double sx = quadWidth() / frame->width, sy = quadHeight() / frame->height;
        // With frame x -4, frame width 20 and a quad 40 wide, sx is 2 and left is 8; a region 10
        // wide then ends at 28.
        const double left = -frame->x * sx, top = -frame->y * sy;
        const double right = left + _texture->regionWidth() * sx, bottom = top + _texture->regionHeight() * sy;
        quad[0].x = quad[2].x = float(left);
        quad[1].x = quad[3].x = float(right);
        quad[0].y = quad[1].y = float(top);
        quad[2].y = quad[3].y = float(bottom);
    }
    for (auto& v : quad) {
        const Vec2 uv = _texture->rootUv({v.u, v.v});
        v.u = float(uv.x);
        v.v = float(uv.y);
    }
    renderer.addQuad(quad, _texture.get());
}

} // namespace platform
