#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <variant>
#include <vector>

namespace platform::physics {

/// A convex polygon in the body's frame, in metres. Box2D takes at most 8 vertices and builds their hull itself.
struct PolygonShape {
    std::vector<Vec2> vertices{};
};

/// A rectangle of half-extents `halfWidth` by `halfHeight`, centred at `centre` and turned by `angle`.
struct BoxShape {
    double halfWidth = 0;
    double halfHeight = 0;
    Vec2 centre{};
    double angle = 0;
};

struct CircleShape {
    double radius = 0;
    Vec2 centre{};
};

/// A two-sided line segment; it has no area, so it only suits static bodies.
struct EdgeShape {
    Vec2 start{};
    Vec2 end{};
};

using Shape = std::variant<PolygonShape, BoxShape, CircleShape, EdgeShape>;

/// The hull of a polygon that Box2D can take without aborting, or none. Box2D asserts on hulls of fewer than three
/// points, on near-zero areas and on NaN; terrain triangulation does make slivers, so a polygon thinner than
/// `minThickness` metres in its thinnest direction (a triangle's height over its longest side) is refused.
std::optional<std::vector<Vec2>> safePolygonHull(const std::vector<Vec2>& vertices, double minThickness);

/// Whether a shape can be given to Box2D: finite numbers, positive sizes, polygons and boxes no thinner than
/// `minThickness` metres.
bool isSafeShape(const Shape& shape, double minThickness);

} // namespace platform::physics
