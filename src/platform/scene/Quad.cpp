/*
 * Keeps four corner vertices in the object's own coordinates and hands them to the renderer, which
 * applies the transform and alpha. Size, colour, alpha and texture coordinates live in separate
 * fields of each vertex, so changing one leaves the others alone. An edit shows at the next
 * render.
 */
#include "platform/scene/Quad.h"

#include <algorithm>
#include <cmath>

namespace platform {

Quad::Quad(double width, double height, std::uint32_t rgb) : _width(width), _height(height) {
    setQuadSize(width, height);
    setColor(rgb);
    _vertices[1].u = _vertices[3].u = 1;
    _vertices[2].v = _vertices[3].v = 1;
}

void Quad::setQuadSize(double width, double height) {
    _width = width;
    _height = height;
    const float w = float(width), h = float(height);
    _vertices[0].x = 0, _vertices[0].y = 0;
    _vertices[1].x = w, _vertices[1].y = 0;
    _vertices[2].x = 0, _vertices[2].y = h;
    _vertices[3].x = w, _vertices[3].y = h;
}

void Quad::setColor(std::uint32_t rgb) {
    for (int i = 0; i < 4; ++i)
        setVertexColor(i, rgb);
}

void Quad::setVertexColor(int vertex, std::uint32_t rgb) {
    // An index outside 0 to 3 falls on the nearest corner, so 7 edits corner 3.
    auto& v = _vertices[std::size_t(std::clamp(vertex, 0, 3))];
    const Color c = Color::rgb(rgb);
    v.r = c.r, v.g = c.g, v.b = c.b;
}

std::uint32_t Quad::vertexColor(int vertex) const {
    const auto& v = _vertices[std::size_t(std::clamp(vertex, 0, 3))];
    // Clamping keeps a channel from spilling into its neighbour's bits; 0.5 becomes 127.5 and
    // rounds to 128.
    auto channel = [](float f) { return std::uint32_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    return (channel(v.r) << 16) | (channel(v.g) << 8) | channel(v.b);
}

void Quad::setVertexAlpha(int vertex, double alpha) {
    _vertices[std::size_t(std::clamp(vertex, 0, 3))].a = float(alpha);
}

double Quad::vertexAlpha(int vertex) const {
    return _vertices[std::size_t(std::clamp(vertex, 0, 3))].a;
}

Rect Quad::getBounds(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).boundsOf(Rect{0, 0, _width, _height});
}

void Quad::render(Renderer& renderer) {
    renderer.addQuad(_vertices, nullptr);
}

} // namespace platform
