/*
 * Pins the results of the Utils helpers with worked cases: angles, vectors, clamping, index
 * wrapping, intersections, tick formatting, and lastly distances and positions against physics
 * bodies. Tests that try many inputs keep them in a local table and print the failing input. The
 * body tests each build a World of their own, so no state passes between tests.
 */
#include "core/utils/Utils.h"

#include "platform/physics/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double PI = Utils::PI;
using platform::Vec2;

// The slack of 1e-4 lets expected values be written to four decimals, such as 0.7071.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
}
} // namespace

TEST(Utils, AnglesWrapIntoTheHalfOpenTurn) {
    // The range is (-PI, PI]: -PI itself comes back as PI, and -3 * PI / 2 gains a full turn to
    // become PI / 2.
    const struct { double angle, wrapped; } cases[] = {{PI, PI}, {-PI, PI}, {3 * PI, PI}, {-3 * PI / 2, PI / 2}};
    for (const auto& [angle, wrapped] : cases)
        EXPECT_NEAR(Utils::truncateAngle(angle), wrapped, 1e-12) << angle;
    // The two angles lie either side of zero, so the short way round is 0.2, not the 2 * PI - 0.2
    // of a plain subtraction.
    EXPECT_NEAR(Utils::differenceBetweenAngles(0.1, 2 * PI - 0.1), 0.2, 1e-12);
    EXPECT_EQ(Utils::differenceBetweenAngles(1.3, 1.3), 0);
    // 4.71 is above PI, so this result is not wrapped as truncateAngle's is.
    EXPECT_NEAR(Utils::angleBetween({0, 1}, {-1, -0.0001}), 4.71, 0.01);
    EXPECT_EQ(Utils::angleOfVector({0, 0}), 0);
    EXPECT_TRUE(std::isnan(Utils::truncateAngle(std::nan(""))));
}

TEST(Utils, QuarterTurnsRoundAtTheirBounds) {
    // The bound between 0 and PI / 2 is PI / 4, about 0.785, so 0.7 goes down and 0.8 up. Rounding
    // 6.0 gives 2 * PI, which is not folded back to 0.
    const struct {
        double angle;
        bool constrain;
        double rounded;
    } cases[] = {{0.7, true, 0}, {0.8, true, PI / 2}, {6.0, true, 2 * PI}, {-0.8, false, -PI / 2}, {3.0, true, PI}};
    for (const auto& [angle, constrain, rounded] : cases)
        EXPECT_NEAR(Utils::roundAngle(angle, constrain), rounded, 1e-12) << angle;
    // NaN has no nearest quarter turn and throws here, whereas truncateAngle passes it through.
    EXPECT_THROW(Utils::roundAngle(std::nan("")), std::domain_error);
}

TEST(Utils, VectorDifferenceRunsFromSameToOpposite) {
    EXPECT_EQ(Utils::differenceBetweenVecs({1, 0}, {2, 0}), 0);
    // Only direction counts: a right angle is halfway from same (0) to opposite (1), whatever the
    // lengths.
    EXPECT_NEAR(Utils::differenceBetweenVecs({1, 0}, {0, 3}), 0.5, 1e-12);
    EXPECT_EQ(Utils::differenceBetweenVecs({1, 0}, {-1, 0}), 1);
    EXPECT_TRUE(std::isnan(Utils::differenceBetweenVecs({0, 0}, {1, 0})));
}

TEST(Utils, ClampTestsTheMaximumFirst) {
    // The limits are crossed on purpose: 5 is above the maximum 0, so 0 is returned before the
    // minimum is looked at. Testing the minimum first would give 10.
    EXPECT_EQ(Utils::minMax(5, 10, 0), 0);
    EXPECT_EQ(Utils::minMax(-1, 0, 1), 0);
    EXPECT_TRUE(std::isnan(Utils::minMax(std::nan(""), 0, 1)));
    // Negative indices count back from the end, over several lengths if need be: -11 + 3 * 5 = 4,
    // where C++'s % alone gives -1.
    const struct { int index, length, wrapped; } wraps[] = {{-1, 5, 4}, {5, 5, 0}, {-11, 5, 4}, {13, 5, 3}};
    for (const auto& [index, length, wrapped] : wraps)
        EXPECT_EQ(Utils::wrapIndexI(index, length), wrapped) << index;
    const std::vector<Vec2> outline{{0, 0}, {1, 0}, {1, 1}};
    EXPECT_EQ(Utils::wrapIndexP(outline, -1), (Vec2{1, 1}));
    EXPECT_EQ(Utils::wrapIndexA(std::vector<int>{7, 8}, 3), 8);
}

TEST(Utils, SegmentsAgainstACircle) {
    // No radius is passed, and the expected points show that it is then 1.
    const auto through = Utils::lineIntersectCircle({-2, 0}, {2, 0}, {0, 0});
    ASSERT_TRUE(through.enter && through.exit);
    expectNear(*through.enter, {-1, 0});
    expectNear(*through.exit, {1, 0});
    EXPECT_TRUE(through.intersects);
    EXPECT_FALSE(through.tangent || through.inside);
    // Both ends lie within the circle, so the outline is never crossed: inside is set and
    // intersects is not.
    const auto inside = Utils::lineIntersectCircle({-0.5, 0}, {0.5, 0}, {0, 0});
    EXPECT_TRUE(inside.inside);
    EXPECT_FALSE(inside.intersects);
    const auto touching = Utils::lineIntersectCircle({-2, 1}, {2, 1}, {0, 0});
    EXPECT_FALSE(touching.inside || touching.intersects || touching.enter || touching.exit);
}

