/*
 * Checks the flat list of pieces gathered from a clip tree: the scale each piece is rasterized at
 * and the colour it inherits.
 */
#include "platform/clips/ClipDrawList.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace platform::clips;
using clips_test::fixtures;

TEST(ClipDrawList, ArtSettlesAtItsExactScaleOnceItStopsChanging) {
    auto badge = fixtures().create("Badge");
    const double step = std::sqrt(2.0);
    const struct {
        // The order of frames matters, since the choice depends on the one before. A new scale of
        // 1.3 is drawn at the step of 1.414; shown again unchanged, it is drawn at 1.3 exactly.
        double shownAt, drawnAt;
    } frames[] = {{1.3, step}, {1.3, 1.3}, {1.35, step}, {1.4, step}, {1.4, 1.4}, {1.3, step}, {1, 1}};
    for (const auto& [shownAt, drawnAt] : frames) {
        const auto items = ClipDrawList::collect(*badge, Matrix::scaling(shownAt, shownAt));
        ASSERT_EQ(items.size(), 1u);
        EXPECT_NEAR(items[0].raster->scale, drawnAt, 1e-3) << shownAt;
        // However it was drawn, the piece lands where the art is: its centre on the origin.
        EXPECT_NEAR(items[0].transform.apply({items[0].raster->bitmap.width() / 2.0, 0}).x, 0,
                    shownAt / items[0].raster->scale);
    }
}

TEST(ClipDrawList, AlphaMultipliesDownTheTreeAndHiddenArtIsSkipped) {
    auto holder = create<Clip>();
    auto panel = fixtures().create("Panel");
    holder->addChild(panel);
    const std::size_t all = ClipDrawList::collect(*holder, Matrix{}).size();
    panel->childByName("bg")->setVisible(false);
    panel->childAt(1)->setAlpha(0);
    // The hidden background and the child with alpha 0 each drop one piece.
    EXPECT_EQ(ClipDrawList::collect(*holder, Matrix{}).size(), all - 2);
    ColorTransform half;
    half.multiplier.a = 0.5f;
    panel->setColorTransform(half);
    panel->childAt(2)->setAlpha(0.5);
    // With the first two children gone, item 0 belongs to child 2: 0.5 from the panel times its
    // own 0.5. Collected as the root below, the panel leaves its share out.
    EXPECT_FLOAT_EQ(ClipDrawList::collect(*holder, Matrix{})[0].color.multiplier.a, 0.25f);
    EXPECT_FLOAT_EQ(ClipDrawList::collect(*panel, Matrix{})[0].color.multiplier.a, 0.5f)
        << "a flattened clip's own colour is not applied";
}
