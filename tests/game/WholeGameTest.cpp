#include "GameDriver.h"
#include "LevelRun.h"
#include "Playthrough.h"
#include "Solutions.h"
#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "screens/MenuManager.h"
#include "screens/cutScenes/CutSceneViews.h"
#include "screens/play/ArenaView.h"
#include "screens/play/Game.h"
#include "world/GameState.h"
#include "world/WorldRandom.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/arena/tutorials/TutorialModel.h"
#include "world/levels/Level.h"
#include "world/levels/LevelList.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the bytes the program holds; its allocator keeps freed blocks in
// quarantine, so neither the C library's figures nor the resident size tell them apart.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace testing_support;

namespace {

constexpr int WORLDS = 4;
/// Draw one frame in this many: the run looks at none of them, and drawing is most of a frame's time.
constexpr int DRAW_EVERY = 30;
/// A level that has not taken its first press within this many frames of being asked for is stuck.
constexpr int FRAMES_TO_START = 900;

constexpr double MiB = 1024.0 * 1024.0;
/// How much the heap may grow from a world's fifth level to its last.
constexpr double LEVEL_TO_LEVEL_GROWTH_MiB = 4;

/// The bytes the process holds on its heap now: what the program has allocated and not freed, whoever allocates
/// it (the software renderer's textures too), without the allocator's own slack.
double heapMiB() {
#if defined(__SANITIZE_ADDRESS__)
    return double(__sanitizer_get_current_allocated_bytes()) / MiB;
#else
    const auto info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / MiB;
#endif
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / MiB;
}

std::shared_ptr<ArenaView> arenaView() {
    const auto game = currentGame();
    return game ? game->arenaView() : nullptr;
}

/// Whether the level of that id would launch a press now: in play, running, its button live and no dialog over it.
bool takesPresses(int levelId) {
    const auto view = arenaView();
    return playingLevel(levelId) && GameState::i().running && view && !view->inputDisabled() && !view->tutorialPaused &&
           !view->endLevelAnimation() && !MenuManager::isShowingStageMenu();
}

/// Where the game went after a level: the next level, a flight between worlds or the outro.
bool leftLevel(int levelId) {
    return !playingLevel(levelId) &&
           (showing(ScreenKind::Game) || showing(ScreenKind::BetweenWorldsGame) || showing(ScreenKind::OutroGame));
}

/// Plays a proof's shots by the action key, each edge in the gap between frames in which the arena's tick has
/// reached it, exactly as the level tool plays it: a shot launches at its frame 0, its cards follow at their
/// frames while the shell flies, and it ends once the shell has been gone for the settling time, when the next
/// shot launches. Returns what went wrong, or nothing when the level was won.
std::optional<std::string> playProof(GameDriver& game, const Solution& proof) {
    for (std::size_t shot = 0; shot < proof.shots.size(); ++shot) {
        const std::string which = "shot " + std::to_string(shot + 1);
        if (ArenaState::i().hasFinishedLevel)
            return "won before " + which;
        const int launchTick = ArenaState::i().tick;
        const int shotsBefore = ArenaState::i().numShots;
        game.keyDown(SPACE);
        game.keyUp(SPACE);
        game.step();
        if (ArenaState::i().numShots != shotsBefore + 1)
            return which + " did not launch at tick " + std::to_string(launchTick);
        struct Edge {
            int tick;
            bool press;
        };
        std::vector<Edge> edges;
        for (const CardTiming& card : proof.shots[shot].cards) {
            edges.push_back({launchTick + card.press, true});
            edges.push_back({launchTick + card.release, false});
        }
        std::size_t next = 0;
        std::optional<int> goneAt;
        for (int n = 1; n < LevelRun::SHOT_TICK_LIMIT && !ArenaState::i().hasFinishedLevel; ++n) {
            const auto& arena = ArenaState::i();
            if (!goneAt && !arena.shell())
                goneAt = arena.tick;
            if (goneAt && arena.tick >= *goneAt + LevelRun::SETTLE_TICKS)
                break;
            for (; !goneAt && next < edges.size() && edges[next].tick <= arena.tick; ++next)
                edges[next].press ? game.keyDown(SPACE) : game.keyUp(SPACE);
            game.step();
        }
        // A hold whose shell has gone before its release: the player lets go after it, and the key's release then
        // finds nothing to end.
        if (next % 2 == 1)
            game.keyUp(SPACE);
        for (; next < edges.size(); ++next)
            if (edges[next].press)
                return which + " ended before its last card";
    }
    if (!ArenaState::i().hasFinishedLevel)
        return std::string("not won");
    return std::nullopt;
}

/// Flaps the cannon through the flight after a win until the game has gone on from the level.
bool flyOn(GameDriver& game, int levelId) {
    for (int frame = 0; frame < 3000; frame += 4) {
        if (leftLevel(levelId))
            return true;
        const auto view = arenaView();
        if (view && view->endLevelAnimation()) {
            tap(game);
            game.step(3);
        } else {
            game.step(4);
        }
    }
    return leftLevel(levelId);
}

class WholeGame : public testing::Test {
protected:
    void SetUp() override {
        // The game seeds the stream of what the rules do not hang on (the gibs' throws, the arms' waving) from the
        // system; a level's start fixes it here as the level tool fixes it, so that a run repeats.
        Game::arenaModels() = [](const std::string& levelFileName) -> std::shared_ptr<ArenaModel> {
            WorldRandom::reseedUnseeded(RunSettings{}.unseededSeed);
            if (auto tutorial = makeTutorialModel(levelFileName))
                return tutorial;
            return platform::create<ArenaModel>();
        };
        _game = std::make_unique<GameDriver>(GameDriver::Options{});
        // This build ships no music; the wind ambience of the flights is asked for all the same.
        _game->expectError("Couldn't load external sound/music");
        ASSERT_TRUE(_game->passTheSplash());
        _game->drawEvery(DRAW_EVERY);
    }

