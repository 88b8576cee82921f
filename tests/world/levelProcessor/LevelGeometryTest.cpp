/*
 * Builds LevelGeometry from lists of boxes and circles and checks the terrain that comes out.
 * Boxes are merged into outlines (polys), their corners are rounded into islands, those are traced
 * into points, and the points are cut into rough and fine triangles; the lists run in parallel,
 * one entry per island. A corner also carries a bound, hidden in the fractions of its coordinates,
 * that limits how far it may be rounded. The later tests sweep over angles and odd sizes, where
 * rounding and triangulating are most likely to break.
 */
#include "world/levelProcessor/LevelGeometry.h"

#include "world/levelProcessor/Triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using platform::Vec2;

namespace {

constexpr double degrees = 3.14159265358979323846 / 180;

// Width and height are half sizes measured from the centre: box(0, 0, 100, 50) spans x from -100
// to 100 and y from -50 to 50. Degrees are turned into radians here, and the final false marks a
// box rather than a circle.
TerrainPiece box(double x, double y, double w, double h, double rotationDegrees = 0) {
    return {{x, y}, w, h, rotationDegrees * degrees, false};
}

// Areas are signed, so a triangle wound the wrong way lowers the sum instead of hiding in it.
// Writing the test as i + 2 < size keeps an empty list from wrapping round below zero.
double triangleArea(const std::vector<Vec2>& triangles) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        sum += Triangulate::area({triangles[i], triangles[i + 1], triangles[i + 2]});
    return sum;
}

/// Every island has both bodies and meshes, made of upright triangles no flatter than the engine accepts, that
/// together cover the island's drawn outline.
void expectDrawableAndSolid(const LevelGeometry& geometry, const std::string& what) {
    for (std::size_t i = 0; i < geometry.islands.size(); ++i) {
        // A failed ASSERT leaves this helper, not the test that called it. It has to come before
        // the lists are dereferenced below.
        ASSERT_TRUE(geometry.roughTriangles[i]) << what << " island " << i;
        ASSERT_TRUE(geometry.fineTriangles[i]) << what << " island " << i;
        for (const auto* list : {&*geometry.roughTriangles[i], &*geometry.fineTriangles[i]}) {
            for (std::size_t t = 0; t < list->size(); t += 3) {
                const Vec2 a = (*list)[t], b = (*list)[t + 1], c = (*list)[t + 2];
                EXPECT_GT(Triangulate::area({a, b, c}), 0) << what;
                EXPECT_GE(Triangulate::height(a, b, c), Triangulate::MIN_TRIANGLE_HEIGHT) << what;
            }
        }
        const double outline = Triangulate::area(geometry.points[i]);
        EXPECT_GT(outline, 0) << what;
        // The drawn mesh may differ from the outline by 1%, which leaves room for dropped slivers.
        // The rough triangles are checked for shape but not for covered area.
        EXPECT_NEAR(triangleArea(*geometry.fineTriangles[i]), outline, outline * 0.01) << what << " island " << i;
    }
}

} // namespace

TEST(LevelGeometry, OverlappingBoxesMergeIntoOneIsland) {
    // Merging needs a real overlap: boxes that meet along x = 100 or at the corner (100, 50) stay
    // apart. In the chain the first two boxes end at 60 and start at 240, and the last one, from
    // 30 to 270, joins them. The ring must stay at index 6, since it is picked by that index after
    // the loop.
    const struct {
        const char* what;
        std::vector<TerrainPiece> pieces;
        std::size_t islands;
    } cases[] = {
        {"nothing", {}, 0},
        {"overlapping", {box(0, 0, 100, 50), box(150, 30, 100, 50)}, 1},
        {"sharing an edge", {box(0, 0, 100, 50), box(200, 0, 100, 50)}, 2},
        {"touching at a corner", {box(0, 0, 100, 50), box(200, 100, 100, 50)}, 2},
        {"apart", {box(0, 0, 100, 50), box(400, 0, 100, 50)}, 2},
        {"a chain joined by its last box", {box(0, 0, 60, 60), box(300, 0, 60, 60), box(150, 0, 120, 40)}, 1},
        {"a ring round a pocket",
         {box(0, -150, 200, 50), box(0, 150, 200, 50), box(-150, 0, 50, 200), box(150, 0, 50, 200)},
         1},
    };
    for (const auto& [what, pieces, islands] : cases) {
        const LevelGeometry geometry(pieces, 1);
        EXPECT_EQ(geometry.islands.size(), islands) << what;
        EXPECT_EQ(geometry.polys.size(), islands) << what;
        EXPECT_EQ(geometry.points.size(), islands) << what;
        EXPECT_EQ(geometry.roughTriangles.size(), islands) << what;
        expectDrawableAndSolid(geometry, what);
    }

    // The pocket is filled in: the ring is one solid island whose body covers the middle.
    const LevelGeometry ring(cases[6].pieces, 1);
    const auto& body = *ring.roughTriangles[0];
    bool middleIsSolid = false;
    // The pocket spans -100 to 100 both ways, so its middle is the origin; one triangle holding
    // that point is enough.
    for (std::size_t t = 0; t < body.size(); t += 3)
        middleIsSolid |= Triangulate::insideTriangle(body[t].x, body[t].y, body[t + 1].x, body[t + 1].y, body[t + 2].x,
                                                     body[t + 2].y, 0, 0);
    EXPECT_TRUE(middleIsSolid);
}

