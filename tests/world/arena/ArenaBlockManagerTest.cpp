/*
 * Builds an arena from a hand-made level and asks its block manager for the closest fruit. Two
 * apples come in as level pieces, and two cherries are added to the arena directly. The level
 * source must be set before `ArenaState` is unloaded, because the next `i()` builds the arena from
 * it.
 */
#include "world/arena/ArenaBlockManager.h"

#include "world/arena/ArenaLevel.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/levelBlocks/Fruit.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>

using platform::Vec2;

TEST(ArenaBlockManager, TheClosestFruitIsUncollectedStrictlyInRangeAndBlocksWinTies) {
    const auto apple = platform::create<Apple>(Vec2{100, 0});
    const auto eatenApple = platform::create<Apple>(Vec2{10, 0});
    eatenApple->setCollectedBeforeThisRound(true);
    ArenaLevel::source() = [&] {
        ArenaLevel level;
        level.levelPieces = {eatenApple, apple};
        return level;
    };
    ArenaState::unload();
    auto& arena = ArenaState::i();
    const auto cherry = platform::create<Cherry>(Vec2{-100, 0});
    const auto nearCherry = platform::create<Cherry>(Vec2{0, 60});
    nearCherry->setCollectedThisRound(true);
    arena.add(cherry);
    arena.add(nearCherry);
    ASSERT_EQ(arena.allFruit().size(), 4u);

    const auto& blocks = *arena.blockManager();
    // The apple and the cherry are both 100 away, so the level piece wins. From x = -1 the
    // distances are 101 and 99, and the cherry wins.
    EXPECT_EQ(blocks.closestFruit({0, 0}, 200), (Vec2{100, 0}));
    EXPECT_EQ(blocks.closestFruit({-1, 0}, 200), (Vec2{-100, 0}));
    EXPECT_EQ(blocks.closestFruit({0, 0}, 100), std::nullopt);
    ArenaState::unload();
    // The source's lambda refers to this test's locals, so it must not outlive them.
    ArenaLevel::source() = {};
    Level::setI(nullptr);
}
