/*
 * Turns terrain boxes into merged, rounded and triangulated islands. unionTerrain sets round
 * pieces aside as circles, merges the box outlines into polys and tidies them. processPolys must
 * run after it, because it reads the finished polys and fills the other island lists in the same
 * order. Between the two steps a corner's bound travels inside its coordinates, written by
 * encodeBounds and read back when corners are tidied and rounded. isInsideLevelPoly works from the
 * collision outlines and the circles alone.
 */
#include "world/levelProcessor/LevelGeometry.h"

#include "core/Config.h"
#include "platform/base/NumberText.h"
#include "world/levelProcessor/Triangulate.h"

#include <algorithm>
#include <cmath>

using platform::NumberText::roundHalfUp;
using platform::physics::Contour;
using platform::physics::PolygonClipper;

namespace {

using Vec2 = platform::Vec2;

constexpr double boundScale = 10000;
constexpr double boundMarker = 0.1234;
/// Shorter than this, a segment or an arc's chord is left out of the chain.
constexpr double shortestSegment = 0.01;

double squared(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 unit(Vec2 v) {
    const double len = v.length();
    // The zero case does occur: where an edge runs straight on, the two directions in
    // generateIsland cancel out and the bisector is zero.
    return len == 0 ? Vec2{} : v / len;
}

double fraction(double v) {
    // Rounding down keeps the result from 0 up to 1 for negative coordinates too: -2.994 gives
    // 0.006, where cutting off the decimals would give -0.994.
    return v - std::floor(v);
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// Whether two segments cross, touching excluded.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const double d1 = cross(b - a, c - a), d2 = cross(b - a, d - a);
    const double d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

} // namespace

LevelGeometry::LevelGeometry(std::span<const TerrainPiece> terrain, double circleWidthModifier)
    : _circleWidthModifier(circleWidthModifier) {
    unionTerrain(terrain);
    processPolys();
}

Vec2 LevelGeometry::encodeBounds(Vec2 point, double bound) {
    // The point (120.3, 79.8) with bound 60 becomes (120.006, 80.1234), which reads back as 60. A
    // bound must stay below 10000, or it spills into the whole part of x.
    return {roundHalfUp(point.x) + bound / boundScale, roundHalfUp(point.y) + boundMarker};
}

double LevelGeometry::getEncodedBounds(Vec2 point) {
    // The marker in y tells a corner with a bound from one without, whose x fraction would mean
    // nothing.
    if (roundHalfUp(fraction(point.y) * boundScale) != roundHalfUp(boundMarker * boundScale))
        return -1;
    return roundHalfUp(fraction(point.x) * boundScale);
}

void LevelGeometry::unionTerrain(std::span<const TerrainPiece> terrain) {
    for (const TerrainPiece& piece : terrain) {
        if (piece.round) {
            // The rectangle's x and y hold the centre, not a corner, and the half-extents are
            // doubled to full sizes; isInsideLevelPoly counts on both.
            circles.push_back({piece.pos.x, piece.pos.y, piece.width * 2, piece.height * 2});
            continue;
        }
        const double w = piece.width, h = piece.height;
        const double cs = std::cos(piece.rotation), sn = std::sin(piece.rotation);
        const double bound = std::min(w, h);
        Contour outline;
        // The order of the corners fixes the winding. Reversed, the signed area would change sign,
        // the check below would reject ordinary boxes, and generateIsland would take convex
        // corners for hollow ones.
        for (const Vec2 offset : {Vec2{w, -h}, Vec2{w, h}, Vec2{-w, h}, Vec2{-w, -h}}) {
            const Vec2 corner{cs * offset.x - sn * offset.y, sn * offset.x + cs * offset.y};
            outline.push_back(encodeBounds(piece.pos + corner, bound));
        }
        // A box that snaps to no area, or whose numbers are not numbers, would only ever give the engine a
        // sliver it refuses; it is no terrain.
        if (!std::all_of(outline.begin(), outline.end(), [](Vec2 p) { return finite(p); }) ||
            platform::physics::signedArea(outline) <= 0)
            continue;
        unionPoly(std::move(outline));
    }
    for (Contour& outline : polys)
        outline = tidyPoly(outline);
}

void LevelGeometry::unionPoly(Contour outline) {
    // An overlapping poly is absorbed and erased without advancing i, because the next one slides
    // into its place. The grown outline is then tested against the rest, so a box that bridges two
    // islands leaves a single one.
    for (std::size_t i = 0; i < polys.size();) {
        if (PolygonClipper::intersect({polys[i]}, {outline}).empty()) {
            ++i;
            continue;
        }
        // Only the outer boundary is kept: an enclosed pocket is filled in, so a cave needs a mouth.
        const auto merged = PolygonClipper::unite({polys[i]}, {outline});
        if (merged.outerCount > 0)
            outline = merged.contours.front();
        polys.erase(polys.begin() + static_cast<std::ptrdiff_t>(i));
    }
    polys.push_back(std::move(outline));
}

Contour LevelGeometry::tidyPoly(const Contour& outline) {
    const std::size_t n = outline.size();
    Contour working = outline;
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < n; ++i) {
        Vec2& p = working[i];
        Vec2& q = working[(i + 1) % n];
        // The limit is 50 pixels: a successor 40 away (1600) drops this vertex, one 60 away (3600)
        // keeps it.
        if (squared(q - p) > CULL_CIRCLE_DIST) {
            kept.push_back(i);
            continue;
        }
        // The survivor takes the tighter bound, so 60 and 25 leave 25. The last pass may rewrite
        // vertex 0, which still counts because the kept corners are read from working afterwards.
        q = encodeBounds(q, std::min(getEncodedBounds(q), getEncodedBounds(p)));
    }
    // With every edge short nothing would remain, so a small shape is returned untouched.
    if (kept.empty())
        return outline;
    Contour tidied;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Vec2 prev = working[kept[(k + kept.size() - 1) % kept.size()]];
        const Vec2 next = working[kept[(k + 1) % kept.size()]];
        const Vec2 p = working[kept[k]];
        // Drops corners nearly in line with their kept neighbours. With only two corners kept,
        // prev and next coincide, the product is 0 and the result is empty, which generateIsland
        // turns into an empty island.
        if (std::abs(cross(next - prev, p - prev)) > 0.1)
            tidied.push_back(p);
    }
    return tidied;
}