TEST(LevelGeometry, BoxInsideAnotherLeavesTheOuterOutline) {
    const LevelGeometry alone(std::vector{box(0, 0, 200, 100)}, 1);
    const LevelGeometry nested(std::vector{box(0, 0, 200, 100), box(20, 10, 50, 40)}, 1);
    ASSERT_EQ(nested.polys.size(), 1u);
    // The same corners in the same turning order; the clipper only starts them elsewhere.
    auto outline = nested.polys[0];
    ASSERT_EQ(outline.size(), alone.polys[0].size());
    // Turns the list until it starts at the same corner as the outer box alone. If that corner
    // were not found, nothing would move and the comparison below would fail.
    std::rotate(outline.begin(), std::find(outline.begin(), outline.end(), alone.polys[0][0]), outline.end());
    EXPECT_EQ(outline, alone.polys[0]);
    // The bound is the outer box's smaller half size, 100; the inner box's 40 must not leak into
    // it.
    for (const Vec2 corner : nested.polys[0])
        EXPECT_EQ(LevelGeometry::getEncodedBounds(corner), 100);
}

TEST(LevelGeometry, CornersCarryTheirBoxsBoundThroughWholePixels) {
    // Coordinates are rounded to whole pixels with halves going up, so -8.5 becomes -8 and 3.2
    // becomes 3. The fraction then holds the bound, which is why floor() gives the pixel back.
    const Vec2 encoded = LevelGeometry::encodeBounds({-8.5, 3.2}, 45);
    EXPECT_EQ(std::floor(encoded.x), -8);
    EXPECT_EQ(std::floor(encoded.y), 3);
    EXPECT_EQ(LevelGeometry::getEncodedBounds(encoded), 45);
    // Plain fractions that encode no bound read as -1.
    EXPECT_EQ(LevelGeometry::getEncodedBounds({12.5, 7.25}), -1);
    // "No bound" written back reads as the largest bound, which caps nothing.
    EXPECT_EQ(LevelGeometry::getEncodedBounds(LevelGeometry::encodeBounds({0, 0}, -1)), 9999);

    const LevelGeometry geometry(std::vector{box(10.5, 0, 40, 60)}, 1);
    double least = 1e9, most = -1e9;
    for (const Vec2 corner : geometry.polys[0]) {
        least = std::min(least, std::floor(corner.x));
        most = std::max(most, std::floor(corner.x));
    }
    // The box runs from -29.5 to 50.5, and both halves round up, to -29 and 51.
    EXPECT_EQ(least, -29);
    EXPECT_EQ(most, 51);
}

TEST(LevelGeometry, TidyingDropsCloseAndStraightVertices) {
    // The corner 50 px before its successor goes; the bound of the dropped corner moves on with it.
    const platform::physics::Contour outline = {
        LevelGeometry::encodeBounds({0, 0}, 30),     LevelGeometry::encodeBounds({200, 0}, 40),
        LevelGeometry::encodeBounds({200, 100}, 20), LevelGeometry::encodeBounds({150, 100}, 40),
        LevelGeometry::encodeBounds({0, 100}, 40),
    };
    const auto tidied = LevelGeometry::tidyPoly(outline);
    ASSERT_EQ(tidied.size(), 4u);
    // With (200, 100) gone, the third corner is (150, 100). Its own bound was 40, but it now reads
    // the dropped corner's 20.
    EXPECT_EQ(std::floor(tidied[2].x), 150);
    EXPECT_EQ(LevelGeometry::getEncodedBounds(tidied[2]), 20);

    // A vertex in the middle of a straight edge goes as well.
    const platform::physics::Contour straight = {
        LevelGeometry::encodeBounds({0, 0}, 30),   LevelGeometry::encodeBounds({100, 0}, 30),
        LevelGeometry::encodeBounds({200, 0}, 30), LevelGeometry::encodeBounds({200, 100}, 30),
        LevelGeometry::encodeBounds({0, 100}, 30),
    };
    // The vertex (100, 0) lies on the line from (0, 0) to (200, 0), so five vertices become four.
    EXPECT_EQ(LevelGeometry::tidyPoly(straight).size(), 4u);
}

