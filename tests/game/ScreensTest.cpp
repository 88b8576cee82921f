/*
 * Runs whole games through the driver to test which screen follows the splash and what a saved
 * game does to the next start. The tests first get past the splash, then step frames until a
 * screen settles, and read the outcome from the menu manager and the log. The two tests about
 * saved progress run two drivers one after the other on one folder: the first writes through
 * GameCookie, the second starts from what it finds there.
 */
#include "GameDriver.h"
#include "Playthrough.h"
#include "app/MarrowickSplash.h"
#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "screens/MenuManager.h"
#include "screens/NoticeMenu.h"
#include "screens/menus/SoftwareModeWarning.h"
#include "world/levels/LevelList.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// Loads finish in wall-clock time, which a fast virtual clock outruns.
constexpr int MAX_START_FRAMES = 3000;

// ASSERT needs a function that returns void, and a failure here leaves this helper but not the
// test that called it.
void startPastTheSplash(testing_support::GameDriver& game) {
    ASSERT_TRUE(game.passTheSplash());
    ASSERT_NE(MenuManager::i(), nullptr);
}

using testing_support::settled;
} // namespace

TEST(Screens, OnSoftwareGlTheWarningComesFirstAndItsButtonGoesOnToTheGame) {
    testing_support::GameDriver game({.hardwareGpu = false});
    startPastTheSplash(game);
    ASSERT_TRUE(game.stepUntil(settled, 120));
    ASSERT_TRUE(MenuManager::getMenuInstance<SoftwareModeWarning>());
    // Checked before the click as well, so that the same line found afterwards is known to come
    // from the button.
    EXPECT_FALSE(game.logged("MenuManager starting intro."));

    ASSERT_TRUE(game.click("continueButton"));
    game.step(2);
    EXPECT_TRUE(game.logged("MenuManager starting intro."));
}

TEST(Screens, ANoticeSlidesInOverTheScreenAndGoesAwayByItself) {
    testing_support::GameDriver game;
    startPastTheSplash(game);
    ASSERT_TRUE(game.stepUntil(settled, 120));

    MenuManager::showNotice("The tide is in.");
    game.step(2);
    auto notice = MenuManager::getMenuInstance<NoticeMenu>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->message(), "The tide is in.");
    // Five seconds on show, then it slides away.
    EXPECT_TRUE(game.stepUntil([] { return !MenuManager::getMenuInstance<NoticeMenu>(); }, 30 * 10));
    EXPECT_GE(game.frames(), 30u * 5);
}

TEST(Screens, ProgressWrittenByOneRunIsReadByTheNext) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("marrowick-progress-across-runs-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Lives outside both blocks because the first run looks it up and the second compares it with
    // its log.
    int expectedLevel = 0;
    {
        // The block ends this driver before the second one opens the same folder, so the two runs
        // never overlap.
        testing_support::GameDriver first({.saveFolder = folder});
        startPastTheSplash(first);
        // The intro saves the map position as it starts; the place set here comes after it.
        ASSERT_TRUE(first.stepUntil(
            [] {
                return MenuManager::isShowing(ScreenKind::IntroGame) && MenuManager::i()->currentMenu()->takesInput();
            },
            300));
        auto& cookie = GameCookie::i();
        cookie.setPlayedIntro(true, Character::FIREBALL);
        cookie.setCurrentWorldId(2, Character::FIREBALL);
        cookie.setCurrentPipIndex(3, 2, Character::FIREBALL);
        // Pips count from 1 and the list from 0, so pip 3 of world 2 is entry 2 of that world's
        // levels.
        expectedLevel = LevelList::i().getLevelIds(2).at(2);
        first.step(2);
    }
    {
        testing_support::GameDriver second({.saveFolder = folder});
        // The third level of the second world is where the player stopped; its screen comes with level play.
        second.expectError("No screen to make of kind Game");
        startPastTheSplash(second);
        second.step(30);
        EXPECT_TRUE(second.logged("stating game: " + std::to_string(expectedLevel)));
        EXPECT_FALSE(second.logged("MenuManager starting intro."));
    }
    std::filesystem::remove_all(folder);
}

TEST(Screens, ASavedWorldOutOfRangeStillStartsFromTheFirstWorld) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("marrowick-damaged-world-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        testing_support::GameDriver first({.saveFolder = folder});
        startPastTheSplash(first);
        GameCookie::i().setPlayedIntro(true, Character::FIREBALL);
        // The intro counts as played, so the next start goes for the saved world and meets the 7
        // that is out of range.
        GameCookie::i().setCurrentWorldId(7, Character::FIREBALL);
        first.step(2);
    }
    {
        testing_support::GameDriver second({.saveFolder = folder});
        second.expectError("Saved world out of range, starting from world 1");
        second.expectError("No screen to make of kind");
        // The error shows in the splash's notice box, so the splash waits for its start button.
        ASSERT_TRUE(second.stepUntil(
            [] {
                // The splash can be null while polling. Making one side a std::string compares the
                // text and not two pointers.
                auto* splash = MarrowickSplash::i();
                return splash && splash->status() == std::string(MarrowickSplash::STATUS_COMPLETE);
            },
            MAX_START_FRAMES));
        // The click has to come before the helper, since this start does not leave the splash by
        // itself.
        ASSERT_TRUE(second.click("startButton"));
        startPastTheSplash(second);
        second.step(30);
        EXPECT_TRUE(second.logged("stating game: -1"));
        EXPECT_FALSE(second.logged("Failed to initialize the game."));
    }
    std::filesystem::remove_all(folder);
}
