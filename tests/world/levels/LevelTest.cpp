/*
 * Checks which level is current as levels are created, set and disposed, what the level names
 * decide, and how the options hold wind and edit flags. Creating a level makes it current in
 * static state, so the fixture clears that after each test.
 */
#include "world/levels/Level.h"

#include "LogCapture.h"
#include "core/Character.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class LevelTest : public testing::Test {
protected:
    void TearDown() override { Level::setI(nullptr); }
    testing_support::LogCapture log;
};

} // namespace

TEST_F(LevelTest, TheNewestLevelIsCurrentAndAStandByReplacesNone) {
    auto first = platform::create<Level>(3, Character::DART);
    auto second = platform::create<Level>(4, Character::DART);
    EXPECT_EQ(Level::i(), second);

    // Setting the current level again must be quiet: the single error counted below belongs to the
    // refused dispose.
    Level::setI(second);
    EXPECT_EQ(Level::i(), second);

    // The first is no longer current: disposing it is refused.
    first->dispose();
    EXPECT_EQ(Level::i(), second);
    EXPECT_EQ(log.errorCount(), 1);

    second->dispose();
    EXPECT_FALSE(Level::isSet());
    // With no level set, asking for one makes a stand-by with id -1; the last check shows that it
    // is kept, not made anew on each call.
    const auto standBy = Level::i();
    EXPECT_EQ(standBy->levelId, -1);
    EXPECT_EQ(standBy->character, &Character::FIREBALL);
    EXPECT_EQ(Level::i(), standBy);
}

TEST_F(LevelTest, NamesDecideTheEarlyLevelsAndTheItemName) {
    auto level = platform::create<Level>(-1, Character::FIREBALL);
    level->levelFileName = "w103_fwUPTHEhump";
    EXPECT_TRUE(level->isFirstFewLevels());
    level->levelFileName = "w210_dfSoSelector";
    EXPECT_FALSE(level->isFirstFewLevels());
    level->levelName = "BetweenWorldsIntro";
    EXPECT_TRUE(level->isIntro());
    // The text "null" counts as no name and gives the fallback; a replay name then wins over it.
    level->levelName = "null";
    EXPECT_EQ(level->itemName(), "Marrowick");
    level->replayName = "best shot";
    EXPECT_EQ(level->itemName(), "best shot");
    EXPECT_EQ(level->toString(), "Level[l=-1]");
}

TEST(LevelOptions, WindKeepsCalmComponentsAtZero) {
    LevelOptions options;
    EXPECT_FALSE(options.autostart());
    options.setWindForcePercent(0.5, 0);
    EXPECT_EQ(options.wind(), (platform::Vec2{1, 0}));
    EXPECT_DOUBLE_EQ(options.windForcePercent(), 0.5);
    // In doubles the cosine of this angle is about 6e-17, so the exact 0 shows that tiny
    // components are cut off.
    options.setWindForcePercent(0.5, 3.14159265358979323846 / 2);
    EXPECT_EQ(options.wind().x, 0);
    options.setWind({0.0005, 1});
    EXPECT_EQ(options.wind(), (platform::Vec2{0, 1}));

    // Autostart needs edit flags off. Asking a clone also proves that the flags are copied.
    options.editBones = options.editMuscles = false;
    options.allowOtherMuscleType = false;
    EXPECT_TRUE(options.clone().autostart());
    EXPECT_FALSE(options.clone().allowOtherMuscleType);

    const std::string text = LevelOptions().toString();
    EXPECT_NE(text.find("<overlayClass>null</overlayClass>"), std::string::npos) << text;
    EXPECT_NE(text.find("<overviewAnchor><x>100</x><y>100</y></overviewAnchor>"), std::string::npos) << text;
}
