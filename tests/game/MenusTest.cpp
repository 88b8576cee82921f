/*
 * Plays the real program through its menus by key, pointer and finger, and checks which menus are
 * up after each move. The helpers before the tests bring a game past the splash and onto the map,
 * then let screen changes finish between inputs. Input goes in through `GameDriver`, while results
 * are read from `MenuManager`, the cookies and the clips on the menu layer. An ASSERT that fails
 * inside a helper leaves only that helper, so the tests assert again on the screen they need
 * before going on.
 */
#include "GameDriver.h"
#include "Playthrough.h"
#include "app/MarrowickSplash.h"
#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "core/cookies/UserCookie.h"
#include "gui/widgets/FiveStars.h"
#include "gui/widgets/QuibButton.h"
#include "screens/MenuManager.h"
#include "screens/menus/Dialogs.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/OptionsMenu.h"
#include "screens/menus/SystemMenu.h"
#include "screens/menus/overmap/Overmap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {
constexpr int ENTER = 13, ESCAPE = 27, RIGHT = 39, DOWN = 40, P = 80, BACKSLASH = 220;

using testing_support::settled;

/// Past the splash onto the world map, with the intro seen.
void startOnTheMap(testing_support::GameDriver& game) {
    ASSERT_TRUE(game.passTheSplash());
    GameCookie::i().setPlayedIntro(true, Character::FIREBALL);
    // `MenuManager::i()` is tested first, so `settled` is asked only once there is a manager. The
    // 200 frames are under 7 s of the virtual clock.
    ASSERT_TRUE(game.stepUntil([] { return MenuManager::i() && settled(); }, 200));
}

// True while `MenuManager` holds an instance of T, which says nothing about what lies on top: the
// map still counts as showing under a dialog.
template <class T>
bool showing() {
    return MenuManager::getMenuInstance<T>() != nullptr;
}

// Runs two frames before asking, so that a change the last input began can get under way; asked at
// once, `settled` could hold for the old screen. At most 2 + 120 + 8 = 130 frames pass, a little
// over 4 s of game time.
void settle(testing_support::GameDriver& game) {
    game.step(2);
    ASSERT_TRUE(game.stepUntil(settled, 120));
    game.step(8);
}
/// Starts the game and brings the world map up, whichever screen the start ended on.
void showTheMap(testing_support::GameDriver& game) {
    startOnTheMap(game);
    if (!showing<Overmap>()) {
        MenuManager::loadOvermap(1, &Character::FIREBALL);
        settle(game);
    }
}
} // namespace

TEST(Menus, KeysAndThePointerWalkFromTheMainMenuThroughTheMapAndEveryDialog) {
    testing_support::GameDriver game;
    showTheMap(game);
    ASSERT_TRUE(showing<Overmap>());

    game.pressKey(ESCAPE); // the map's back key leads to the main menu
    settle(game);
    ASSERT_TRUE(showing<MainMenu>());

    ASSERT_TRUE(game.click("optionsButton"));
    settle(game);
    ASSERT_TRUE(showing<OptionsMenu>());
    ASSERT_TRUE(game.click("graphicsButton"));
    // Read without settling: the panel has to change within the click itself, whereas opening or
    // closing a whole menu is given frames.
    EXPECT_EQ(MenuManager::getMenuInstance<OptionsMenu>()->currentPanel(), "graphics");
    // Escape climbs one level at a time: from the graphics panel to the main one, then out of the
    // dialog.
    game.pressKey(ESCAPE);
    EXPECT_EQ(MenuManager::getMenuInstance<OptionsMenu>()->currentPanel(), "main");
    game.pressKey(ESCAPE);
    settle(game);
    EXPECT_FALSE(showing<OptionsMenu>());

    // These moves count from where the main menu puts its focus once the options close, so another
    // button order or starting focus needs another sequence here.
    game.pressKey(DOWN);
    game.pressKey(DOWN);
    game.pressKey(RIGHT);
    game.pressKey(ENTER);
    settle(game);
    ASSERT_TRUE(showing<CreditsMenu>());
    ASSERT_TRUE(game.click("testersButton"));
    EXPECT_TRUE(MenuManager::getMenuInstance<CreditsMenu>()->showingTesters());
    ASSERT_TRUE(game.click("cancelButton"));
    settle(game);
    EXPECT_FALSE(showing<CreditsMenu>());

    ASSERT_TRUE(game.click("whaleDummyButton"));
    settle(game);
    ASSERT_TRUE(showing<Overmap>());

    game.pressKey(P);
    ASSERT_TRUE(showing<PauseMenu>());
    // The map lies under the pause menu and takes keys too, so the Enter that resumes must not
    // reach it as well.
    game.pressKey(ENTER);
    settle(game);
    EXPECT_FALSE(showing<PauseMenu>());
    EXPECT_TRUE(showing<Overmap>()) << "resuming starts nothing on the map";

    game.pressKey(BACKSLASH); // the menu key
    ASSERT_TRUE(showing<SystemMenu>());
    // The main menu has a button of this name too; `click` takes the first visible one, so it
    // matters which menu is up.
    ASSERT_TRUE(game.click("optionsButton"));
    settle(game);
    EXPECT_TRUE(showing<OptionsMenu>());
    EXPECT_FALSE(showing<SystemMenu>());
    game.pressKey(ESCAPE);
    settle(game);
    ASSERT_TRUE(game.click("backButton"));
    settle(game);
    EXPECT_TRUE(showing<MainMenu>());
}

