/*
 * These tests run unions and intersections of axis-aligned boxes through the clipper and check the
 * result by its vertices, its signed areas and the order of its contours. Outer contours have
 * positive area and holes negative, with outerCount marking where the outers stop.
 */
#include "platform/physics/PolygonClipper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::physics {
namespace {

// With y downward the indices mean 0 top right, 1 bottom right, 2 bottom left and 3 top left; the
// tests below pick corners by these numbers, so the order must stay.
Contour box(double left, double top, double right, double bottom) {
    // Positive signed area: clockwise on the screen.
    return {{right, top}, {right, bottom}, {left, bottom}, {left, top}};
}

bool contains(const Contour& contour, Vec2 p) {
    return std::find(contour.begin(), contour.end(), p) != contour.end();
}

TEST(PolygonClipper, UnionKeepsInputVerticesBitForBit) {
    // Fractions that a scale of 10,000 cannot hold exactly.
    const Contour a = box(0.123456789, 0.987654321, 10.000011, 5.0000049);
    const Contour b = box(7.3333333, 2.1111111, 15.55555, 9.99999);
    const ClippedPolygon united = PolygonClipper::unite({a}, {b});
    ASSERT_EQ(united.outerCount, 1u);
    ASSERT_EQ(united.contours.size(), 1u);
    const Contour& outline = united.contours.front();
    EXPECT_EQ(outline.size(), 8u);
    EXPECT_GT(signedArea(outline), 0);
    // a[1] lies inside b and b[3] inside a, so both vanish from the outline. The six corners left
    // and the two points where the edges cross make the eight vertices.
    for (const Vec2& corner : {a[0], a[2], a[3], b[0], b[1], b[2]})
        EXPECT_TRUE(contains(outline, corner)) << corner.x << ", " << corner.y;
    // Starts at its least vertex.
    EXPECT_EQ(outline.front(), a[3]);
    EXPECT_EQ(outline.front(), *std::min_element(outline.begin(), outline.end(), [](Vec2 p, Vec2 q) {
                  return p.x < q.x || (p.x == q.x && p.y < q.y);
              }));
}

TEST(PolygonClipper, IntersectionIsEmptyForBoxesThatOnlyTouch) {
    const struct {
        Contour b;
        bool empty;
    } cases[] = {
        {box(10, 0, 20, 10), true},  // shares an edge
        {box(10, 10, 20, 20), true}, // shares a corner
        {box(30, 0, 40, 10), true},  // apart
        {box(5, 5, 15, 15), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PolygonClipper::intersect({box(0, 0, 10, 10)}, {c.b}).empty(), c.empty) << c.b[0].x;
    // The boxes share the square from 5 to 10 on both axes, hence 5 * 5 = 25.
    const ClippedPolygon overlap = PolygonClipper::intersect({box(0, 0, 10, 10)}, {box(5, 5, 15, 15)});
    EXPECT_DOUBLE_EQ(signedArea(overlap.contours.front()), 25);
}

TEST(PolygonClipper, OutersComeFirstLargestFirstAndHolesAfter) {
    // A frame of four boxes around an empty middle, and a small island apart.
    const std::vector<Contour> frame = {box(0, 0, 30, 10), box(0, 20, 30, 30), box(0, 0, 10, 30), box(20, 0, 30, 30)};
    // The frame covers 30 by 30 with a 10 by 10 gap in its middle. Outers are therefore 900 and 4,
    // and the gap follows at index 2 as -100.
    const ClippedPolygon united = PolygonClipper::unite(frame, {box(50, 0, 52, 2)});
    ASSERT_EQ(united.contours.size(), 3u);
    EXPECT_EQ(united.outerCount, 2u);
    EXPECT_DOUBLE_EQ(signedArea(united.contours[0]), 900);
    EXPECT_DOUBLE_EQ(signedArea(united.contours[1]), 4);
    EXPECT_DOUBLE_EQ(signedArea(united.contours[2]), -100);
}

} // namespace
} // namespace platform::physics
