/*
 * Plays the game through the driver for the game tests. The small queries read the current screen
 * from the menu manager and give null or false when there is none, so they can be polled while
 * screens change. The longer helpers loop on what the queries, the view and the arena show, and
 * either tap the action key or let frames pass. Their loops are bounded, so a game that gets stuck
 * ends the helper and leaves the verdict to the test.
 */
#include "Playthrough.h"

#include "platform/scene/Image.h"
#include "screens/MenuManager.h"
#include "screens/cutScenes/CutSceneViews.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/Game.h"
#include "screens/play/GameView.h"
#include "screens/tutorials/TutorialView.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace testing_support {

std::shared_ptr<Game> currentGame() {
    auto* manager = MenuManager::i();
    // The cast gives null both for a missing menu and for a screen that is not a Game, so callers
    // need one check.
    return manager ? std::dynamic_pointer_cast<Game>(manager->currentMenu()) : nullptr;
}

bool showing(ScreenKind kind) {
    auto* manager = MenuManager::i();
    return manager && manager->currentMenu() && manager->currentMenu()->kind() == kind &&
           manager->currentMenu()->takesInput();
}

bool playingLevel(int levelId) {
    const auto game = currentGame();
    // A cut scene can be a Game as well, hence the check of the kind. Level::isSet() has to come
    // before Level::i() is read.
    return game && game->kind() == ScreenKind::Game && game->takesInput() && Level::isSet() &&
           Level::i()->levelId == levelId;
}

bool settled() {
    return MenuManager::i() && !MenuManager::i()->changing();
}

bool playingAndSettled() {
    const auto game = currentGame();
    return game && game->takesInput() && settled();
}

void tap(GameDriver& game) {
    game.keyDown(SPACE);
    // The frame in between lets the game run with the key held. A tap costs its caller this one
    // frame; none passes after the release.
    game.step();
    game.keyUp(SPACE);
}

void keepShot(GameDriver& game, const std::string& name) {
    if (const char* folder = std::getenv("MARROWICK_SHOTS"))
        game.saveScreenshot(std::filesystem::path(folder) / (name + ".png"));
}

std::filesystem::path freshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    // Empties a folder left under the same name, so a second call with that name in one process
    // wipes what the first one's user wrote.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

bool playTutorial(GameDriver& game, int reaction, int nextLevelId, const std::string& name,
                  std::vector<CardMoment>& cards) {
    int shownCard = -1, idle = 0, attempt = 0;
    // Counts passes, not frames: a pass that answers a prompt takes `reaction` + 1 frames, an idle
    // one takes one.
    for (int frame = 0; frame < 9000; ++frame) {
        if (playingLevel(nextLevelId))
            return true;
        const auto screen = currentGame();
        const auto view = screen ? std::dynamic_pointer_cast<TutorialView>(screen->arenaView()) : nullptr;
        if (!view || !screen->takesInput()) {
            game.step();
            continue;
        }
        // The size of `cards` is the index of the next card to record, so the vector should come
        // in empty: with one card stored, index 1 adds the second and later passes at index 1 add
        // nothing. Recording comes before the answer below, which may change the arena.
        if (view->overlayIndex() >= int(cards.size()) && view->overlayIndex() < int(view->overlays().size())) {
            const auto& arena = ArenaState::i();
            cards.push_back({arena.numTargetsRemaining(), arena.hasFinishedLevel});
        }
        const bool prompted = view->deck()->highlightAbility() || view->tutorialPaused;
        if (view->endLevelAnimation()) {
            tap(game);
            game.step(3);
        } else if (view->tutorialPaused || (prompted && !view->inputDisabled())) {
            // A paused tutorial is answered even while input is disabled; a highlighted ability
            // waits until input is on.
            game.step(reaction);
            if (view->overlayIndex() != shownCard && view->currentOverlay()) {
                shownCard = view->overlayIndex();
                keepShot(game, name + "-prompt-" + std::to_string(shownCard));
                // The card hides neither the creature, which the camera keeps at the centre, nor the deck.
                const auto card = view->currentOverlay()->getBounds(nullptr);
                const auto deck = view->deck()->getBounds(nullptr);
                EXPECT_FALSE(card.contains({480, 270})) << name << " card " << shownCard;
                EXPECT_TRUE(deck.y >= card.bottom() || deck.bottom() <= card.y) << name << " card " << shownCard;
            }
            tap(game);
        } else if (!view->inputDisabled() && !ArenaState::i().shell() && ++idle > 30) {
            // The script is over and a target still stands: the player's own shots, launch, rocket and burst.
            idle = 0;
            // A burst of 0 lets the shell land by itself.
            static constexpr int rockets[] = {4, 8, 12, 18, 24, 30, 38};
            static constexpr int bursts[] = {0, 4, 10, 18, 28, 40, 55, 70};
            // The rocket delay changes with each attempt, the burst delay after seven. Attempt 16
            // takes rockets[2] = 12 and bursts[2] = 10; attempt 56 starts the 56 pairs over.
            const int rocket = rockets[attempt % 7], burst = bursts[attempt / 7 % 8];
            if (attempt == 0)
                keepShot(game, name + "-own-shot");
            ++attempt;
            tap(game);
            game.step(rocket);
            tap(game);
            if (burst > 0) {
                game.step(burst);
                tap(game);
            }
        } else {
            game.step();
        }
    }
    return false;
}

void flapThroughIntro(GameDriver& game, const std::string& name) {
    // A flap takes ten frames, one in the tap and nine after it, so the limit is 4000 frames.
    for (int flap = 0; flap < 400 && showing(ScreenKind::IntroGame); ++flap) {
        tap(game);
        game.step(9);
        if (flap == 6)
            keepShot(game, name + "-intro-flight");
    }
}

void flyBetweenWorlds(GameDriver& game, const BetweenWorldsView& view, const std::string& name) {
    // Only once the cannon has sunk towards the floor, but as fast as the flaps allow while the wave is on it,
    // which lifts it out over the wave's top.
    for (int frame = 0, flaps = 0; frame < 6000 && showing(ScreenKind::BetweenWorldsGame); ++frame) {
        const auto& cannon = ArenaState::i().cannon();
        const auto& wave = view.wave();
        const bool waveNear = cannon && wave && std::abs(wave->position.x - cannon->pos().x) < 400;
        if (cannon && (cannon->pos().y > 250 || waveNear)) {
            tap(game);
            if (++flaps == 4)
                keepShot(game, name + "-flapping");
        }
        game.step();
    }
}

} // namespace testing_support
