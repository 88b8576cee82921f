#include "GameDriver.h"
#include "app/MarrowickSplash.h"
#include "platform/scene/Quad.h"
#include "screens/MenuManager.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/ArenaView.h"
#include "screens/play/Game.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Shell.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int SPACE = 32;

std::shared_ptr<Game> playing() {
    auto* manager = MenuManager::i();
    return manager ? std::dynamic_pointer_cast<Game>(manager->currentMenu()) : nullptr;
}

/// Where a test keeps its pictures to look at: the folder named by MARROWICK_SHOTS, else none.
void keepShot(testing_support::GameDriver& game, const std::string& name) {
    if (const char* folder = std::getenv("MARROWICK_SHOTS"))
        game.saveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

} // namespace

TEST(Play, TheFirstLevelIsDrawnAndPlayedWithTheActionKey) {
    testing_support::GameDriver game;
    game.expectError("No screen to make of kind IntroGame");
    ASSERT_TRUE(game.stepUntil([] { return MarrowickSplash::i() == nullptr; }, 200));
    MenuManager::playLevel(14, Character::FIREBALL);
    ASSERT_TRUE(game.stepUntil([] { return playing() && playing()->takesInput(); }, 300));
    auto view = playing()->arenaView();
    ASSERT_NE(view, nullptr);
    game.step(40);
    keepShot(game, "play-1-start");
    EXPECT_EQ(view->fadeScreenGraphic()->parent(), nullptr) << "the opening fade has cleared";
    const auto picture = game.screenshot();
    const auto sky = picture.at(480, 60);
    EXPECT_GT(int(sky >> 24) + int((sky >> 16) & 0xFF) + int((sky >> 8) & 0xFF), 60) << "the background is drawn";
    auto& arena = ArenaState::i();
    ASSERT_EQ(arena.numTargetsRemaining(), 2);
    ASSERT_EQ(arena.stars().size(), 1u);

    // The first launch takes the star on its way, the second flies onto the first target.
    game.pressKey(SPACE);
    ASSERT_TRUE(game.stepUntil([&] { return arena.shell() != nullptr; }, 5));
    EXPECT_EQ(view->deck()->currentIndex(), 1);
    EXPECT_EQ(arena.numShots, 1);
    game.step(20);
    keepShot(game, "play-2-flight");
    ASSERT_TRUE(game.stepUntil([&] { return arena.shell() == nullptr; }, 400));
    EXPECT_TRUE(arena.stars().empty());
    EXPECT_EQ(view->deck()->currentIndex(), 0) << "the explosion sends the deck back to the launch";
    game.step(30);
    game.pressKey(SPACE);
    ASSERT_TRUE(game.stepUntil([&] { return arena.shell() != nullptr; }, 5));
    ASSERT_TRUE(game.stepUntil([&] { return arena.shell() == nullptr; }, 400));
    EXPECT_EQ(arena.numTargetsRemaining(), 1);

    // A second shot bursts at the press, in the air.
    game.step(30);
    game.pressKey(SPACE);
    ASSERT_TRUE(game.stepUntil([&] { return arena.shell() != nullptr; }, 5));
    game.step(30);
    ASSERT_NE(arena.shell(), nullptr);
    const int timer = arena.roundTimer;
    game.pressKey(SPACE);
    EXPECT_EQ(arena.shell(), nullptr);
    EXPECT_EQ(arena.numShots, 3);
    EXPECT_GT(timer, 0) << "the round timer runs from the first shot";
    game.step(3);
    keepShot(game, "play-3-burst");
}
