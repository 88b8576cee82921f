/*
 * Flattens a clip tree into paint order by walking it depth first, a clip's own art before its
 * children. Transform, tint and clip rectangle travel down as arguments, so what one branch
 * changes never reaches its siblings. The items hold shared ownership of their rasters.
 */
#include "platform/clips/ClipDrawList.h"

#include "platform/clips/Clip.h"

#include <algorithm>
#include <cmath>

namespace platform::clips {

namespace {

struct Walk {
    const Clip& root;
    const Matrix& rootToTarget;
    std::vector<ClipDrawItem>& items;
    bool exactScale;

    static Rect intersect(const Rect& a, const Rect& b) {
        // Disjoint inputs give zero size, never a negative one: x spans 0 to 10 and 20 to 30 give
        // left 20, right 10, width 0.
        const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        const double right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
        return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
    }

    void visit(const Clip& clip, const Matrix& toTarget, const ColorTransform& color, std::optional<Rect> clipRect) {
        if (clip.mask()) {
            // A mask need not sit under the clip it limits, so its bounds are taken in the root's
            // space and mapped with the root's matrix, not this clip's.
            const Rect maskBox = rootToTarget.boundsOf(clip.mask()->bounds(&root));
            clipRect = clipRect ? intersect(*clipRect, maskBox) : maskBox;
            if (clipRect->empty())
                return;
        }
        if (clip.clipRect()) {
            const Rect box = toTarget.boundsOf(*clip.clipRect());
            clipRect = clipRect ? intersect(*clipRect, box) : box;
            if (clipRect->empty())
                return;
        }
        if (clip.hasArt() && clip.rasterCache()) {
            // The longer transformed axis decides: scales 2 and 3 ask for 3, and rotation alone
            // leaves the result unchanged.
            const double scale = std::max(std::hypot(toTarget.a, toTarget.b), std::hypot(toTarget.c, toTarget.d));
            if (scale > 0) {
                auto raster = clip.rasterFor(scale, exactScale);
                if (!raster->bitmap.empty())
                    items.push_back({raster, toTarget * raster->toLocal, color, clipRect});
            }
        }
        for (const auto& child : clip.children()) {
            if (!child->visible() || child->isMask())
                continue;
            ColorTransform own = child->colorTransform();
            own.multiplier.a *= float(child->alpha());
            const ColorTransform total = color * own;
            // A positive alpha offset can still show a clip whose multiplier is 0, so both must be
            // spent before the subtree is skipped.
            if (total.multiplier.a <= 0 && total.offset.a <= 0)
                continue;
            visit(*child, toTarget * child->matrix(), total, clipRect);
        }
    }
};

} // namespace

std::vector<ClipDrawItem> ClipDrawList::collect(const Clip& root, const Matrix& toTarget, bool exactScale) {
    std::vector<ClipDrawItem> items;
    Walk walk{root, toTarget, items, exactScale};
    walk.visit(root, toTarget, ColorTransform{}, std::nullopt);
    return items;
}

} // namespace platform::clips
