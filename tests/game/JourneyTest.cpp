#include "GameDriver.h"
#include "Playthrough.h"
#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "gui/widgets/QuibSceneButton.h"
#include "platform/scene/Image.h"
#include "screens/MenuManager.h"
#include "screens/cutScenes/CutSceneViews.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/Game.h"
#include "screens/play/GameView.h"
#include "screens/tutorials/TutorialView.h"
#include "world/GameState.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Shell.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/levels/Level.h"
#include "world/levels/LevelList.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace testing_support;

class Journey : public testing::TestWithParam<int> {};

TEST_P(Journey, ANewPlayerFlapsThroughTheIntroAndBothTutorialsIntoTheThirdLevel) {
    const int reaction = GetParam();
    const std::string name = "journey-" + std::to_string(reaction);
    const auto folder = freshFolder("marrowick-" + name);
    int first = 0, second = 0, third = 0;
    {
        testing_support::GameDriver game({.saveFolder = folder});
        ASSERT_TRUE(game.passTheSplash());
        ASSERT_TRUE(game.stepUntil([] { return showing(ScreenKind::IntroGame); }, 300));
        const auto intro = std::dynamic_pointer_cast<IntroView>(currentGame()->arenaView());
        ASSERT_NE(intro, nullptr);
        EXPECT_TRUE(GameCookie::i().getPlayedIntro(Character::FIREBALL)) << "the intro counts as played at once";
        for (const int at : {60, 280, 560, 900, 1300}) {
            ASSERT_TRUE(game.stepUntil([&] { return intro->frame() >= at; }, 1700));
            keepShot(game, name + "-intro-" + std::to_string(at));
        }
        ASSERT_TRUE(game.stepUntil([&] { return intro->frame() >= IntroView::GIVE_CONTROL + 5; }, 400));
        EXPECT_TRUE(intro->tutorialPaused) << "the hand-over waits for the first press";
        keepShot(game, name + "-intro-handover");
        game.step(reaction);
        flapThroughIntro(game, name);
        const auto& levels = LevelList::i().getLevelIds(1);
        first = levels.at(0);
        second = levels.at(1);
        third = levels.at(2);
        ASSERT_TRUE(game.stepUntil([&] { return playingLevel(first); }, 600)) << "the intro leads to the first level";
        std::vector<CardMoment> cards;
        ASSERT_TRUE(playTutorial(game, reaction, second, name + "-first", cards));
        // Launch, burst, what the burst did, the second launch, and the win: the first shot takes a target but
        // not the level, the second takes the rest, and between them both stars.
        ASSERT_EQ(cards.size(), 5u);
        EXPECT_EQ(cards[3].targetsLeft, cards[0].targetsLeft - 1) << "the first burst takes one target";
        EXPECT_FALSE(cards[3].won);
        EXPECT_TRUE(cards[4].won);
        EXPECT_EQ(GameCookie::i().getFinishedState(first, Character::FIREBALL), GameCookie::COMPLETE)
            << "both stars on the first level";
        cards.clear();
        ASSERT_TRUE(playTutorial(game, reaction, third, name + "-second", cards));
        // The rocket, the burst, then the deck and its powers, with a target still standing for the player.
        ASSERT_EQ(cards.size(), 4u) << "the scripted shot must not win before the last cards";
        EXPECT_GE(cards[3].targetsLeft, 1);
        EXPECT_LT(cards[3].targetsLeft, cards[0].targetsLeft) << "the scripted burst takes a target";
        game.step(40);
        keepShot(game, name + "-third");
        EXPECT_NE(GameCookie::i().getFinishedTime(first, Character::FIREBALL), GameState::NO_TIME);
        EXPECT_NE(GameCookie::i().getFinishedTime(second, Character::FIREBALL), GameState::NO_TIME);
    }
    {
        testing_support::GameDriver again({.saveFolder = folder});
        ASSERT_TRUE(again.passTheSplash());
        EXPECT_TRUE(again.stepUntil([&] { return playingLevel(third); }, 600)) << "a restart resumes at level 3";
        EXPECT_NE(GameCookie::i().getFinishedTime(first, Character::FIREBALL), GameState::NO_TIME);
        EXPECT_NE(GameCookie::i().getFinishedTime(second, Character::FIREBALL), GameState::NO_TIME);
    }
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Reactions, Journey, testing::Values(0, 25),
                         [](const auto& info) { return info.param == 0 ? "Quick" : "Slow"; });

