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

    static Rect transformedBox(const Rect& r, const Matrix& m) {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool first = true;
        for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.right(), r.y}, Vec2{r.x, r.bottom()}, Vec2{r.right(), r.bottom()}}) {
            const Vec2 p = m.apply(c);
            left = first ? p.x : std::min(left, p.x);
            top = first ? p.y : std::min(top, p.y);
            right = first ? p.x : std::max(right, p.x);
            bottom = first ? p.y : std::max(bottom, p.y);
            first = false;
        }
        return {left, top, right - left, bottom - top};
    }

    static Rect intersect(const Rect& a, const Rect& b) {
        const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        const double right = std::min(a.right(), b.right()), bottom = std::min(a.bottom(), b.bottom());
        return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
    }

    void visit(const Clip& clip, const Matrix& toTarget, const ColorTransform& color, std::optional<Rect> clipRect) {
        if (clip.mask()) {
            const Rect maskBox = transformedBox(clip.mask()->bounds(&root), rootToTarget);
            clipRect = clipRect ? intersect(*clipRect, maskBox) : maskBox;
            if (clipRect->empty())
                return;
        }
        if (clip.clipRect()) {
            const Rect box = transformedBox(*clip.clipRect(), toTarget);
            clipRect = clipRect ? intersect(*clipRect, box) : box;
            if (clipRect->empty())
                return;
        }
        if (clip.hasArt() && clip.rasterCache()) {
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
