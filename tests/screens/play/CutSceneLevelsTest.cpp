#include "LogCapture.h"
#include "core/Character.h"
#include "platform/base/Geometry.h"
#include "world/levels/EmbedLevelList.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::shared_ptr<Level> parsed(int levelId) {
    auto level = platform::create<Level>(levelId, Character::FIREBALL);
    XmlParser::parseLevelXml(*EmbedLevelList::levelList().at(static_cast<std::size_t>(levelId)), *level);
    return level;
}

std::vector<platform::Vec2> targetsOf(const Level& level, const Character& character) {
    std::vector<platform::Vec2> at;
    for (const auto& target : level.targets)
        if (target.character == &character)
            at.push_back(target.pos);
    return at;
}

} // namespace

// The scenes are never won, so each character's target only waits out of sight, except in the outro, whose
// closing view shows the cannon beside each character's first target as it lights up again.
TEST(CutSceneLevels, EachCharacterHasItsOwnTargetWhereTheSceneWantsIt) {
    testing_support::LogCapture log;
    EmbedLevelList::levelList();
    const auto& ids = EmbedLevelList::i();
    const platform::Rect outroView{920, 430, 960, 540};
    const struct {
        int levelId;
        platform::Vec2 cannon;
        // The intro's and the outro's cannons stand near their marks, seated on their ground; the flights
        // start from one exact place.
        double cannonSlack;
        bool targetsInOutroView;
    } scenes[] = {
        {ids.levIntro, {2900, 250}, 20, false},
        {ids.levOutro, {1100, 800}, 20, true},
        {ids.levbetweenWorldsIntro, {174.5, -19.1}, 1e-9, false},
        {ids.levbetweenWorlds1_2, {174.5, -19.1}, 1e-9, false},
        {ids.levbetweenWorlds2_3, {174.5, -19.1}, 1e-9, false},
        {ids.levbetweenWorlds3_4, {174.5, -19.1}, 1e-9, false},
        {ids.levbetweenWorldsOutro, {174.5, -19.1}, 1e-9, false},
    };
    for (const auto& scene : scenes) {
        const auto level = parsed(scene.levelId);
        SCOPED_TRACE(level->levelFileName + " " + level->levelName);
        EXPECT_NEAR(level->cannon.pos.x, scene.cannon.x, scene.cannonSlack);
        EXPECT_NEAR(level->cannon.pos.y, scene.cannon.y, scene.cannonSlack);
        for (const Character* character : {&Character::FIREBALL, &Character::DART}) {
            const auto targets = targetsOf(*level, *character);
            ASSERT_EQ(targets.size(), 1u);
            if (scene.targetsInOutroView) {
                EXPECT_TRUE(outroView.contains(targets.front()));
                EXPECT_TRUE(outroView.contains(level->cannon.pos));
            } else {
                EXPECT_GT(targets.front().y, 770) << "below everything the scene shows";
            }
        }
        level->dispose();
    }
    EXPECT_EQ(log.errorCount(), 0);
}