TEST(LevelGeometry, CornersRoundByTheirBoxAndTheWorldsRoundness) {
    const LevelGeometry round(std::vector{box(0, 0, 100, 30)}, 1);
    const LevelGeometry flat(std::vector{box(0, 0, 100, 30)}, 0);
    for (const auto* geometry : {&round, &flat}) {
        const Island& island = geometry->islands[0];
        const auto& first = island.segments.front();
        // The last segment must end where the first begins, or the outline would have a gap.
        EXPECT_EQ(first.startPoint(), island.segments.back().endPoint());
        for (const LineSegment& segment : island.segments) {
            // Segments without a replaced corner are the straight sides and have no rounding to
            // check.
            if (!segment.replacedPoint())
                continue;
            EXPECT_TRUE(segment.isConvex());
            // The box's smaller half size, 30, is its bound: the radius may reach 30 at roundness
            // 1 and must be 0 at roundness 0.
            EXPECT_LE(segment.arcRadius(), 30 * geometry->roundness());
        }
    }
    // Without roundness every corner is a chamfer, drawn as its two ends.
    for (const LineSegment& segment : flat.islands[0].segments)
        EXPECT_EQ(segment.traceLine(5).size(), 2u);
}

// A corner that the clipper makes where a rotated box crosses another carries no bound. Capping its radius at that
// missing bound turned the arc inside out, and such islands collided but could not be drawn.
TEST(LevelGeometry, CornersMadeAtCrossingsStayDrawable) {
    for (double roundness : {1.0, 0.9, 0.8}) {
        const LevelGeometry geometry(std::vector{box(0, 0, 200, 60), box(100, -40, 100, 100, 15)}, roundness);
        ASSERT_EQ(geometry.islands.size(), 1u);
        for (const Vec2 p : geometry.points[0])
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        // A radius below zero would mean that a missing bound, read as -1, had been used as a cap.
        for (const LineSegment& segment : geometry.islands[0].segments)
            EXPECT_GE(segment.arcRadius(), 0);
        expectDrawableAndSolid(geometry, "roundness " + std::to_string(roundness));
    }
}

TEST(LevelGeometry, RotatedPairsAllTriangulate) {
    // Goes through 18 angles, 3 sideways and 4 vertical offsets, 216 layouts in all. The third box
    // turns against the second, so edges cross at many different slopes. The message names the
    // angle and offsets of a failing layout.
    for (int angle = 0; angle < 90; angle += 5)
        for (double dx : {60.0, 100.0, 160.0})
            for (double dy : {-80.0, -40.0, 0.0, 40.0}) {
                const LevelGeometry geometry(std::vector{box(0, 0, 200, 60), box(dx, dy, 100, 100, angle),
                                                         box(dx + 220, dy + 50, 80, 50, -angle)},
                                             0.8);
                expectDrawableAndSolid(geometry,
                                       std::to_string(angle) + " " + std::to_string(dx) + " " + std::to_string(dy));
            }
}

TEST(LevelGeometry, ShapelessPiecesMakeNoTerrain) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In turn: no width, no height, too small, no position, no angle. The small one spans 599.8 to
    // 600.2, and both sides round to 600, which leaves no area.
    const std::vector<TerrainPiece> pieces = {box(0, 0, 0, 50), box(300, 0, 50, 0), box(600, 0, 0.2, 0.2),
                                              box(nan, 0, 50, 50), box(900, 0, 50, 50, nan)};
    const LevelGeometry geometry(pieces, 1);
    EXPECT_TRUE(geometry.islands.empty());

    // Circles stay out of the merging: this one lies wholly inside the box, yet it is kept as a
    // circle and the box still makes its own island. The half size 30 comes out as a full width of
    // 60.
    const LevelGeometry withCircle(std::vector{TerrainPiece{{40, 50}, 30, 30, 0, true}, box(40, 50, 100, 100)}, 1);
    ASSERT_EQ(withCircle.circles.size(), 1u);
    EXPECT_EQ(withCircle.circles[0], (platform::Rect{40, 50, 60, 60}));
    EXPECT_EQ(withCircle.islands.size(), 1u);
}