/// A flight between worlds runs to the first level of the next world, and the last one through the outro to the
/// main menu; the between-worlds kind is gone once the scene has unloaded.
class BetweenWorlds : public testing::TestWithParam<int> {};

TEST_P(BetweenWorlds, TheFlightRunsToItsNextScreen) {
    const int world = GetParam();
    testing_support::GameDriver game;
    // This build ships no music; the wind ambience of the flights is asked for all the same.
    game.expectError("Couldn't load external sound/music");
    ASSERT_TRUE(game.passTheSplash());
    auto& cookie = GameCookie::i();
    cookie.setPlayedIntro(true, Character::FIREBALL);
    const std::string name = "between-" + std::to_string(world);
    cookie.setCurrentWorldId(world, Character::FIREBALL);
    MenuManager::moveToNextWorld();
    ASSERT_TRUE(game.stepUntil([] { return showing(ScreenKind::BetweenWorldsGame); }, 300)) << name;
    EXPECT_EQ(GameState::i().bewteenWorldsType, world);
    const auto view = std::dynamic_pointer_cast<BetweenWorldsView>(currentGame()->arenaView());
    ASSERT_NE(view, nullptr);
    game.stepUntil([&] { return view->frame() >= 60; }, 100);
    keepShot(game, name + "-title");
    game.stepUntil([&] { return view->frame() >= 330; }, 300);
    keepShot(game, name + "-flight");
    flyBetweenWorlds(game, *view, name);
    EXPECT_EQ(view->wave() != nullptr, world < 4) << "only the last flight has no wave";
    if (world < 4) {
        const int next = LevelList::i().getLevelIds(world + 1).at(0);
        ASSERT_TRUE(game.stepUntil([&] { return playingLevel(next); }, 600)) << name;
        EXPECT_EQ(GameState::i().bewteenWorldsType, GameState::NO_SCENE);
        return;
    }
    ASSERT_TRUE(game.stepUntil([] { return showing(ScreenKind::OutroGame); }, 600));
    EXPECT_EQ(GameState::i().bewteenWorldsType, GameState::NO_SCENE);
    const auto outro = std::dynamic_pointer_cast<OutroView>(currentGame()->arenaView());
    ASSERT_NE(outro, nullptr);
    for (const int at : {300, 700, 1000}) {
        ASSERT_TRUE(game.stepUntil([&] { return outro->frame() >= at; }, 1100));
        keepShot(game, "outro-" + std::to_string(at));
    }
    ASSERT_TRUE(game.stepUntil([] { return showing(ScreenKind::MainMenu); }, 800)) << "the outro ends on the menu";
}

INSTANTIATE_TEST_SUITE_P(Worlds, BetweenWorlds, testing::Values(1, 2, 3, 4));

namespace {

/// Clicks the middle of a button of the GPU layer through the window, where a player's pointer would be.
void clickOnWindow(testing_support::GameDriver& game, const platform::DisplayObject& button) {
    const auto& stage = game.application().gpuStage();
    const auto box = button.getBounds(&stage);
    const auto& view = stage.viewport();
    const double scale = view.width / stage.stageWidth();
    game.clickAt({view.x + (box.x + box.width / 2) * scale, view.y + (box.y + box.height / 2) * scale});
}

} // namespace

// The window is larger than the view and of another shape, so the view sits letterboxed inside it.
TEST(CornerButtons, TakeARealClickInALetterboxedWindow) {
    const auto folder = freshFolder("marrowick-corner-buttons");
    testing_support::GameDriver game({.saveFolder = folder, .windowWidth = 1280, .windowHeight = 900});
    ASSERT_TRUE(game.passTheSplash());
    ASSERT_TRUE(game.stepUntil([] { return showing(ScreenKind::IntroGame); }, 300));
    const auto skip = currentGame()->gameView()->skipButton();
    ASSERT_NE(skip, nullptr);
    ASSERT_NE(skip->stage(), nullptr) << "the intro shows its skip button";
    game.step(40);
    clickOnWindow(game, *skip);
    const int first = LevelList::i().getLevelIds(1).at(0);
    ASSERT_TRUE(game.stepUntil([&] { return playingLevel(first); }, 300)) << "the skip leads to the first level";

    const auto system = currentGame()->gameView()->systemButton();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->stage(), nullptr) << "a level shows the system-menu button";
    game.step(10);
    clickOnWindow(game, *system);
    EXPECT_TRUE(game.stepUntil([] { return MenuManager::isShowing(ScreenKind::SystemMenu); }, 60))
        << "the system-menu button opens the system menu";
    std::filesystem::remove_all(folder);
}

