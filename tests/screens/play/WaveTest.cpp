/*
 * Checks the wave by itself, with no arena: the tests step it with a given cannon position and
 * read back its place, its countdown and its blobs. Its crossing, the reach of its hold and its
 * look are tested apart. The look draws on the seeded random source, so reseeding right before a
 * wave is made must give the same wave again.
 */
#include "../../gui/UiFixture.h"
#include "platform/scene/Image.h"
#include "screens/cutScenes/CutSceneViews.h"
#include "world/WorldRandom.h"

#include <gtest/gtest.h>

// The wave of the second flight: 300 pixels, 60 frames between passes.
TEST(Wave, CrossesTheSceneAndComesBackOnlyWhileTheCannonIsShortOfTheFarSide) {
    gui_test::UiFixture ui;
    for (const double cannonX : {0.0, 1600.0}) {
        Wave wave(300, 60, 9);
        EXPECT_EQ(wave.position.x, 2500);
        // The wave moves 10 pixels an update: 2500 - 281 × 10 = -310, the first position beyond
        // -300.
        for (int update = 0; update < 281; ++update)
            wave.update(cannonX);
        EXPECT_EQ(wave.position.x, -310) << "past its own size beyond the left edge";
        EXPECT_EQ(wave.countdown(), 59) << "the countdown runs in the frame that sets it";
        for (int update = 0; update < 59; ++update)
            wave.update(cannonX);
        // Divides the two cases of this test, 0 and 1600. In the second the wave just keeps going,
        // 59 more steps from -310 to -900.
        if (cannonX < 1500) {
            EXPECT_EQ(wave.position.x, 2500) << "back on the right";
            EXPECT_EQ(wave.countdown(), -1);
        } else {
            EXPECT_EQ(wave.position.x, -900) << "a cannon near the far side is left alone";
        }
        EXPECT_EQ(wave.display()->x, wave.position.x) << "the drawing goes where the wave is";
    }
}

// The limit is 0.9 × 300 = 270, so 269 is inside and 271 is not. The offset (-200, 200) is under
// 270 on both axes but about 283 away, which shows that distance counts and not a box.
TEST(Wave, HoldsWhatIsWithinNineTenthsOfItsSize) {
    gui_test::UiFixture ui;
    Wave wave(300, 60, 9);
    const struct {
        platform::Vec2 offset;
        bool inside;
    } cases[] = {{{250, 0}, true}, {{0, -269}, true}, {{271, 0}, false}, {{-200, 200}, false}};
    for (const auto& [offset, inside] : cases)
        EXPECT_EQ(wave.isInside(wave.position + offset), inside) << offset.x << ", " << offset.y;
}

TEST(Wave, IsASwirlingBodyWithATrailingTailAndRepeatsFromTheSeed) {
    gui_test::UiFixture ui;
    WorldRandom::seeded().reseed(7);
    Wave wave(300, 60, 9);
    ASSERT_EQ(wave.body().size(), 50u);
    ASSERT_EQ(wave.tail().size(), 10u);
    for (const auto& blob : wave.body()) {
        EXPECT_GE(blob.display->pivotX, -150);
        EXPECT_LT(blob.display->pivotX, 150);
        EXPECT_EQ(blob.image->blendMode, platform::BlendMode::ADD);
    }
    double previousX = 0, previousY = -1000;
    for (const auto& blob : wave.tail()) {
        EXPECT_GT(blob.display->y, previousY) << "each smaller blob sits lower, on the tail's line";
        previousY = blob.display->y;
        EXPECT_GT(blob.display->x, previousX);
        previousX = blob.display->x;
    }
    WorldRandom::seeded().reseed(7);
    // The first body blob and the last tail blob are compared, so both ends of the wave must
    // repeat.
    Wave again(300, 60, 9);
    EXPECT_EQ(again.body().front().display->pivotY, wave.body().front().display->pivotY);
    EXPECT_EQ(again.tail().back().speed, wave.tail().back().speed);

    // A blob turns about the centre while its picture turns back, so it keeps its face.
    const auto& blob = wave.body().front();
    wave.update(0);
    EXPECT_NEAR(blob.display->rotation, blob.speed, 1e-12);
    EXPECT_NEAR(blob.image->rotation, -blob.speed, 1e-12);
}
