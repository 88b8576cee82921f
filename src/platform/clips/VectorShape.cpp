/*
 * Draws, measures and hit-tests vector art by replaying stored path commands into cairo. A
 * VectorArt may hold a path, a picture and further parts, and painting, bounds and hit tests
 * descend through the parts, with each level applying its own transform. finish() has to run once
 * the path is complete, because the box it stores feeds both bounds() and gradients in box units.
 * Measuring and hit-testing use the scratch context and clear its path when done.
 */
#include "platform/clips/VectorShape.h"

#include "platform/clips/CairoHandles.h"
#include "platform/clips/Picture.h"

#include <algorithm>

namespace platform::clips {

namespace {

// cairo's fields run xx, yx, xy, yy, x0, y0, so `b` and `c` go in unswapped: x becomes a*x + c*y +
// tx.
cairo_matrix_t cairoMatrix(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// `any` tells an unset rectangle from a real one, so the default value of `r` is never merged in.
// Uniting (10, 10, 20, 20) with (40, 0, 10, 15) gives (10, 0, 40, 30).
void unite(Rect& r, bool& any, const Rect& add) {
    if (!any) {
        r = add;
        any = true;
        return;
    }
    const double left = std::min(r.x, add.x), top = std::min(r.y, add.y);
    r = {left, top, std::max(r.right(), add.right()) - left, std::max(r.bottom(), add.bottom()) - top};
}

} // namespace

// Adds to whatever path the context already has, so callers start a new path first.
void VectorPath::addTo(cairo_t* cr) const {
    for (const auto& c : commands) {
        switch (c.op) {
        case Op::Move: cairo_move_to(cr, c.p[0].x, c.p[0].y); break;
        case Op::Line: cairo_line_to(cr, c.p[0].x, c.p[0].y); break;
        case Op::Curve: cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y); break;
        case Op::Close: cairo_close_path(cr); break;
        }
    }
}

// Every kind but solid and linear is treated as radial here, so callers check none() beforehand.
void VectorPaint::setSource(cairo_t* cr, const Rect& box, double alpha) const {
    const double opacity = this->opacity * alpha;
    if (kind == Kind::Solid) {
        cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * opacity);
        return;
    }
    CairoPattern pattern{kind == Kind::Linear ? cairo_pattern_create_linear(x1, y1, x2, y2)
                                              : cairo_pattern_create_radial(fx, fy, 0, cx, cy, r)};
    for (const auto& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop.offset, stop.color.r, stop.color.g, stop.color.b,
                                          stop.color.a * opacity);
    // A cairo pattern matrix leads from user space to the pattern, the opposite of `toUser`, hence
    // the inverse. In box units, with no gradient transform, 0.5 across a box at x 10 and 200 wide
    // lies at x 110.
    Matrix toUser = gradientTransform;
    if (boxUnits)
        toUser = Matrix{box.width, 0, 0, box.height, box.x, box.y} * gradientTransform;
    const cairo_matrix_t m = cairoMatrix(toUser.inverted());
    cairo_pattern_set_matrix(pattern.get(), &m);
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    // cairo holds its own reference to the source, so the pattern outlives the local handle.
    cairo_set_source(cr, pattern.get());
}

