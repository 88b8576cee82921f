#include "ScreenFixture.h"
#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/events/MenuEvent.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "platform/base/Singletons.h"
#include "platform/clips/TextField.h"
#include "platform/scene/Stage.h"
#include "screens/GameCookieProgress.h"
#include "screens/ScreenCatalogue.h"
#include "screens/menus/SoftwareModeWarning.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

using namespace screens_test;

// Bad saved numbers are logged once and lead to the map of world 1, while values of the wrong type
// read as absent and lead there without an error.
TEST(Routing, StartsWhereTheSaveSaysAndMendsADamagedOne) {
    const struct {
        const char* save;
        std::optional<int> world;
        std::optional<int> pip;
        bool intro;
        ScreenKind first;
        int errors;
    } cases[] = {
        {"fresh", 1, 0, false, ScreenKind::IntroGame, 0},
        {"no map position", 3, 0, true, ScreenKind::Overmap, 0},
        {"a level of world 2", 2, 3, true, ScreenKind::Game, 0},
        {"world out of range", 7, 3, true, ScreenKind::Overmap, 1},
        {"world below range", 0, 0, true, ScreenKind::Overmap, 1},
        {"position beyond the world", 2, 21, true, ScreenKind::Overmap, 1},
        {"values of the wrong type", std::nullopt, std::nullopt, true, ScreenKind::Overmap, 0},
    };
    for (const auto& c : cases) {
        ScreenFixture s;
        s.progress->world = c.world;
        // A pip is stored under its world, so with no world there is nothing to store it under.
        if (c.world)
            s.progress->pips[*c.world] = c.pip;
        s.progress->intro = c.intro;
        s.start();
        EXPECT_EQ(s.current()->kind(), c.first) << c.save;
        EXPECT_EQ(s.log.errorCount(), c.errors) << c.save << s.log.errors();
        if (c.first == ScreenKind::Overmap) {
            // Each row that reaches the map opens world 1, including the one that saved world 3
            // with pip 0.
            EXPECT_EQ(s.lastArgs.worldId, 1) << c.save;
        }
        if (c.first == ScreenKind::Game) {
            // World 2 with pip 3 resumes level 203.
            EXPECT_EQ(s.levels->loads, std::vector<int>{203}) << c.save;
        }
    }
}

// Leaving a screen has two steps: it is unloaded as soon as the level is asked for, but its
// picture stays up until the fade has covered it.
TEST(Routing, ALevelLoadsUnderTwoNoticesAndAFailedOneOpensTheMap) {
    ScreenFixture s;
    s.start();
    auto map = s.current<FakeStageScreen>();
    MenuManager::playLevel(105, Character::DART);
    EXPECT_EQ(map->unloads, 1) << "unloaded at once";
    EXPECT_EQ(map->contents->parent(), s.menuLayer) << "and shown until the fade to black";
    s.settle();
    EXPECT_EQ(s.current()->kind(), ScreenKind::Game);
    EXPECT_EQ(s.lastArgs.level->levelId, 105);
    EXPECT_EQ(s.lastArgs.level->character, &Character::DART);
    EXPECT_EQ(s.notices(), (std::vector<std::string>{"loading...", "loading Level 105..."}));
    EXPECT_EQ(map->unloads, 2) << "unloaded again at the swap, harmlessly";

    // The game on screen was already unloaded when this load began, so a failure cannot go back to
    // it and has to open the map.
    s.levels->missing = {106};
    MenuManager::playLevel(106, Character::DART);
    s.settle();
    EXPECT_EQ(s.current()->kind(), ScreenKind::Overmap) << "the unloaded game cannot be started again";
    EXPECT_EQ(s.log.errorCount(), 1);
    const auto shown = s.notices();
    EXPECT_EQ(shown.back(), "Failed to load level.");
    EXPECT_TRUE(MenuManager::isShowing(ScreenKind::Notice));
}

TEST(Routing, LeadsOnAfterAWonLevelAndAtTheEndOfAWorld) {
    const struct {
        int won;
        int savedWorld;
        ScreenKind next;
        // Holds a level id when the next screen is the game, and otherwise the type of the cut
        // scene between worlds.
        int levelOrType;
        int worldAfter;
    } cases[] = {
        {104, 1, ScreenKind::Game, 105, 1},
        {999, 1, ScreenKind::Game, 101, 1},
        {220, 2, ScreenKind::BetweenWorldsGame, 2, 3},
        {420, 4, ScreenKind::BetweenWorldsGame, 4, 1},
    };
    for (const auto& c : cases) {
        ScreenFixture s;
        s.progress->world = c.savedWorld;
        s.start();
        LoadedLevel won;
        won.levelId = c.won;
        s.manager->nextLevel(won);
        s.settle();
        EXPECT_EQ(s.current()->kind(), c.next) << c.won;
        if (c.next == ScreenKind::Game)
            EXPECT_EQ(s.lastArgs.level->levelId, c.levelOrType) << c.won;
        else
            EXPECT_EQ(s.lastArgs.betweenWorldsType, c.levelOrType) << c.won;
        EXPECT_EQ(s.progress->world, c.worldAfter) << c.won;
    }
}

