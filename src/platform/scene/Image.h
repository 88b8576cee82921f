#pragma once

#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"

#include <memory>

namespace platform {

/// A quad showing a texture, its size the texture's. The corner colours multiply the texture, so white shows it as
/// it is and 0xFF0000 keeps only its red.
///
/// Texture coordinates run from 0 to 1 over the texture's own picture, even for a region of an atlas. A trimmed
/// region is drawn where it lay in its untrimmed frame, and the image keeps the frame's size.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    /// Shows another texture at the present size; `readjustSize` takes the new texture's size.
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();

    void setTexCoords(int vertex, double u, double v);
    Vec2 texCoords(int vertex) const;

    void render(Renderer& renderer) override;

private:
    std::shared_ptr<Texture> _texture;
};

} // namespace platform