TEST(Menus, VolumesAndGraphicsChoicesSurviveARestart) {
    // Named for this process, so that two test runs at once keep apart.
    const auto folder =
        std::filesystem::temp_directory_path() / ("marrowick-options-across-runs-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        // The block destroys the first game before the second is made, so the second starts from
        // what the folder holds.
        testing_support::GameDriver first({.saveFolder = folder});
        startOnTheMap(first);
        MenuManager::showOptionsMenu();
        settle(first);
        ASSERT_TRUE(first.click("labelSound"));
        EXPECT_EQ(UserCookie::i().soundVolume(), 0);
        ASSERT_TRUE(first.click("graphicsButton"));
        ASSERT_TRUE(first.click("showTime"));
    }
    {
        testing_support::GameDriver second({.saveFolder = folder});
        startOnTheMap(second);
        MenuManager::showOptionsMenu();
        settle(second);
        auto options = MenuManager::getMenuInstance<OptionsMenu>();
        ASSERT_TRUE(options);
        // Asks the widgets, not the cookie, so the check covers the menu's showing of the stored
        // values as well as their loading.
        EXPECT_EQ(options->soundVolume()->value(), 0);
        EXPECT_EQ(options->button("showTime")->selectedState(), 2) << "off, then auto";
    }
    std::filesystem::remove_all(folder);
}

TEST(Menus, TheMobileProgramOffersItsOwnButtons) {
    testing_support::GameDriver game({.kind = BuildKind::Mobile});
    game.application().input().callbacks().activation(true); // the window gains the focus as it opens
    startOnTheMap(game);
    MenuManager::showMain();
    settle(game);
    ASSERT_TRUE(showing<MainMenu>());
    EXPECT_TRUE(game.findClip("logoNames_Mobile"));
    EXPECT_FALSE(game.findClip("googlePlayButtonScores")) << "no game service on this device";
    EXPECT_FALSE(game.logged("keeping it in memory")) << "the mobile program keeps its progress on disk";

    // A touch screen's fingers work the menus; a second finger while the first is down presses nothing.
    auto& touch = game.application().input().callbacks().touch;
    using Phase = platform::input::TouchEvent::Phase;
    // Finger 7 goes down and stays down, while `tap` uses finger 1 unless told otherwise. The next
    // `tap` still returns true, since that only means the clip was found; the proof is that no
    // options menu opens.
    touch({Phase::Began, {5, 5}, 7, false});
    ASSERT_TRUE(game.tap("optionsButton"));
    settle(game);
    EXPECT_FALSE(showing<OptionsMenu>());
    touch({Phase::Ended, {5, 5}, 7, false});
    ASSERT_TRUE(game.tap("optionsButton"));
    settle(game);
    ASSERT_TRUE(showing<OptionsMenu>());
    EXPECT_FALSE(game.findClip("fullscreenButton"));
    EXPECT_FALSE(game.findClip("quitButton"));
    game.pressKey(ESCAPE);
    settle(game);

    ASSERT_TRUE(game.tap("whaleDummyButton"));
    settle(game);
    ASSERT_TRUE(showing<Overmap>());
    game.pressKey(BACKSLASH);
    ASSERT_TRUE(showing<SystemMenu>());
    // Looked up inside the system menu's own clip, so the label read belongs to this menu's
    // button.
    auto quit = MenuManager::getMenuInstance<SystemMenu>()->gfx()->memberAs<QuibButton>("quitButton");
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->text(), "main menu");
    ASSERT_TRUE(game.click("quitButton"));
    settle(game);
    EXPECT_TRUE(showing<MainMenu>());
    EXPECT_FALSE(showing<SystemMenu>());
}

TEST(Menus, TheMenuKeyOverADialogOpensNoSecondCopyOfIt) {
    testing_support::GameDriver game;
    showTheMap(game);
    game.pressKey(BACKSLASH);
    ASSERT_TRUE(game.click("optionsButton"));
    settle(game);
    ASSERT_TRUE(showing<OptionsMenu>());
    // The system menu over the options would offer the options again, a second copy of an open dialog.
    game.pressKey(BACKSLASH);
    // Gives a wrongly opened menu time to appear before its absence is checked.
    settle(game);
    EXPECT_FALSE(showing<SystemMenu>());
    game.pressKey(ESCAPE);
    settle(game);
    EXPECT_FALSE(showing<OptionsMenu>());
    game.pressKey(BACKSLASH);
    EXPECT_TRUE(showing<SystemMenu>()) << "with the dialog gone the key works again";
}