// Stores the extents of the bare path in the art's own coordinates: neither `transform` nor the
// stroke width is counted, and bounds() adds both.
void VectorArt::finish() {
    cairo_t* cr = scratchContext();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    path.addTo(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // cairo_restore does not bring back the path, so it is cleared by hand to leave nothing for
    // the next user of the context.
    cairo_new_path(cr);
    cairo_restore(cr);
    box = {x0, y0, x1 - x0, y1 - y0};
}

void VectorArt::paint(cairo_t* cr) const {
    cairo_save(cr);
    const cairo_matrix_t m = cairoMatrix(transform);
    cairo_transform(cr, &m);
    // Art that paints once (a fill or a stroke alone) takes its opacity into its paint. Anything more goes
    // through a group, so that its overlapping pieces do not show through each other; cairo makes a group as
    // large as the whole raster, which for a card across the screen costs more than the art itself.
    const bool fills = !fill.none() && !path.commands.empty();
    const bool strokes = !stroke.none() && strokeWidth > 0;
    const bool paintsOnce = !picture && parts.empty() && !(fills && strokes);
    const bool grouped = opacity < 1 && !paintsOnce;
    // Opacity is applied once only: a grouped art paints its pieces at full strength and fades
    // them together at the end.
    const double paintAlpha = grouped ? 1 : opacity;
    if (grouped)
        cairo_push_group(cr);
    cairo_new_path(cr);
    path.addTo(cr);
    if (fills) {
        fill.setSource(cr, box, paintAlpha);
        cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // The path is preserved because the stroke below follows the same outline.
        cairo_fill_preserve(cr);
    }
    if (strokes) {
        stroke.setSource(cr, box, paintAlpha);
        cairo_set_line_width(cr, strokeWidth);
        cairo_set_line_cap(cr, cap);
        cairo_set_line_join(cr, join);
        cairo_set_miter_limit(cr, miterLimit);
        cairo_stroke_preserve(cr);
    }
    // The fill and the stroke left the path in place; it must be gone before the picture and the
    // parts draw.
    cairo_new_path(cr);
    if (picture)
        picture->paint(cr);
    for (const auto& part : parts)
        part->paint(cr);
    if (grouped) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, opacity);
    }
    cairo_restore(cr);
}

Rect VectorArt::bounds() const {
    Rect r;
    bool any = false;
    if (!path.commands.empty()) {
        Rect outline = box;
        if (!stroke.none() && strokeWidth > 0) {
            // Miter joins can reach further than half the width; the raster's edge margin covers ordinary ones.
            const double grow = strokeWidth / 2 * (join == CAIRO_LINE_JOIN_MITER ? std::min(miterLimit, 2.0) : 1.0);
            // A stroke 4 wide reaches 2 beyond the outline on each side, or 4 with miter joins and
            // a limit of 2 or more.
            outline = {outline.x - grow, outline.y - grow, outline.width + 2 * grow, outline.height + 2 * grow};
        }
        unite(r, any, outline);
    }
    if (picture)
        unite(r, any, picture->place);
    for (const auto& part : parts)
        unite(r, any, part->bounds());
    // The result is in the coordinates of the art that holds this one, so a parent can unite it
    // with its own directly.
    if (transform == Matrix{})
        return r;
    return transform.boundsOf(r);
}

bool VectorArt::contains(Vec2 p) const {
    // The point arrives in the coordinates outside this art; undoing the transform lets it be
    // compared with the untransformed path, picture and parts.
    const Vec2 q = transform.inverted().apply(p);
    if (picture && picture->place.contains(q))
        return true;
    for (const auto& part : parts)
        if (part->contains(q))
            return true;
    if (path.commands.empty())
        return false;
    cairo_t* cr = scratchContext();
    cairo_save(cr);
    // With the identity matrix the path and `q` are in the same units, whatever the scratch
    // context was last used for.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    path.addTo(cr);
    bool inside = false;
    if (!fill.none()) {
        cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        inside = cairo_in_fill(cr, q.x, q.y);
    }
    // The stroke is tried only when the fill misses, so an art with an outline alone is hit on its
    // line and not inside it.
    if (!inside && !stroke.none() && strokeWidth > 0) {
        cairo_set_line_width(cr, strokeWidth);
        inside = cairo_in_stroke(cr, q.x, q.y);
    }
    cairo_new_path(cr);
    cairo_restore(cr);
    return inside;
}

std::shared_ptr<VectorShape> VectorShape::rectangle(const Rect& rect, std::optional<Color> fill,
                                                    std::optional<Color> stroke, double strokeWidth) {
    auto art = std::make_shared<VectorArt>();
    art->path.moveTo({rect.x, rect.y});
    art->path.lineTo({rect.right(), rect.y});
    art->path.lineTo({rect.right(), rect.bottom()});
    art->path.lineTo({rect.x, rect.bottom()});
    art->path.close();
    if (fill) {
        art->fill.kind = VectorPaint::Kind::Solid;
        art->fill.color = *fill;
    }
    if (stroke) {
        art->stroke.kind = VectorPaint::Kind::Solid;
        art->stroke.color = *stroke;
        art->strokeWidth = strokeWidth;
    }
    // Must follow the last path command, or the box would not cover the whole rectangle.
    art->finish();
    return create<VectorShape>(std::move(art));
}

} // namespace platform::clips