    void TearDown() override {
        _game.reset();
        Game::arenaModels() = nullptr;
    }

    GameDriver& game() { return *_game; }

    /// Plays one level from the moment it is asked for until the game has gone on from it.
    void playLevel(const Character& character, int levelId) {
        SCOPED_TRACE(std::string(characterName(character)) + " level " + std::to_string(levelId));
        ASSERT_TRUE(game().stepUntil([&] { return playingLevel(levelId); }, FRAMES_TO_START)) << "never came";
        const std::string name = Level::i()->levelFileName;
        const auto& first = LevelList::i().getLevelIds(1);
        // DART plays the tutorial levels without their scripts.
        const bool tutorial = &character == &Character::FIREBALL && (levelId == first[0] || levelId == first[1]);
        if (tutorial) {
            std::vector<CardMoment> cards;
            ASSERT_TRUE(playTutorial(game(), 0, first.at(levelId == first[0] ? 1 : 2), "whole-" + name, cards));
        } else {
            ASSERT_TRUE(game().stepUntil([&] { return takesPresses(levelId); }, FRAMES_TO_START))
                << "never took a press";
            const auto proofs = LevelSolutions::load(MARROWICK_SOLUTIONS_DIR, name);
            ASSERT_TRUE(proofs.has_value()) << "no proof for " << name;
            const Solution* proof = proofs->find(character);
            ASSERT_NE(proof, nullptr) << "no proof for " << name;
            if (const auto problem = playProof(game(), *proof))
                FAIL() << name << ": " << *problem << " (the proof finishes " << proof->finish << ")";
            ASSERT_TRUE(flyOn(game(), levelId)) << "the flight after the win never went on";
        }
        EXPECT_EQ(GameCookie::i().getFinishedState(levelId, character), GameCookie::COMPLETE) << name;
    }

