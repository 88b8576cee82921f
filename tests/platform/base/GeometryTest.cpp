#include "platform/base/Geometry.h"

#include "platform/base/Color.h"

#include <gtest/gtest.h>

using platform::ColorTransform;
using platform::Matrix;
using platform::Vec2;

TEST(Matrix, ComposesInnerFirstAndInverts) {
    const Matrix placed = Matrix::translation(10, 0) * Matrix::scaling(2, 3);
    EXPECT_EQ(placed.apply({1, 1}), (Vec2{12, 3}));
    const Vec2 back = placed.inverted().apply({12, 3});
    EXPECT_DOUBLE_EQ(back.x, 1);
    EXPECT_DOUBLE_EQ(back.y, 1);
    EXPECT_EQ(Matrix::scaling(0, 1).inverted(), Matrix{});
}

TEST(ColorTransform, ConcatenatesMultipliersAndScalesInnerOffsets) {
    const ColorTransform outer{{0.5f, 1, 1, 1}, {0.25f, 0, 0, 0}};
    const ColorTransform inner{{0.5f, 1, 1, 0.5f}, {0.5f, 0, 0, 0}};
    const auto both = outer * inner;
    EXPECT_FLOAT_EQ(both.multiplier.r, 0.25f);
    EXPECT_FLOAT_EQ(both.offset.r, 0.5f);
    EXPECT_FLOAT_EQ(both.multiplier.a, 0.5f);
}
