#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/clips/Clip.h"
#include "platform/clips/RasterCache.h"

#include <cairo.h>

#include <memory>
#include <optional>
#include <vector>

namespace platform::clips {

/// An outline of moves, lines, cubic curves and closes; every SVG shape and arc is turned into these.
struct VectorPath {
    enum class Op { Move, Line, Curve, Close };
    struct Command {
        Op op;
        Vec2 p[3];
    };
    std::vector<Command> commands;

    void moveTo(Vec2 p) { commands.push_back({Op::Move, {p, {}, {}}}); }
    void lineTo(Vec2 p) { commands.push_back({Op::Line, {p, {}, {}}}); }
    void curveTo(Vec2 c1, Vec2 c2, Vec2 p) { commands.push_back({Op::Curve, {c1, c2, p}}); }
    void close() { commands.push_back({Op::Close, {}}); }
    void addTo(cairo_t* cr) const;
};

/// How an outline is filled or stroked: nothing, a colour, or a linear or radial gradient.
struct VectorPaint {
    enum class Kind { None, Solid, Linear, Radial };
    struct Stop {
        double offset = 0;
        Color color;
    };
    Kind kind = Kind::None;
    Color color;
    std::vector<Stop> stops;
    /// Linear: from (x1, y1) to (x2, y2). Radial: centre (cx, cy), radius r, focus (fx, fy).
    double x1 = 0, y1 = 0, x2 = 1, y2 = 0;
    double cx = 0.5, cy = 0.5, r = 0.5, fx = 0.5, fy = 0.5;
    /// Gradient coordinates are fractions of the shape's box unless given in the shape's own units.
    bool boxUnits = true;
    Matrix gradientTransform;
    /// The fill-opacity or stroke-opacity, applied to every colour.
    double opacity = 1;

    bool none() const { return kind == Kind::None; }
    /// Sets the paint as cairo's source for an outline whose box (in its units) is `box`, with every colour's
    /// alpha multiplied by `alpha` too.
    void setSource(cairo_t* cr, const Rect& box, double alpha = 1) const;
};

struct PlacedPicture;

/// The geometry and paint of one SVG shape element, or of a group of unnamed shapes and pictures that code never
/// addresses one by one, drawn as one piece (so a button's art of twenty paths is one texture, not twenty). Shared
/// by every instance of its symbol together with its rasters.
struct VectorArt {
    VectorPath path;
    VectorPaint fill;
    bool evenOdd = false;
    VectorPaint stroke;
    double strokeWidth = 1;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
    double miterLimit = 4;
    double opacity = 1;
    /// The element's own transform, applied to outline, gradients and stroke alike.
    Matrix transform;
    /// Bounds of the outline before `transform`; filled in by `finish`.
    Rect box;
    /// A picture drawn above the outline, and the pieces drawn above that, all under `transform` and `opacity`.
    std::shared_ptr<const PlacedPicture> picture;
    std::vector<std::shared_ptr<const VectorArt>> parts;
    mutable RasterCache rasters;

    /// Computes the box once the outline is complete.
    void finish();
    void paint(cairo_t* cr) const;
    Rect bounds() const;
    bool contains(Vec2 p) const;
};

/// A leaf clip that draws one shape element.
class VectorShape : public Clip {
public:
    explicit VectorShape(std::shared_ptr<const VectorArt> art) : _art(std::move(art)) {}

    /// A rectangle drawn by code (fade sheets, mats, highlight outlines): filled and/or stroked, the stroke
    /// centred on the outline.
    static std::shared_ptr<VectorShape> rectangle(const Rect& rect, std::optional<Color> fill,
                                                  std::optional<Color> stroke = std::nullopt, double strokeWidth = 1);

    bool hasArt() const override { return true; }
    void paintArt(cairo_t* cr) const override { _art->paint(cr); }
    Rect artBounds() const override { return _art->bounds(); }
    bool artContains(Vec2 p) const override { return _art->contains(p); }
    RasterCache* rasterCache() const override { return &_art->rasters; }
    const VectorArt& art() const { return *_art; }

protected:
    void setUp() override {
        Clip::setUp();
        setMouseEnabled(false);
    }

private:
    std::shared_ptr<const VectorArt> _art;
};

} // namespace platform::clips
