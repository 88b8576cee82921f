/*
 * Pins down the arithmetic of matrices and colour transforms with small numbers that can be worked
 * by hand, including the order in which a product applies its two sides.
 */
#include "platform/base/Geometry.h"

#include "platform/base/Color.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::ColorTransform;
using platform::Matrix;
using platform::Vec2;

TEST(Matrix, ComposesInnerFirstAndInverts) {
    const Matrix placed = Matrix::translation(10, 0) * Matrix::scaling(2, 3);
    // The right-hand side acts first: (1, 1) scales to (2, 3), then moves to (12, 3). The other
    // order would give (22, 3).
    EXPECT_EQ(placed.apply({1, 1}), (Vec2{12, 3}));
    const Vec2 back = placed.inverted().apply({12, 3});
    EXPECT_DOUBLE_EQ(back.x, 1);
    EXPECT_DOUBLE_EQ(back.y, 1);
    // A scale of 0 cannot be undone, so the inverse falls back to the default matrix.
    EXPECT_EQ(Matrix::scaling(0, 1).inverted(), Matrix{});
}

TEST(Matrix, BoundsOfARectangleHoldAllFourCornersTurnedOrMirrored) {
    const platform::Rect box{0, 0, 40, 20};
    EXPECT_EQ(Matrix::translation(5, 7).boundsOf(box), (platform::Rect{5, 7, 40, 20}));
    EXPECT_EQ(Matrix::scaling(-1, 2).boundsOf(box), (platform::Rect{-40, 0, 40, 40}));
    // A quarter turn lays the box on its side, reaching up from the origin: two corners alone would not show it.
    const platform::Rect turned = Matrix::rotation(std::acos(-1.0) / 2).boundsOf(box);
    EXPECT_NEAR(turned.x, -20, 1e-9);
    EXPECT_NEAR(turned.y, 0, 1e-9);
    EXPECT_NEAR(turned.width, 20, 1e-9);
    EXPECT_NEAR(turned.height, 40, 1e-9);
}

TEST(ColorTransform, ConcatenatesMultipliersAndScalesInnerOffsets) {
    const ColorTransform outer{{0.5f, 1, 1, 1}, {0.25f, 0, 0, 0}};
    const ColorTransform inner{{0.5f, 1, 1, 0.5f}, {0.5f, 0, 0, 0}};
    const auto both = outer * inner;
    EXPECT_FLOAT_EQ(both.multiplier.r, 0.25f);
    // The outer multiplier scales the inner offset before the outer offset is added: 0.5 * 0.5 +
    // 0.25 = 0.5.
    EXPECT_FLOAT_EQ(both.offset.r, 0.5f);
    EXPECT_FLOAT_EQ(both.multiplier.a, 0.5f);
}
