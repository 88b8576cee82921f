#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Texture.h"

#include <cstdint>
#include <memory>

namespace platform {

/// A texture repeated over a box of width by height, from an offset that scrolls the pattern (a background layer
/// slides sideways this way). Each repeat is a quad of its own, cut at the box's edges, so any texture tiles, a
/// region of an atlas too, and the whole box still goes into one batch.
class TiledImage : public DisplayObject {
public:
    TiledImage(std::shared_ptr<Texture> texture, double width, double height);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    double boxWidth() const { return _width; }
    double boxHeight() const { return _height; }
    void setBoxSize(double width, double height);

    /// Where the pattern starts, in points: the box's left edge shows the texture from offsetX on.
    double offsetX = 0;
    double offsetY = 0;
    /// The size of one repeat relative to the texture's.
    double tileScale = 1;
    /// Multiplies the texture, 0xRRGGBB.
    std::uint32_t color = 0xffffff;

    Rect getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer) override;

private:
    std::shared_ptr<Texture> _texture;
    double _width;
    double _height;
};

} // namespace platform