TEST(Routing, BackClosesTheTopmostKnownDialogThenLeavesTheScreen) {
    ScreenFixture s;
    bool exited = false;
    auto setup = s.setup();
    // The exit callback has to be in the setup before the manager is created, so this test does
    // not use start.
    setup.exitApplication = [&] { exited = true; };
    s.manager = MenuManager::create(std::move(setup));
    s.settle();

    MenuManager::showSystemMenu();
    // The plain call refuses to open over the map or another dialog. Passing true opens the pause
    // dialog over both, which gives Escape two dialogs to close in turn.
    s.manager->pause(true);
    s.press(27);
    s.frames(3);
    EXPECT_FALSE(MenuManager::isShowing(ScreenKind::PauseMenu));
    EXPECT_TRUE(MenuManager::isShowing(ScreenKind::SystemMenu)) << "only the pause dialog closes";
    s.press(27);
    s.frames(3);

    s.press(27);
    s.settle();
    EXPECT_EQ(s.current()->kind(), ScreenKind::MainMenu) << "back on the world map opens the main menu";
    // With no dialog open and no screen left to go back to, Escape asks the host to exit, at once
    // and without waiting for frames.
    s.press(27);
    EXPECT_TRUE(exited);

    s.press(80);
    EXPECT_TRUE(MenuManager::isShowing(ScreenKind::PauseMenu)) << "P pauses even on the main menu";
    s.press(80);
    s.frames(3);
    EXPECT_FALSE(MenuManager::isShowing(ScreenKind::PauseMenu));
}

TEST(Routing, PauseOpensOnlyOverPlayWithNoDialog) {
    ScreenFixture s;
    s.start();
    s.manager->pause();
    EXPECT_FALSE(MenuManager::isShowing(ScreenKind::PauseMenu)) << "not over the world map";
    // The same call that did nothing over the map works once a play screen is up, even under a
    // notice.
    s.manager->loadMenu(platform::create<FakeGpuScreen>(ScreenKind::Game));
    s.settle();
    MenuManager::showNotice("a notice does not count");
    s.manager->pause();
    EXPECT_TRUE(MenuManager::isShowing(ScreenKind::PauseMenu));
}

TEST(Routing, GoingToTheBackgroundPausesPlayOnDesktopOnly) {
    for (const bool debug : {false, true}) {
        ScreenFixture s;
        Config::DEBUG_MODE = debug;
        std::function<void()> deactivated;
        auto setup = s.setup();
        // Keeps the callback that the manager registers. Calling it later plays the part of the
        // window losing focus.
        setup.onDeactivate = [&](std::function<void()> pause) { deactivated = std::move(pause); };
        s.manager = MenuManager::create(std::move(setup));
        s.settle();
        // The flag is shared by the whole program and is needed only while the manager is created,
        // so it is put back before any check can fail.
        Config::DEBUG_MODE = false;
        // A developer stepping through the game in a debugger keeps the focus away from it without pausing.
        EXPECT_EQ(bool(deactivated), !debug);
        if (!deactivated)
            continue;
        s.manager->loadMenu(platform::create<FakeGpuScreen>(ScreenKind::Game));
        s.settle();
        deactivated();
        EXPECT_TRUE(MenuManager::isShowing(ScreenKind::PauseMenu));
    }
}

