#include "GameDriver.h"
#include "Playthrough.h"
#include "app/MarrowickSplash.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"
#include "screens/MenuManager.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/ArenaView.h"
#include "screens/play/Game.h"
#include "screens/play/GameController.h"
#include "screens/tutorials/TutorialView.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Shell.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int P = 80, EQUALS = 187, MINUS = 189;

using testing_support::currentGame;
using testing_support::keepShot;
using testing_support::tap;

} // namespace

/// A launch, and a burst `burstFrame` frames later unless the shell has gone before.
void shoot(testing_support::GameDriver& game, int burstFrame) {
    tap(game);
    for (int frame = 1; frame < burstFrame && ArenaState::i().shell(); ++frame)
        game.step();
    if (ArenaState::i().shell())
        tap(game);
    game.stepUntil([] { return ArenaState::i().shell() == nullptr; }, 300);
}

/// Pixels as light as a tutorial card's title in the screen's top band, where the first card's title stands.
int lightPixelsUnderTheTitle(testing_support::GameDriver& game) {
    const auto picture = game.screenshot();
    int light = 0;
    for (int y = 28; y < 80; ++y)
        for (int x = 330; x < 770; ++x) {
            const auto pixel = picture.at(x, y);
            light += (pixel >> 24) > 0xe0 && ((pixel >> 16) & 0xff) > 0xc8 && ((pixel >> 8) & 0xff) > 0xa8;
        }
    return light;
}

TEST(Play, ATutorialCardIsDrawnAtTheScreensPixelsAndAgainAfterALostContext) {
    testing_support::GameDriver game;
    ASSERT_TRUE(game.passTheSplash());
    MenuManager::playLevel(14, Character::FIREBALL);
    std::shared_ptr<TutorialView> view;
    ASSERT_TRUE(game.stepUntil(
        [&] {
            const auto screen = currentGame();
            if (screen && screen->kind() == ScreenKind::Game)
                view = std::dynamic_pointer_cast<TutorialView>(screen->arenaView());
            return view && view->currentOverlay();
        },
        300));
    const auto& card = *view->currentOverlay()->texture();
    EXPECT_EQ(card.pixelWidth(), 960) << "as wide as the screen, pixel for pixel";

    game.step(40);
    const int shown = lightPixelsUnderTheTitle(game);
    EXPECT_GT(shown, 300) << "the card's title shows";
    game.loseGpuContext();
    game.step(2);
    EXPECT_GT(lightPixelsUnderTheTitle(game), shown * 9 / 10) << "the card is drawn again in the new context";
}