// Fifty additive blobs heap up in the wave's middle: soft, faint pictures keep it a sea colour there instead of
// a blown-out white.
class FlightWave : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(FlightWave, ShowsWholeInTheSecondFlightAndStaysAColourWhereItsBlobsHeapUp) {
    const auto [width, height] = GetParam();
    testing_support::GameDriver game({.windowWidth = width, .windowHeight = height});
    game.expectError("Couldn't load external sound/music");
    ASSERT_TRUE(game.passTheSplash());
    GameCookie::i().setPlayedIntro(true, Character::FIREBALL);
    // The second flight sends its wave without waiting for the cannon to come forward.
    GameCookie::i().setCurrentWorldId(2, Character::FIREBALL);
    MenuManager::moveToNextWorld();
    ASSERT_TRUE(game.stepUntil([] { return showing(ScreenKind::BetweenWorldsGame); }, 300));
    const auto view = std::dynamic_pointer_cast<BetweenWorldsView>(currentGame()->arenaView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(game.stepUntil([&] { return view->wave() && view->wave()->position.x < 1300; }, 2000));
    keepShot(game, "between-wave-" + std::to_string(width));
    // Only the whiteness the wave itself brings counts: the same frame drawn without it is the reference.
    const auto& display = view->wave()->display();
    const auto shot = game.screenshot();
    display->visible = false;
    const auto without = game.screenshot();
    display->visible = true;
    const auto& stage = game.application().gpuStage();
    const auto centre = display->localToGlobal({0, 0});
    const auto& port = stage.viewport();
    const double scale = port.width / stage.stageWidth();
    const int cx = int(port.x + centre.x * scale), cy = int(port.y + centre.y * scale);
    const int reach = int(view->wave()->size() * 0.25 * scale);
    const auto isWhite = [](std::uint32_t p) {
        return (p >> 24) > 235 && ((p >> 16) & 0xFF) > 235 && ((p >> 8) & 0xFF) > 235;
    };
    int white = 0, all = 0;
    for (int y = std::max(0, cy - reach); y < std::min(shot.height(), cy + reach); ++y)
        for (int x = std::max(0, cx - reach); x < std::min(shot.width(), cx + reach); ++x, ++all)
            white += isWhite(shot.at(x, y)) && !isWhite(without.at(x, y));
    ASSERT_GT(all, 1000) << "the wave's middle is on screen";
    // What shows through the additive blobs moves the figure by a point or so (4.4 % to 5.4 % as the framing
    // changed); a blown-out middle is most of it.
    EXPECT_LT(white, all / 16) << white << " of " << all << " pixels of the wave's middle are white";

    // The wave rolls along the ground: the letterbox shows its lower half as well as its upper one.
    const auto changed = [&](int y) {
        int count = 0;
        for (int x = 0; x < shot.width(); ++x)
            count += shot.at(x, y) != without.at(x, y);
        return count;
    };
    int above = 0, below = 0;
    for (int dy = 1; dy < int(view->wave()->size() * 0.8 * scale); ++dy) {
        above += cy - dy >= 0 ? changed(cy - dy) : 0;
        below += cy + dy < shot.height() ? changed(cy + dy) : 0;
    }
    EXPECT_GT(below, above * 2 / 3) << below << " pixels below the wave's middle, " << above << " above";
}

// The stage is letterboxed into the window; the scene frames the wave in either shape.
INSTANTIATE_TEST_SUITE_P(WindowShapes, FlightWave, testing::Values(std::pair{960, 540}, std::pair{1280, 900}));
