#pragma once

#include "platform/base/Bitmap.h"
#include "platform/base/Geometry.h"
#include "platform/clips/ClipDrawList.h"

#include <vector>

namespace platform::clips {

class Clip;

/// Flattens vector art into bitmaps on the CPU: the game makes textures of drawn clips this way, and tests look at
/// the pixels that the GPU would show.
class ClipRasterizer {
public:
    /// `clip`'s subtree in its own space, mapped by `toBitmap`, on a transparent bitmap of the given size.
    static Bitmap rasterize(const Clip& clip, const Matrix& toBitmap, int width, int height);

    struct Flattened {
        Bitmap bitmap;
        /// The clip's bounds in its own space that the bitmap covers.
        Rect bounds;
    };
    /// The whole of `clip` at `scale` pixels per unit of its own space, cropped to its bounds.
    static Flattened rasterizeBounds(const Clip& clip, double scale = 1);

    /// Paints draw items onto a bitmap, as the GPU does with its quads.
    static void composite(const std::vector<ClipDrawItem>& items, Bitmap& target);
    /// A copy of a raster's pixels with a colour transform applied (premultiplied in, premultiplied out).
    static Bitmap tinted(const Bitmap& bitmap, const ColorTransform& color);
};

} // namespace platform::clips