Island LevelGeometry::generateIsland(const Contour& outline, double roundness) {
    Island island;
    const std::size_t n = outline.size();
    if (n < 3)
        return island;
    // A provisional start: the last corner's tangent point is not known yet, so the first
    // straight's start is corrected after the loop.
    Vec2 chainEnd = outline[n - 1];
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 p = outline[i];
        const Vec2 u = outline[(i + n - 1) % n] - p;
        const Vec2 w = outline[(i + 1) % n] - p;
        // Half the shorter edge is the most a corner may use, so that neighbouring arcs never
        // overlap on their shared edge.
        const double d = std::min(u.length(), w.length()) / 2;
        const Vec2 bisector = unit(unit(u) + unit(w));
        // The signed half angle of the corner. For corner (100, 100) of a box with half-extents
        // 100, u points up and w left, so t is -45 degrees and the corner is convex. The radius is
        // tan 45 * 100 = 100, the bound allows it, and at roundness 1 the centre falls on (0, 0):
        // the square becomes a circle.
        const double t = std::atan2(bisector.y, bisector.x) - std::atan2(u.y, u.x);
        const bool convex = std::sin(t) < 0;

        double radius = std::abs(std::tan(t) * d);
        const double bound = getEncodedBounds(p);
        // A corner the clipper made knows no box, so nothing caps it; capping it at "no bound" would turn its arc
        // inside out, and the island would collide but could not be drawn.
        if (convex && bound >= 0)
            radius = std::min(radius, bound);
        radius *= roundness;
        Vec2 centre = p + bisector * (radius / std::abs(std::sin(t)));
        // An edge that runs straight on has no corner to round.
        if (!std::isfinite(radius) || !finite(centre)) {
            radius = 0;
            centre = p;
        }

        const Vec2 tangent1 = p + unit(u) * d;
        const Vec2 tangent2 = p + unit(w) * d;
        if ((tangent1 - chainEnd).length() > shortestSegment)
            island.addSegment(LineSegment(chainEnd, tangent1));
        if ((tangent2 - tangent1).length() > shortestSegment) {
            LineSegment arc(tangent1, tangent2, radius, centre, convex, p);
            const auto& s = island.segments;
            arc.isDuplicate = s.size() == 1   ? arc.compare(s.back())
                              : s.size() >= 2 ? arc.compare(s.back()) && arc.compare(s[s.size() - 2])
                                              : false;
            island.addSegment(arc);
        }
        chainEnd = tangent2;
    }
    if (island.segments.empty())
        return island;
    // Closes the chain. On a square the first straight shrinks to nothing here, because the arcs
    // meet at mid-edge, and is then removed.
    island.segments.front().startPoint() = island.segments.back().endPoint();
    if (island.segments.size() > 1 && island.segments.front().length() < shortestSegment)
        island.removeSegment(0);
    return island;
}

