/*
 * Checks the small value types: characters, fruits, directions, distances, styles and world
 * options. Most lookups return a reference to a shared static instance, so the tests compare
 * addresses and not contents. The recurring question is what a bad number gives, and whether it is
 * logged.
 */
#include "LogCapture.h"
#include "core/Character.h"
#include "core/Direction.h"
#include "core/Distance.h"
#include "core/FruitEnum.h"
#include "core/styles/LevelStyle.h"
#include "core/styles/MarrowickStyle.h"
#include "core/styles/WorldOptions.h"

#include <gtest/gtest.h>

#include <cmath>

// Numbers other than 0, negative ones included, give DART, and no lookup fails.
TEST(Character, OnlyZeroIsFireball) {
    EXPECT_EQ(&Character::fromIndex(0), &Character::FIREBALL);
    for (int index : {1, 2, -1})
        EXPECT_EQ(&Character::fromIndex(index), &Character::DART) << index;
}

// The fallback is a valid fruit, so the log is the one sign that the number was bad.
TEST(FruitEnum, UnknownNumbersLogAndGiveCherry) {
    testing_support::LogCapture log;
    EXPECT_EQ(&FruitEnum::fromInt(2), &FruitEnum::WATERMELLON);
    EXPECT_TRUE(log.errors().empty());
    for (int value : {3, -1}) {
        EXPECT_EQ(&FruitEnum::fromInt(value), &FruitEnum::CHERRY);
        EXPECT_EQ(log.takeErrors(),
                  "ERROR - (Bad old user data?) Unrecognized fruit id: " + std::to_string(value) + ", \n");
    }
}

// The argument is a level style: the same fruit can have another name in another style, as the
// apple is a "crystal skull" in style 2. Styles 0 and 5 lie outside the known range and give
// "unknown".
TEST(FruitEnum, DescriptionsFollowTheLevelStyle) {
    EXPECT_EQ(FruitEnum::APPLE.description(2), "crystal skull");
    EXPECT_EQ(FruitEnum::WATERMELLON.description(4), "watermellon");
    EXPECT_EQ(FruitEnum::CHERRY.description(5), "unknown");
    EXPECT_EQ(FruitEnum::CHERRY.description(0), "unknown");
    EXPECT_TRUE(FruitEnum::CHERRY.iconSymbol(0).empty());
}

// Only the sign of a number counts, so -3 gives LEFT. Zero and NaN have no direction and give
// null, which maps back to 0. CLOCKWISE and EXPAND reach 1 and -1 as other names for the basic
// directions.
TEST(Direction, AliasesAreTheSameInstances) {
    EXPECT_EQ(Direction::dirFromNumber(0), nullptr);
    EXPECT_EQ(Direction::dirFromNumber(std::nan("")), nullptr);
    EXPECT_EQ(Direction::dirFromNumber(-3), &Direction::LEFT);
    EXPECT_EQ(Direction::numberFromDir(nullptr), 0);
    EXPECT_EQ(Direction::numberFromDir(&Direction::CLOCKWISE), 1);
    EXPECT_EQ(Direction::numberFromDir(&Direction::EXPAND), -1);
}

TEST(Distance, HasNoVectorOrPointUnlessGiven) {
    const Distance found(nullptr, 12.5);
    EXPECT_FALSE(found.vec());
    EXPECT_FALSE(found.pointOnObject());
}

TEST(Styles, BadIdsLogAndFallBack) {
    testing_support::LogCapture log;
    // A style id is not a world id: style 4 belongs to world 3.
    EXPECT_EQ(&LevelStyle::fromStyleId(4), &LevelStyle::STYLE_WORLD_3b);
    EXPECT_EQ(LevelStyle::fromStyleId(4).worldId, 3);
    EXPECT_EQ(&MarrowickStyle::fromStyleId(0), &MarrowickStyle::STYLE_DEFAULT);
    // The level registry starts at style 1, the creature registry at style 0.
    ASSERT_EQ(LevelStyle::STYLES.size(), 4u);
    EXPECT_EQ(LevelStyle::STYLES[3], &LevelStyle::STYLE_WORLD_3b);
    ASSERT_EQ(MarrowickStyle::STYLES.size(), 5u);
    EXPECT_EQ(MarrowickStyle::STYLES[4], &MarrowickStyle::STYLE_EVIL);
    EXPECT_TRUE(log.errors().empty());
    for (int id : {0, 5})
        EXPECT_EQ(&LevelStyle::fromStyleId(id), &LevelStyle::STYLE_WORLD_1) << id;
    for (int id : {-1, 5})
        EXPECT_EQ(&MarrowickStyle::fromStyleId(id), &MarrowickStyle::STYLE_DEFAULT) << id;
    // Two bad ids were tried in each registry, one below and one above its range, and each logged
    // once.
    EXPECT_EQ(log.errorCount(), 4);
    EXPECT_EQ(MarrowickStyle::STYLE_DEFAULT.headerNumber, -1);
    EXPECT_EQ(MarrowickStyle::STYLE_EVIL.headerNumber, 4);
}

// Constructing a style registers it under its id, and its destruction brings the earlier one back.
// The inner scope ends its life before the second lookup.
TEST(Styles, ANewStyleReplacesTheRegisteredOneUntilItGoes) {
    {
        const LevelStyle replacement(2, 7);
        EXPECT_EQ(&LevelStyle::fromStyleId(2), &replacement);
    }
    EXPECT_EQ(&LevelStyle::fromStyleId(2), &LevelStyle::STYLE_WORLD_2);
}

// The first world has a clouds element without a texture, so the texture path is the bare folder
// prefix. The second has no clouds at all, so cloud itself is empty and must be tested before use.
TEST(WorldOptions, AbsentAttributesReadAsEmptyOrZero) {
    pugi::xml_document document;
    document.load_string(R"(<worldConfig>
        <world noParallax="Dawn" island="plum" roundness="0.4"><clouds numClouds="6" velXMin="-1"/></world>
        <world/></worldConfig>)");
    const WorldOptions first(document.child("worldConfig").first_child());
    EXPECT_EQ(first.bgNoParalaxTexture, "Dawn");
    EXPECT_DOUBLE_EQ(first.roundness, 0.4);
    ASSERT_TRUE(first.cloud);
    EXPECT_EQ(first.cloud->texture, "textures/noAtlas/");
    EXPECT_EQ(first.cloud->numClouds, 6);
    EXPECT_EQ(first.cloud->velMin.x, -1);
    const WorldOptions second(document.child("worldConfig").last_child());
    EXPECT_EQ(second.islandType, "");
    EXPECT_FALSE(second.cloud);
}
