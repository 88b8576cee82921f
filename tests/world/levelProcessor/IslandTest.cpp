/*
 * Checks the steps that turn an island's outline into triangles, from single segments upward. Line
 * segments trace themselves into points, an Island strings its segments' points into one closed
 * outline, and Triangulate cuts an outline into triangles and can drop the flattest. The inputs
 * are small shapes whose point counts and areas can be worked out by hand.
 */
#include "world/levelProcessor/Island.h"

#include "world/levelProcessor/Triangulate.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Vec2;

namespace {

constexpr double pi = 3.14159265358979323846;

/// A quarter arc of the given chord round a corner at the origin, as the island builder makes it at roundness 1.
LineSegment quarterArc(double chord) {
    // A quarter circle's chord is its radius times the square root of 2, so chord 100 gives a
    // radius near 70.7. The centre (r, r) lies exactly r from both ends.
    const double r = chord / std::sqrt(2.0);
    return LineSegment({r, 0}, {0, r}, r, Vec2{r, r}, true, Vec2{0, 0});
}

} // namespace

TEST(LineSegment, AutomaticPointCountFollowsTheArcsSizeAndBend) {
    const struct {
        double chord;
        std::size_t points;
    } cases[] = {{20, 2}, {45, 2}, {80, 3}, {180, 4}, {320, 5}};
    for (const auto& [chord, points] : cases)
        EXPECT_EQ(quarterArc(chord).traceLine().size(), points) << chord;

    // Nearly a half turn: the bend's sine is small, so the chord alone is drawn.
    const double half = 100, bend = 170 * pi / 180;
    // Half the chord is r * sin(bend / 2), so r is about 100.4 and the centre sits about 8.7 off
    // the chord.
    const double r = half / std::sin(bend / 2);
    const LineSegment wide({-half, 0}, {half, 0}, r, Vec2{0, r * std::cos(bend / 2)});
    EXPECT_EQ(wide.traceLine().size(), 2u);
}

TEST(LineSegment, GivenCountsTraceEndsAndInnerPointsOnTheCircle) {
    const LineSegment straight({0, 0}, {100, 0});
    EXPECT_EQ(straight.traceLine(5).size(), 2u);
    const LineSegment arc = quarterArc(100);
    // Counts below two still give both ends.
    for (int count : {0, 1, 2})
        EXPECT_EQ(arc.traceLine(count).size(), 2u) << count;
    const auto three = arc.traceLine(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three.front(), arc.startPoint());
    EXPECT_EQ(three.back(), arc.endPoint());
    EXPECT_NEAR((three[1] - *arc.arcCentre()).length(), arc.arcRadius(), 1e-9);
    // The inner point lies between the ends, on the corner's side of the centre.
    EXPECT_LT(three[1].x, arc.arcCentre()->x);
    EXPECT_LT(three[1].y, arc.arcCentre()->y);
    EXPECT_FALSE(straight.compare(arc));
}

TEST(Island, PointsCloseTheChainWithoutRepeatingCorners) {
    Island square;
    const Vec2 corners[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The last segment runs back to corner 0. That closing point must not be listed again, so four
    // sides give four points.
    for (int i = 0; i < 4; ++i)
        square.addSegment(LineSegment(corners[i], corners[(i + 1) % 4]));
    const auto points = square.toPoints();
    ASSERT_EQ(points.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(points[static_cast<std::size_t>(i)], corners[i]);
    EXPECT_TRUE(Island().toPoints().empty());
}

TEST(Triangulate, CutsSimpleOutlinesEitherWayRoundIntoPositiveTriangles) {
    // The second outline is the first one reversed, so their signed areas have opposite signs;
    // hence the std::abs in the final comparison.
    const std::vector<std::vector<Vec2>> outlines = {
        {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
        {{0, 100}, {100, 100}, {100, 0}, {0, 0}},
        {{0, 0}, {200, 0}, {200, 200}, {100, 60}, {0, 200}}, // a notch: one reflex corner
    };
    for (const auto& outline : outlines) {
        const auto triangles = Triangulate::process(outline);
        ASSERT_TRUE(triangles) << outline.size();
        // An outline of n corners gives n - 2 triangles of three points each: 6 points for a
        // square, 9 for the notched shape.
        ASSERT_EQ(triangles->size(), 3 * (outline.size() - 2));
        double covered = 0;
        for (std::size_t i = 0; i < triangles->size(); i += 3) {
            const double area = Triangulate::area({(*triangles)[i], (*triangles)[i + 1], (*triangles)[i + 2]});
            EXPECT_GT(area, 0);
            // Positive pieces that add up to the outline's area can't spill into the notch
            // unnoticed: 200 * 200 less 14000 leaves 26000.
            covered += area;
        }
        EXPECT_DOUBLE_EQ(covered, std::abs(Triangulate::area(outline)));
    }
}

TEST(Triangulate, RefusesTooFewOrCollinearPoints) {
    EXPECT_FALSE(Triangulate::process({{0, 0}, {1, 1}}));
    EXPECT_FALSE(Triangulate::process({{0, 0}, {50, 0}, {100, 0}}));
}

TEST(Triangulate, SliversAreLeftOutByHeight) {
    // Both triangles stand on a base of 100 and differ in height alone: 0.1 is dropped and 0.2 is
    // kept.
    const std::vector<Vec2> triangles = {{0, 0}, {100, 0}, {50, 0.1}, {0, 0}, {100, 0}, {50, 0.2}};
    const auto kept = Triangulate::withoutSlivers(triangles);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2], (Vec2{50, 0.2}));
}
