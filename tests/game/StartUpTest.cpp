#include "GameDriver.h"
#include "app/MarrowickSplash.h"
#include "screens/MenuManager.h"

#include <gtest/gtest.h>

namespace {
/// The colour of a pixel as (red, green, blue).
std::array<int, 3> rgb(const platform::Bitmap& bitmap, int x, int y) {
    const auto pixel = bitmap.at(x, y);
    return {int(pixel >> 24), int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF)};
}
} // namespace

TEST(StartUp, TheSplashShowsItsBarAndLetterboxesOnResize) {
    testing_support::GameDriver game;
    game.step(3);
    ASSERT_NE(MarrowickSplash::i(), nullptr);
    EXPECT_TRUE(game.findClip("loadingBar"));
    EXPECT_TRUE(game.logged("LOADING BRACKENLOOM desktop v1.215"));
    const auto full = game.screenshot();
    const auto middle = rgb(full, 480, 100);
    EXPECT_GT(middle[0] + middle[1] + middle[2], 120) << "the splash should fill the window";

    game.resizeWindow(1200, 500);
    const auto wide = game.screenshot();
    ASSERT_EQ(wide.width(), 1200);
    EXPECT_EQ(rgb(wide, 10, 250), (std::array<int, 3>{0, 0, 0})) << "bars left and right";
    const auto centre = rgb(wide, 600, 100);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 120);
}

TEST(StartUp, TheMobileProgramStartsThroughItsDocumentClass) {
    testing_support::GameDriver game({.kind = BuildKind::Mobile});
    game.step(3);
    EXPECT_TRUE(game.logged("LOADING BRACKENLOOM (MOBILE)mobile v1.215"));
    EXPECT_TRUE(game.logged("TallowfenMobile running on Android device"));
}

TEST(StartUp, AHealthyStartClosesTheSplashByItself) {
    testing_support::GameDriver game;
    game.expectError("No screen to make of kind IntroGame");
    ASSERT_TRUE(game.stepUntil([] { return MarrowickSplash::i() == nullptr; }, 200));
    EXPECT_TRUE(game.logged("MarrowickRoot started"));
    // Ready, three seconds of waiting and the 31 frames of the fade.
    EXPECT_GE(game.frames(), 90u + 31u);
}

TEST(StartUp, TheScreenManagerTakesOverFromTheSplash) {
    testing_support::GameDriver game;
    // A new player starts with the intro, whose screen comes with the cut scenes.
    game.expectError("No screen to make of kind IntroGame");
    ASSERT_TRUE(game.stepUntil([] { return MarrowickSplash::i() == nullptr; }, 200));
    ASSERT_NE(MenuManager::i(), nullptr);
    game.step(60);
    EXPECT_TRUE(game.logged("MenuManager starting intro."));
}
