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
    auto& v = _vertices[std::size_t(std::clamp(vertex, 0, 3))];
    const Color c = Color::rgb(rgb);
    v.r = c.r, v.g = c.g, v.b = c.b;
}

std::uint32_t Quad::vertexColor(int vertex) const {
    const auto& v = _vertices[std::size_t(std::clamp(vertex, 0, 3))];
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
    const Matrix m = transformationMatrixTo(targetSpace);
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    const Vec2 corners[] = {{0, 0}, {_width, 0}, {0, _height}, {_width, _height}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 p = m.apply(corners[i]);
        if (i == 0) {
            minX = maxX = p.x, minY = maxY = p.y;
            continue;
        }
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void Quad::render(Renderer& renderer) {
    renderer.addQuad(_vertices, nullptr);
}

} // namespace platform
