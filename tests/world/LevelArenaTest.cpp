/*
 * Runs the arena on whole levels, one built by hand and others loaded from the embedded list, and
 * checks that terrain, targets and stars arrive in it. A level is never handed to the run:
 * creating or loading it makes it the current one, which the run then picks up, so the level has
 * to come first. Each level is disposed of at the end so that it does not stay current.
 */
#include "ArenaRun.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/levelProcessor/LevelGeometry.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/Level.h"
#include "world/levels/LevelList.h"
#include "world/levels/LevelLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace worldtest;

namespace {

/// A level of world 2 with a 45-degree cannon, a wall of terrain and a target for each character.
std::shared_ptr<Level> wallLevel() {
    // Both targets share one position and differ in their character alone, so an arena playing
    // FIREBALL must end up with exactly one.
    auto level = platform::create<Level>(0, Character::FIREBALL);
    level->levelStyleId = 2;
    level->cannon = {{0, 0}, 60, 60, std::numbers::pi / 4};
    LevelObjects::Piece wall;
    wall.placement = {{420, -100}, 60, 300, 0};
    level->levelPieces.push_back(wall);
    level->targets.push_back({{200, 300}, 0, &Character::FIREBALL});
    level->targets.push_back({{200, 300}, 0, &Character::DART});
    return level;
}

} // namespace

TEST(ArenaLevel, PlaysTheCurrentLevelWithItsTerrainAndKeepsItsTargetsThroughAReset) {
    const auto level = wallLevel();
    ArenaRun run{FromCurrentLevel{}};
    auto& state = ArenaRun::arena();
    ASSERT_EQ(state.numTargetsTotal(), 1);
    const auto target = state.targets().front();
    EXPECT_EQ(target->skinClass(), "TeenJellySkin");
    ASSERT_TRUE(state.terrain());
    EXPECT_EQ(state.terrain()->islands.size(), 1u);
    // Both ends of this line are outside the wall, which spans x 360 to 480, so the whole segment
    // has to be tested and not just its ends.
    EXPECT_TRUE(state.isInsideLevelGeometry({300, -100}, {540, -100}));

    auto shell = run.launch();
    for (int k = 0; k < 60 && !shell->isKilled(); ++k)
        run.tick();
    EXPECT_TRUE(shell->isKilled());
    EXPECT_LT(shell->pos().x, 420 - 60);

    target->kill();
    // The reset must revive the very same target object, neither dropping it nor adding a second
    // one.
    state.reset();
    ASSERT_EQ(state.numTargetsTotal(), 1);
    EXPECT_EQ(state.targets().front(), target);
    EXPECT_TRUE(target->targetActivated());
    level->dispose();
}

TEST(ArenaLevel, AnEmbeddedLevelRunsWithoutAWindow) {
    const int levelId = LevelList::i().getLevelIds(1).front();
    std::shared_ptr<Level> loaded;
    // The callback runs before load() returns, which is why it can capture a local by reference
    // and the result can be checked on the next line.
    platform::create<LevelLoader>(levelId, Character::FIREBALL)->load([&](std::shared_ptr<Level> level) {
        loaded = std::move(level);
    });
    ASSERT_TRUE(loaded);
    ArenaRun run{FromCurrentLevel{}};
    auto& state = ArenaRun::arena();
    EXPECT_GT(state.numTargetsTotal(), 0);
    ASSERT_TRUE(state.terrain());
    EXPECT_FALSE(state.terrain()->islands.empty());
    auto shell = run.launch();
    int flown = 0;
    // The shell leaving the arena ends the loop early, so a count of 300 would mean that it never
    // finished its flight.
    for (; flown < 300 && state.shell(); ++flown)
        run.tick();
    EXPECT_LT(flown, 300);
    run.ticks(40);
    EXPECT_EQ(state.tentacles(), nullptr);
    loaded->dispose();
}

TEST(ArenaLevel, AnEmbeddedLevelLoadedAsTheGameLoadsItHasItsStarsInTheArena) {
    // The game reads the graphics configuration at start-up and registers no decal kind itself.
    DecalFactory::reset();
    ExternalConfig::i().load(std::filesystem::path(MARROWICK_SOURCE_DIR) / "content/textures/Config.xml");
    std::shared_ptr<Level> loaded;
    std::size_t stars = 0;
    // Goes through the levels until one has a star that this character can meet. Those without are
    // disposed of at once, leaving the chosen level as the current one.
    for (const int levelId : LevelList::i().getLevelIds(1)) {
        platform::create<LevelLoader>(levelId, Character::FIREBALL)->load([&](std::shared_ptr<Level> level) {
            loaded = std::move(level);
        });
        ASSERT_TRUE(loaded);
        stars = static_cast<std::size_t>(std::count_if(loaded->decals.begin(), loaded->decals.end(), [](const auto& d) {
            // Stars with no character set are counted too; those reserved for DART are left out.
            return d.name == "CoinLarge" && d.forCharacter != &Character::DART;
        }));
        if (stars > 0)
            break;
        loaded->dispose();
        loaded.reset();
    }
    ASSERT_GT(stars, 0u);
    {
        // The inner scope ends the run before the level, the configuration and the kinds it uses
        // are cleared.
        ArenaRun run{FromCurrentLevel{}};
        EXPECT_EQ(ArenaRun::arena().stars().size(), stars);
        for (const auto& star : ArenaRun::arena().stars())
            EXPECT_EQ(star->fixtures().size(), 1u);
    }
    loaded->dispose();
    ExternalConfig::i().reset();
    DecalFactory::reset();
}
