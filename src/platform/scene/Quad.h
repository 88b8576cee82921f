#pragma once

#include "platform/base/Color.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/Renderer.h"

#include <array>
#include <cstdint>

namespace platform {

/// A rectangle of colour from (0, 0) to (width, height), with a colour and an alpha at each corner. Corners are
/// numbered 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t rgb = 0xffffff);

    /// Colours every corner (0xRRGGBB); `color` reads corner 0.
    void setColor(std::uint32_t rgb);
    std::uint32_t color() const { return vertexColor(0); }
    void setVertexColor(int vertex, std::uint32_t rgb);
    std::uint32_t vertexColor(int vertex) const;
    void setVertexAlpha(int vertex, double alpha);
    double vertexAlpha(int vertex) const;

    /// The unscaled size.
    double quadWidth() const { return _width; }
    double quadHeight() const { return _height; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer) override;

protected:
    void setQuadSize(double width, double height);
    std::array<Vertex, 4> _vertices;

private:
    double _width;
    double _height;
};

} // namespace platform
