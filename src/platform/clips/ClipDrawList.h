#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/clips/RasterCache.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::clips {

class Clip;

/// One piece of art ready to draw: a raster placed by `transform` (raster pixels to the target's pixels), tinted
/// by `color` (alpha included), and limited to `clip` (a rectangle of the target) under a mask.
struct ClipDrawItem {
    std::shared_ptr<const Raster> raster;
    Matrix transform;
    ColorTransform color;
    std::optional<Rect> clip;
};

/// Flattens a clip tree into draw items, back to front. Each piece of art is rasterised at the scale it is shown
/// at (rounded up to the cache's steps) and reused while that scale holds; moving, turning and tinting a clip
/// changes only its items' transforms and colours. The GPU draws the items as textured quads; cairo draws them
/// when a clip is flattened into a bitmap.
class ClipDrawList {
public:
    /// The items of `root`'s subtree, with `root`'s own space mapped to the target by `toTarget` (its own
    /// transform, colour and visibility are not applied, as when it is the stage or is being flattened).
    /// `exactScale` draws every piece at exactly the scale it is shown at, for a one-off picture.
    static std::vector<ClipDrawItem> collect(const Clip& root, const Matrix& toTarget, bool exactScale = false);
};

} // namespace platform::clips