void LevelGeometry::processPolys() {
    for (const Contour& poly : polys) {
        Island island = generateIsland(poly, _circleWidthModifier);
        points.push_back(island.toPoints(CIRCLE_SEGMENTS));

        Island culled;
        for (const LineSegment& segment : island.segments)
            if (squared(segment.endPoint() - segment.startPoint()) > 1)
                culled.addSegment(segment);
        // The engine aborts on triangles too flat to see, so they never leave here.
        auto triangulate = [&culled](int howRound) -> Triangles {
            auto triangles = Triangulate::process(culled.toPoints(howRound));
            if (!triangles)
                return std::nullopt;
            auto kept = Triangulate::withoutSlivers(*triangles);
            if (kept.empty())
                return std::nullopt;
            return kept;
        };
        roughTriangles.push_back(triangulate(-1));
        fineTriangles.push_back(Config::TERRAIN_GRAPHICS_HUG_MESH ? triangulate(-1) : triangulate(CIRCLE_SEGMENTS));
        collisionPolys.push_back(points.back());
        // Moved last, since the tracing and culling above still read it.
        islands.push_back(std::move(island));
    }
}

bool LevelGeometry::isInsideLevelPoly(Vec2 start, Vec2 end) const {
    for (const Contour& poly : collisionPolys) {
        int crossings = 0;
        for (std::size_t i = 0; i < poly.size(); ++i)
            if (segmentsCross(start, end, poly[i], poly[(i + 1) % poly.size()]))
                ++crossings;
        // A segment that merely starts or ends inside an island crosses its outline once, which is
        // not enough here.
        if (crossings >= 2)
            return true;
    }
    for (const platform::Rect& circle : circles) {
        const Vec2 centre{circle.x, circle.y};
        const double radius = circle.width / 2;
        const bool startIn = (start - centre).length() < radius, endIn = (end - centre).length() < radius;
        if (startIn != endIn)
            return true;
        // Both ends inside a circle means the rim is not crossed, so this circle does not count.
        if (startIn)
            continue;
        const Vec2 along = end - start;
        const double len2 = squared(along);
        // Finds the point of the segment nearest to the centre as a share of its length, held
        // between the ends. From (0, 0) to (100, 0) with the centre at (50, 20), the share is 0.5
        // and the distance 20, a hit for radius 30. A segment of no length uses its start.
        const double at =
            len2 == 0 ? 0
                      : std::clamp(((centre.x - start.x) * along.x + (centre.y - start.y) * along.y) / len2, 0.0, 1.0);
        if ((start + along * at - centre).length() < radius)
            return true;
    }
    return false;
}