TEST(Play, TheFirstLevelIsPlayedWithTheActionKeyIntoTheNextLevel) {
    testing_support::GameDriver game;
    ASSERT_TRUE(game.passTheSplash());
    // The level's own tutorial script steps aside: this run takes the shots at its own times.
    Game::arenaModels() = [](const std::string&) { return platform::create<ArenaModel>(); };
    struct Restore {
        ~Restore() { Game::arenaModels() = nullptr; }
    } restore;
    MenuManager::playLevel(14, Character::FIREBALL);
    ASSERT_TRUE(game.stepUntil(
        [] { return currentGame() && currentGame()->kind() == ScreenKind::Game && currentGame()->takesInput(); }, 300));
    EXPECT_FALSE(MenuManager::isShowing(ScreenKind::Notice)) << "the loading notice is gone when the level shows";
    const auto screen = currentGame();
    auto view = screen->arenaView();
    ASSERT_NE(view, nullptr);
    game.step(40);
    keepShot(game, "play-1-start");
    EXPECT_EQ(view->fadeScreenGraphic()->parent(), nullptr) << "the opening fade has cleared";
    const auto picture = game.screenshot();
    const auto sky = picture.at(480, 60);
    EXPECT_GT(int(sky >> 24) + int((sky >> 16) & 0xFF) + int((sky >> 8) & 0xFF), 60) << "the background is drawn";
    auto& arena = ArenaState::i();
    ASSERT_EQ(arena.numTargetsRemaining(), 2);

    // The zoom keys work on the level, but not under the pause menu.
    const auto& camera = screen->gameController();
    const double zoom = camera->currentZoom();
    game.pressKey(P);
    game.step(5);
    ASSERT_TRUE(MenuManager::isShowingStageMenu());
    game.pressKey(EQUALS);
    game.step(8);
    game.pressKey(P);
    game.step(10);
    EXPECT_EQ(camera->currentZoom(), zoom) << "a zoom key pressed under the pause menu does nothing";
    game.pressKey(EQUALS);
    game.step(8);
    EXPECT_GT(camera->currentZoom(), zoom);
    game.pressKey(MINUS);
    game.step(8);

    // The first burst, at the height of the climb, takes one target; the second, on the way down, the last.
    tap(game);
    ASSERT_NE(arena.shell(), nullptr);
    EXPECT_EQ(view->deck()->currentIndex(), 1);
    game.step(20);
    keepShot(game, "play-2-flight");
    for (int frame = 21; frame < 40 && arena.shell(); ++frame)
        game.step();
    if (arena.shell())
        tap(game);
    game.stepUntil([&] { return arena.shell() == nullptr; }, 300);
    EXPECT_EQ(view->deck()->currentIndex(), 0) << "the burst sends the deck back to the launch";
    game.step(30);
    EXPECT_EQ(arena.numTargetsRemaining(), 1);
    EXPECT_EQ(view->endLevelAnimation(), nullptr);

    shoot(game, 94);
    ASSERT_TRUE(game.stepUntil([&] { return view->endLevelAnimation() != nullptr; }, 60)) << "the level is won";
    EXPECT_EQ(arena.numShots, 2);
    EXPECT_EQ(view->deck(), view->cannonDeck());
    game.step(30);
    keepShot(game, "play-3-won");

    // Every press flaps the cannon up past the panel, and the next level follows.
    for (int flap = 0; flap < 120 && currentGame() == screen; ++flap) {
        tap(game);
        game.step(3);
        if (flap == 10)
            keepShot(game, "play-4-panel");
    }
    ASSERT_TRUE(
        game.stepUntil([&] { return currentGame() && currentGame() != screen && currentGame()->takesInput(); }, 400));
    EXPECT_EQ(Level::i()->levelId, 15);
    game.step(40);
    keepShot(game, "play-5-next-level");
}

namespace {

/// The share of pixels whose colour differs by more than a little in any channel.
double differingShare(const platform::Bitmap& a, const platform::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return 1;
    const auto pa = a.pixels(), pb = b.pixels();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < pa.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(pa[i + c]) - int(pb[i + c])) > 24) {
                ++differing;
                break;
            }
        }
    }
    const std::size_t pixels = pa.size() / 4;
    return double(differing) / double(pixels);
}

} // namespace

TEST(Play, ALevelPlayedAgainInANewRunStartsWithEveryTargetAndLooksTheSame) {
    platform::Bitmap first;
    for (int run = 0; run < 2; ++run) {
        testing_support::GameDriver game;
        ASSERT_TRUE(game.passTheSplash());
        // A new player's start shows the intro first; let it settle, then open the level.
        ASSERT_TRUE(game.stepUntil([] { return currentGame() && testing_support::settled(); }, 600));
        MenuManager::playLevel(14, Character::FIREBALL);
        ASSERT_TRUE(game.stepUntil(
            [] {
                return currentGame() && currentGame()->kind() == ScreenKind::Game && Level::isSet() &&
                       Level::i()->levelId == 14 && currentGame()->takesInput() && !MenuManager::i()->changing();
            },
            600));
        game.step(40);
        // Nothing made for the first run's GPU context may be taken for the second's: the ground, the sky and
        // the cannon come out as they did (a ground drawn with a dead context's names differs in a third of the
        // picture; the creature's idle sway alone in a few hundredths).
        keepShot(game, "play-again-" + std::to_string(run));
        if (run == 0)
            first = game.screenshot();
        else
            EXPECT_LT(differingShare(first, game.screenshot()), 0.1);
        auto& arena = ArenaState::i();
        ASSERT_EQ(arena.numTargetsRemaining(), 2) << "run " << run;
        shoot(game, 30);
        game.step(30);
        EXPECT_EQ(arena.numTargetsRemaining(), 1) << "run " << run;
    }
}
