/*
 * Draws an image leaned about its pivot's height by computing the four corners itself and handing
 * them to the renderer; without a texture or skew the plain image draws.
 */
#include "skins/SkewedImage.h"

#include "platform/scene/Renderer.h"

#include <cmath>

void SkewedImage::render(platform::Renderer& renderer) {
    const auto& picture = texture();
    if (!picture || skewX == 0) {
        Image::render(renderer);
        return;
    }
    // The corners as the plain image lays them out (a trimmed region inside its frame), then leaned.
    std::array<platform::Vertex, 4> quad = _vertices;
    if (const auto& frame = picture->frame()) {
        const double sx = quadWidth() / frame->width, sy = quadHeight() / frame->height;
        // A trimmed region sits inside its frame, so a frame x of -5 at scale 2 puts the left edge
        // at 10.
        const double left = -frame->x * sx, top = -frame->y * sy;
        const double right = left + picture->regionWidth() * sx, bottom = top + picture->regionHeight() * sy;
        quad[0].x = quad[2].x = float(left);
        quad[1].x = quad[3].x = float(right);
        quad[0].y = quad[1].y = float(top);
        quad[2].y = quad[3].y = float(bottom);
    }
    const double lean = std::sin(skewX), squeeze = std::cos(skewX);
    for (auto& v : quad) {
        // Corners level with the pivot stay put. At a skew of 30 degrees, one 100 above it moves
        // 50 right and ends 86.6 above.
        const double above = pivotY - v.y;
        v.x = float(v.x + above * lean);
        v.y = float(pivotY - above * squeeze);
        const platform::Vec2 uv = picture->rootUv({v.u, v.v});
        v.u = float(uv.x);
        v.v = float(uv.y);
    }
    renderer.addQuad(quad, picture.get());
}
