/*
 * Builds a rectangle as vector art, a closed path with optional fill and outline, and returns it
 * as a new clip.
 */
#include "gui/widgets/QuibShapes.h"

#include "platform/base/Object.h"
#include "platform/clips/VectorShape.h"

namespace QuibShapes {

std::shared_ptr<platform::clips::Clip> rectangle(const platform::Rect& box, std::optional<platform::Color> fill,
                                                 std::optional<platform::Color> stroke, double strokeWidth) {
    using platform::clips::VectorPaint;
    auto art = std::make_shared<platform::clips::VectorArt>();
    // The corners keep the box's own coordinates: a box at 5,5 sized 10 by 20 runs through 15,5
    // and 15,25 to 5,25.
    art->path.moveTo({box.x, box.y});
    art->path.lineTo({box.right(), box.y});
    art->path.lineTo({box.right(), box.bottom()});
    art->path.lineTo({box.x, box.bottom()});
    art->path.close();
    if (fill) {
        art->fill.kind = VectorPaint::Kind::Solid;
        art->fill.color = *fill;
    }
    // Without a stroke colour, strokeWidth has no effect.
    if (stroke) {
        art->stroke.kind = VectorPaint::Kind::Solid;
        art->stroke.color = *stroke;
        art->strokeWidth = strokeWidth;
    }
    art->finish();
    return platform::create<platform::clips::VectorShape>(std::move(art));
}

} // namespace QuibShapes