TEST(Routing, TheSoftwareWarningComesFirstAndStartsTheGameWhenClosed) {
    ScreenFixture s;
    auto setup = s.setup(true);
    std::shared_ptr<SoftwareModeWarning> warning;
    // Replaces the factory to build the real warning screen with a known link, and keeps a pointer
    // to it for the checks below.
    setup.factories.set(ScreenKind::SoftwareModeWarning, [&](const ScreenArgs& args) {
        warning = platform::create<SoftwareModeWarning>(args.closeFunction, "https://example.org/requirements.html");
        return warning;
    });
    s.manager = MenuManager::create(std::move(setup));
    s.settle();
    EXPECT_EQ(s.current(), warning);
    EXPECT_EQ(s.made[ScreenKind::Overmap], 0);
    auto info = warning->gfx()->memberAs<platform::clips::TextField>("info");
    EXPECT_NE(info->text().find("https://example.org/requirements.html"), std::string::npos);

    s.press(13);
    EXPECT_EQ(s.made[ScreenKind::Overmap], 0) << "no first button: only continue goes on";
    auto button = warning->gfx()->memberAs<QuibButton>("continueButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "continue");
    button->clicked();
    // Checked before any frame runs: the map must already be the only entry when the click
    // returns.
    EXPECT_EQ(s.manager->currentStageMenus().size(), 1u) << "the warning left the overlay list at once";
    EXPECT_EQ(s.current()->kind(), ScreenKind::Overmap);
    s.settle();
    EXPECT_EQ(s.log.errorCount(), 0) << s.log.errors();
}

TEST(Routing, DeveloperModeOpensTheMainMenu) {
    ScreenFixture s;
    Config::DEBUG_MODE = true;
    s.start();
    // Put back at once, so that later tests in this process do not start in developer mode.
    Config::DEBUG_MODE = false;
    EXPECT_EQ(s.current()->kind(), ScreenKind::MainMenu);
    EXPECT_EQ(s.music.back(), "menus");
}

TEST(Routing, TheGamesInputHubBringsTheKeys) {
    ScreenFixture s;
    // The fixture's own input hub and held-key test are removed first, so the keys can reach the
    // manager only through InputContainer.
    UiServices::setInputHub(nullptr);
    UiServices::setKeyHeld({});
    auto gpuStage = platform::create<platform::Stage>();
    InputContainer::init(platform::create<InputDevices>(gpuStage));
    int fullscreens = 0;
    auto setup = s.setup();
    setup.toggleFullscreen = [&] { ++fullscreens; };
    s.manager = MenuManager::create(std::move(setup));
    s.settle();
    auto map = s.current<FakeStageScreen>();

    gpuStage->key(16, true);
    gpuStage->key(13, true);
    EXPECT_EQ(fullscreens, 1) << "Shift+Enter";
    EXPECT_EQ(map->clicks, 0);
    // No release of key 16 is sent, yet the second Enter reaches the map as a plain click and the
    // full screen count is not raised.
    gpuStage->key(13, false);
    gpuStage->key(13, true);
    EXPECT_EQ(map->clicks, 1) << "Enter alone, once Shift counts as released";
    EXPECT_TRUE(gpuStage->key(27, true)) << "Escape's own action is prevented";
    // The container is global and would otherwise keep devices that belong to this test's stage.
    InputContainer::init(nullptr);
}

TEST(Routing, ReadsTheProgressStore) {
    // The process id in the name keeps test runs going on at the same time apart, and the removal
    // below clears what an earlier run with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("screens-progress-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    CookieManager::setFolder(folder);
    {
        // The inner block ends the fixture and its manager before the singletons are destroyed and
        // the folder is deleted.
        ScreenFixture s;
        GameCookie::i().setPlayedIntro(true, Character::FIREBALL);
        GameCookie::i().setCurrentWorldId(9, Character::FIREBALL);
        auto setup = s.setup();
        setup.progress = std::make_shared<GameCookieProgress>();
        s.manager = MenuManager::create(std::move(setup));
        s.settle();
        EXPECT_EQ(s.current()->kind(), ScreenKind::Overmap);
        EXPECT_EQ(s.lastArgs.worldId, 1);
        EXPECT_EQ(s.log.errorCount(), 1) << "the damaged world is logged";

        // The saved world is still 9, since opening the map of world 1 did not rewrite it. That is
        // why this call logs a second error.
        MenuManager::moveToNextWorld();
        s.settle();
        EXPECT_EQ(s.log.errorCount(), 2) << "world 9 has no next world";
        GameCookie::i().setCurrentWorldId(2, Character::FIREBALL);
        MenuManager::moveToNextWorld();
        s.settle();
        EXPECT_EQ(GameCookie::i().getCurrentWorldId(Character::FIREBALL), 3);
        // The cut scene takes the number of the world just left, 2, while the save already names
        // world 3.
        EXPECT_EQ(s.lastArgs.betweenWorldsType, 2);
    }
    // The singletons go first, while their folder still exists. Only then is the folder setting
    // cleared and the folder removed.
    platform::Singletons::destroyAll();
    CookieManager::setFolder({});
    std::filesystem::remove_all(folder);
}

// None, one or two slashes at the end of the site give the same address, and an empty site gives
// an empty string instead of a bare page name.
TEST(ScreenCatalogue, JoinsTheSiteAndAPageWithOneSlash) {
    for (const auto* site : {"https://example.org", "https://example.org/", "https://example.org//"})
        EXPECT_EQ(ScreenCatalogue{site}.page("requirements.html"), "https://example.org/requirements.html") << site;
    EXPECT_EQ(ScreenCatalogue{}.page("requirements.html"), "") << "no site, no link";
}
