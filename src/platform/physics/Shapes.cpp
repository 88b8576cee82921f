/*
 * Decides whether a shape may be handed to Box2D. isSafeShape() picks the test for the shape's
 * type, and polygons go on to safePolygonHull(), which builds the convex hull in doubles and
 * measures its thinnest direction before accepting it.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>

namespace platform::physics {
namespace {

constexpr std::size_t maxPolygonVertices = 8;
// Box2D welds vertices closer than half its linear slop (0.005 m); keep well clear of that.
constexpr double minVertexSpacing = 0.005;

/// Box2D keeps shapes in floats, where a huge double becomes an infinity.
bool fits(double value) {
    return std::isfinite(static_cast<float>(value));
}

bool finite(Vec2 v) {
    return fits(v.x) && fits(v.y);
}

double cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// Andrew's monotone chain; collinear points are left out.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    // The sort puts the leftmost point first and the rightmost last, and the two passes below run
    // between them.
    std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3)
        return points;
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (const Vec2& p : points) {
        // A point that makes no left turn is popped, which also removes duplicates. For the unit
        // square, (0,1) is pushed second and popped again when (1,0) arrives.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The way back makes the upper chain; the bound lower stops it from popping the finished lower
    // chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The last point repeats the first. Points all on one line leave two here, which
    // safePolygonHull() refuses.
    hull.resize(k - 1);
    return hull;
}

/// The smallest, over the hull's edges, of the farthest distance of a vertex from that edge's line.
double thinnestWidth(const std::vector<Vec2>& hull) {
    double thinnest = INFINITY;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
        const double length = (b - a).length();
        // Returning 0 makes the caller refuse the hull, and it also avoids dividing by a zero
        // length.
        if (length < minVertexSpacing)
            return 0;
        double widest = 0;
        for (const Vec2& p : hull)
            widest = std::max(widest, std::abs(cross(a, b, p)) / length);
        thinnest = std::min(thinnest, widest);
    }
    return thinnest;
}

} // namespace

std::optional<std::vector<Vec2>> safePolygonHull(const std::vector<Vec2>& vertices, double minThickness) {
    if (vertices.size() < 3 || vertices.size() > maxPolygonVertices ||
        !std::all_of(vertices.begin(), vertices.end(), finite))
        return std::nullopt;
    std::vector<Vec2> hull = convexHull(vertices);
    // The size test comes first because thinnestWidth() needs a real polygon. The floor of
    // minVertexSpacing holds even when minThickness is 0.
    if (hull.size() < 3 || thinnestWidth(hull) < std::max(minThickness, minVertexSpacing))
        return std::nullopt;
    return hull;
}

bool isSafeShape(const Shape& shape, double minThickness) {
    struct Check {
        double minThickness;
        bool operator()(const PolygonShape& s) const { return safePolygonHull(s.vertices, minThickness).has_value(); }
        bool operator()(const BoxShape& s) const {
            // With minThickness 0.05, a halfHeight of 0.02 is refused because the full height is
            // 0.04. The separate test above zero matters when minThickness is 0.
            return fits(s.halfWidth) && fits(s.halfHeight) && finite(s.centre) && fits(s.angle) &&
                   2 * std::min(s.halfWidth, s.halfHeight) >= minThickness && std::min(s.halfWidth, s.halfHeight) > 0;
        }
        // A circle is not measured against minThickness.
        bool operator()(const CircleShape& s) const { return fits(s.radius) && s.radius > 0 && finite(s.centre); }
        bool operator()(const EdgeShape& s) const {
            return finite(s.start) && finite(s.end) && (s.end - s.start).length() >= minVertexSpacing;
        }
    };
    return std::visit(Check{minThickness}, shape);
}

} // namespace platform::physics