    void flapThroughTheIntro() {
        const auto intro = std::dynamic_pointer_cast<IntroView>(currentGame()->arenaView());
        ASSERT_NE(intro, nullptr);
        ASSERT_TRUE(game().stepUntil([&] { return intro->frame() >= IntroView::GIVE_CONTROL + 5; }, 2000));
        flapThroughIntro(game(), "whole");
    }

    void watchTheOutro() {
        ASSERT_TRUE(game().stepUntil([] { return showing(ScreenKind::OutroGame); }, 600)) << "the outro never came";
        ASSERT_TRUE(game().stepUntil([] { return showing(ScreenKind::MainMenu); }, 3000)) << "the outro never ended";
    }

    /// The heap when the world's fifth level begins, when its pictures and the first levels' first uses have
    /// settled, and when its last begins.
    struct WorldMemory {
        double settled = 0;
        double last = 0;
    };

    void report(const Character& character, int world, const WorldMemory& memory) const {
        std::printf("%-8s world %d: heap %.1f MiB at its fifth level, %.1f MiB at its last; resident %.1f MiB; "
                    "%.0f s so far\n",
                    characterName(character), world, memory.settled, memory.last, residentMiB(), secondsSoFar());
    }

    double secondsSoFar() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
    }

    /// Plays every world of the character in order, with the flights between them.
    void playAllWorlds(const Character& character) {
        for (int world = 1; world <= WORLDS; ++world) {
            const auto& ids = LevelList::i().getLevelIds(world);
            WorldMemory memory;
            for (std::size_t at = 0; at < ids.size(); ++at) {
                if (at == 4)
                    memory.settled = heapMiB();
                if (at + 1 == ids.size())
                    memory.last = heapMiB();
                ASSERT_NO_FATAL_FAILURE(playLevel(character, ids[at]));
            }
            report(character, world, memory);
            // Levels that each left 0.3 MiB behind fail this over a world's last fifteen; the most seen is 3.3 MiB
            // in the first world of the run, where cards and pieces are drawn for the first time, and half a MiB in
            // every other world.
            EXPECT_LT(memory.last - memory.settled, LEVEL_TO_LEVEL_GROWTH_MiB)
                << characterName(character) << " world " << world << " grows from level to level";
            ASSERT_TRUE(game().stepUntil([] { return showing(ScreenKind::BetweenWorldsGame); }, 600))
                << "no flight after world " << world;
            const auto view = std::dynamic_pointer_cast<BetweenWorldsView>(currentGame()->arenaView());
            ASSERT_NE(view, nullptr);
            flyBetweenWorlds(game(), *view, "whole-between-" + std::to_string(world));
        }
    }

    std::unique_ptr<GameDriver> _game;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
};

} // namespace

TEST_F(WholeGame, ANewPlayerWinsEveryLevelWithBothCharacters) {
    ASSERT_TRUE(game().stepUntil([] { return showing(ScreenKind::IntroGame); }, 300));
    ASSERT_NO_FATAL_FAILURE(flapThroughTheIntro());
    ASSERT_NO_FATAL_FAILURE(playAllWorlds(Character::FIREBALL));
    ASSERT_NO_FATAL_FAILURE(watchTheOutro());
    ASSERT_TRUE(GameCookie::i().hasUnlockedDart());

    // The menu's own opening animation runs before the second character can be clicked.
    game().step(60);
    ASSERT_TRUE(game().click("secondaryCharacter"));
    ASSERT_TRUE(game().stepUntil(
        [] { return showing(ScreenKind::MainMenu) && &GameCookie::i().currentCharacter() == &Character::DART; }, 600));
    game().pressKey(13);
    ASSERT_TRUE(game().stepUntil([] { return showing(ScreenKind::IntroGame); }, 600)) << "DART's intro never came";
    ASSERT_NO_FATAL_FAILURE(flapThroughTheIntro());
    ASSERT_NO_FATAL_FAILURE(playAllWorlds(Character::DART));
    ASSERT_NO_FATAL_FAILURE(watchTheOutro());
    std::printf("the whole game in %.0f s\n", secondsSoFar());
}