TEST(Utils, CornersSegmentsAndClosestPoints) {
    expectNear(Utils::bisect({1, 0}, {0, 1}, {0, 0}), {0.7071, 0.7071});
    expectNear(Utils::bisect({1, 0}, {0, 1}, {0, 0}, 1, true), {-0.7071, -0.7071});
    // Opposite directions cancel out, and the result is the zero vector rather than NaN.
    expectNear(Utils::bisect({1, 0}, {-1, 0}, {0, 0}), {0, 0});
    const auto crossing = Utils::lineIntersectLine({0, 0}, {2, 0}, {1, -1}, {1, 1});
    ASSERT_TRUE(crossing);
    expectNear(*crossing, {1, 0});
    // The first segment ends exactly on the second, at (1, 0), and that does not count as a
    // crossing.
    EXPECT_FALSE(Utils::lineIntersectLine({0, 0}, {1, 0}, {1, -1}, {1, 1}));
    EXPECT_FALSE(Utils::lineIntersectLine({0, 0}, {1, 0}, {0, 1}, {1, 1}, false));
    expectNear(Utils::closestPointOnLine({5, 5}, {0, 0}, {0, 0}), {1, 1});
}

TEST(Utils, DurationsReadAsHoursMinutesAndSeconds) {
    // There are 30 ticks to a second: 1845 / 30 = 61.5, or 1 min 1.5 sec. The unit is picked
    // before rounding, so 1799 ticks, 59.97 seconds, read as 60.0 seconds and not as a minute.
    const struct {
        int ticks;
        const char* text;
    } cases[] = {{0, "Unfinished"},
                 {30, "1.0 seconds"},
                 {45, "1.5 seconds"},
                 {1845, "1 min 1.5 sec"},
                 {1800, "1 min 0.0 sec"},
                 {1799, "60.0 seconds"},
                 {30 * 3600, "1 hr 0.0 seconds"}};
    for (const auto& [ticks, text] : cases)
        EXPECT_EQ(Utils::formatTicksToTime(ticks), text) << ticks;
}

namespace {
using namespace platform::physics;
} // namespace

TEST(Utils, APositionIsPushedOntoTheNearestEdgeOfATurnedBox) {
    World world;
    // A 2 x 1 box at (10, 0) turned a quarter: its long sides run along y at x = 9.5 and x = 10.5.
    auto box = world.createBody({.position = {10, 0}, .angle = PI / 2});
    box->createFixture({.shape = BoxShape{1, 0.5}});
    // This point is 0.3 from the side at x = 10.5 and 0.7 from the next nearest edges. The two
    // points after it start outside the box and are brought back onto its outline.
    expectNear(*Utils::vecOutOfPoly(*box, {10.2, 0.3}), {10.5, 0.3});
    expectNear(*Utils::vecOutOfPoly(*box, {9, -0.2}), {9.5, -0.2});
    expectNear(*Utils::vecOutOfPoly(*box, {10.1, 1.3}), {10.1, 1});

    auto ball = world.createBody({});
    ball->createFixture({.shape = CircleShape{1}});
    // A circle has no edges to push onto, and a body without fixtures has no shape, so both give
    // no value.
    EXPECT_FALSE(Utils::vecOutOfPoly(*ball, {0, 0}));
    EXPECT_FALSE(Utils::vecOutOfPoly(*world.createBody({}), {0, 0}));
}

TEST(Utils, BodiesAreMeasuredBetweenTheirOutlinesRadiiCounted) {
    World world;
    auto box = world.createBody({.position = {0, 0}});
    box->createFixture({.shape = BoxShape{1, 1}});
    auto ball = world.createBody({.position = {4, 0.5}});
    ball->createFixture({.shape = CircleShape{0.5}});
    auto apart = Utils::distBetweenBodies(*box, *ball);
    ASSERT_TRUE(apart);
    // The box ends at x = 1 and the ball starts at 4 - 0.5 = 3.5, which leaves 2.5.
    EXPECT_NEAR(apart->distance, 2.5, 1e-9);
    expectNear(apart->pointA, {1, 0.5});
    expectNear(apart->pointB, {3.5, 0.5});
    // The ball's circle seen from the other side: the points swap with the bodies.
    auto back = Utils::distBetweenBodies(*ball, *box);
    EXPECT_NEAR(back->distance, 2.5, 1e-9);
    expectNear(back->pointA, {3.5, 0.5});

    // A corner against a corner, then an overlap.
    auto tilted = world.createBody({.position = {3, 3}});
    tilted->createFixture({.shape = BoxShape{1, 1}});
    // The nearest corners are (1, 1) and (2, 2).
    EXPECT_NEAR(Utils::distBetweenBodies(*box, *tilted)->distance, std::sqrt(2.0), 1e-9);
    auto touching = world.createBody({.position = {1.2, 0}});
    touching->createFixture({.shape = CircleShape{0.5}});
    // The ball reaches back to x = 0.7, inside the box. An overlap measures 0, never a negative
    // depth, even when one body lies wholly within the other.
    EXPECT_EQ(Utils::distBetweenBodies(*box, *touching)->distance, 0);
    auto inside = world.createBody({.position = {0.2, 0.1}});
    inside->createFixture({.shape = BoxShape{0.1, 0.1}});
    EXPECT_EQ(Utils::distBetweenBodies(*box, *inside)->distance, 0);

    EXPECT_FALSE(Utils::distBetweenBodies(*box, *world.createBody({})));
}
