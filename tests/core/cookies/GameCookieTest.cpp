/*
 * Checks the saved progress: finish states, best times, world and island results, the unlocking of
 * DART, and what is left after a restart, with odd stored values or with no usable save folder.
 * Progress is kept per character, in lists indexed by level id or under keys that end in world,
 * island and character numbers. Results for islands and worlds are worked out from the level
 * states on request. The tests reach the cookie through progress(), which also hands it the level
 * list.
 */
#include "core/cookies/GameCookie.h"

#include "SaveFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

using cookietest::SaveFolder;

namespace {

constexpr int LEVELS_PER_WORLD = 20;

/// World w holds the level ids 20(w - 1) + 1 to 20w, as the official list does.
std::vector<int> levelIdsOf(int worldId) {
    // World 3, for example, starts at (3 - 1) * 20 + 1 = 41 and ends at 60.
    std::vector<int> ids(LEVELS_PER_WORLD);
    std::iota(ids.begin(), ids.end(), (worldId - 1) * LEVELS_PER_WORLD + 1);
    return ids;
}

class GameCookieTest : public SaveFolder {
protected:
    // Looks the cookie up on each call, so a test that restarts doesn't hold on to an old
    // reference. The level list is given again each time, because the world and island checks need
    // it after a restart too.
    GameCookie& progress() {
        auto& cookie = GameCookie::i();
        cookie.setLevelIds(levelIdsOf);
        return cookie;
    }
    // Stores the state for FIREBALL alone; DART's progress stays untouched.
    void finishWorld(int worldId, const std::string& state) {
        for (int id : levelIdsOf(worldId))
            progress().storeLevelFinished(id, Character::FIREBALL, state);
    }
};

const Character& FIREBALL = Character::FIREBALL;
const Character& DART = Character::DART;

} // namespace

TEST_F(GameCookieTest, FinishStatesGrowTheListAndUnplayedLevelsReadUnwon) {
    EXPECT_EQ(progress().getFinishedState(3, FIREBALL), "unwon");
    progress().storeLevelFinished(10, FIREBALL, "complete");
    const auto list = progress().values().getList("finishedLevels0");
    ASSERT_TRUE(list);
    // The list is indexed by level id, so storing level 10 makes 11 entries, and the gaps 0 to 9
    // read as unwon. The key's final 0 is FIREBALL's number; DART has a list of its own.
    EXPECT_EQ(list->size(), 11u);
    for (int id = 0; id < 10; ++id)
        EXPECT_EQ(progress().getFinishedState(id, FIREBALL), "unwon") << id;
    EXPECT_EQ(progress().getFinishedState(10, FIREBALL), "complete");
    EXPECT_EQ(progress().getFinishedState(11, FIREBALL), "unwon");
    EXPECT_EQ(progress().getFinishedState(10, DART), "unwon");

    // A later, lower level keeps the list's length; states are stored as given, not compared.
    progress().storeLevelFinished(4, FIREBALL, "oneStar");
    progress().storeLevelFinished(10, FIREBALL, "incomplete");
    EXPECT_EQ(progress().values().getList("finishedLevels0")->size(), 11u);
    EXPECT_EQ(progress().getFinishedState(4, FIREBALL), "oneStar");
    EXPECT_EQ(progress().getFinishedState(10, FIREBALL), "incomplete");

    // A negative id can't be an index: storing it is dropped, reading it gives unwon, and both log
    // an error, which makes the two counted below.
    progress().storeLevelFinished(-1, FIREBALL, "complete");
    EXPECT_EQ(progress().getFinishedState(-1, FIREBALL), "unwon");
    EXPECT_EQ(log.errorCount(), 2);
}

// Of the levels without a time, 6 is a gap in the list, 8 lies past its end, and 7 was stored as
// 0, which also counts as no time. NO_TIME is the largest 32-bit signed value, so a real time
// compares as lower.
TEST_F(GameCookieTest, BestTimesReadNoTimeUntilSetAndANewTimeIsNotYetUploaded) {
    EXPECT_EQ(progress().getFinishedTime(5, FIREBALL), GameCookie::NO_TIME);
    EXPECT_EQ(GameCookie::NO_TIME, 2147483647);
    progress().setFinishedTime(5, FIREBALL, 1845);
    progress().setFinishedTime(7, FIREBALL, 0);
    const struct {
        int levelId;
        std::int32_t time;
    } cases[] = {{5, 1845}, {7, GameCookie::NO_TIME}, {6, GameCookie::NO_TIME}, {8, GameCookie::NO_TIME}};
    for (const auto& [levelId, time] : cases)
        EXPECT_EQ(progress().getFinishedTime(levelId, FIREBALL), time) << levelId;
    EXPECT_EQ(progress().getFinishedTime(5, DART), GameCookie::NO_TIME);

    // Reads the raw list entry, since the flag is stored as a bool beside the times; std::get
    // throws if the entry is of another type.
    const auto uploaded = [this] { return std::get<bool>(progress().getFinishedTimeUploaded(FIREBALL)->at(5)); };
    EXPECT_FALSE(uploaded());
    progress().setFinishedTimeUploaded(5, FIREBALL);
    EXPECT_TRUE(uploaded());
    // Even the same time, set again, clears the flag, so the caller must mark it as uploaded anew.
    progress().setFinishedTime(5, FIREBALL, 1845);
    EXPECT_FALSE(uploaded());

    // Flagging a level that has no time entry changes nothing.
    progress().setFinishedTimeUploaded(12, FIREBALL);
    progress().setFinishedTimeUploaded(0, DART);
    // Level 7 is the highest with a time, so the list has 8 entries; flagging level 12 didn't
    // stretch it, and flagging for DART didn't create one.
    EXPECT_EQ(progress().getFinishedTimeUploaded(FIREBALL)->size(), 8u);
    EXPECT_FALSE(progress().getFinishedTimeUploaded(DART));
    EXPECT_EQ(log.errorCount(), 0);
}

// The result is 2 if every level is complete, 1 if all are won but some fall short of complete,
// and 0 as soon as one is unwon, wherever it stands. An "incomplete" level counts as won here.
TEST_F(GameCookieTest, IslandsAndWorldsAreJudgedOverTheirLevels) {
    const struct {
        const char* name;
        std::vector<std::string> island;
        int state;
    } cases[] = {
        {"all complete", {"complete", "complete", "complete", "complete", "complete"}, 2},
        {"one oneStar", {"complete", "complete", "oneStar", "complete", "complete"}, 1},
        {"one incomplete", {"incomplete", "complete", "complete", "complete", "complete"}, 1},
        {"one unwon", {"complete", "complete", "complete", "complete", ""}, 0},
        {"unwon after a oneStar", {"oneStar", "", "complete", "complete", "complete"}, 0},
    };
    for (const auto& [name, island, state] : cases) {
        // Island 2 of world 3: the 11th to 15th levels of the world.
        const auto ids = levelIdsOf(3);
        // Writes ids[10] to ids[14], levels 51 to 55. Each row sets all five, so nothing carries
        // over from the row before.
        for (std::size_t at = 0; at < 5; ++at)
            progress().storeLevelFinished(ids[10 + at], FIREBALL, island[at]);
        EXPECT_EQ(progress().getIslandFinishState(3, 2, FIREBALL), state) << name;
        EXPECT_EQ(progress().getIslandFinishState(3, 2, DART), 0) << name;
        EXPECT_EQ(progress().getIslandFinishState(3, 1, FIREBALL), 0) << name;
    }

    finishWorld(2, "complete");
    EXPECT_EQ(progress().getWorldFinishState(2, FIREBALL), 2);
    // The last level and then the first are lowered, so a check that skipped either end of the
    // world would be caught.
    progress().storeLevelFinished(levelIdsOf(2).back(), FIREBALL, "oneStar");
    EXPECT_EQ(progress().getWorldFinishState(2, FIREBALL), 1);
    progress().storeLevelFinished(levelIdsOf(2).front(), FIREBALL, "");
    EXPECT_EQ(progress().getWorldFinishState(2, FIREBALL), 0);
}

// Being unlocked is not stored but follows from the current level states: lowering a single level
// from complete to oneStar locks DART again. Winning a world with oneStar is not enough.
TEST_F(GameCookieTest, DartUnlocksOnlyWhenEveryLevelOfEveryWorldIsComplete) {
    for (int world = 1; world <= 4; ++world)
        finishWorld(world, world == 4 ? "oneStar" : "complete");
    EXPECT_FALSE(progress().hasUnlockedDart());
    finishWorld(4, "complete");
    EXPECT_TRUE(progress().hasUnlockedDart());
    progress().storeLevelFinished(levelIdsOf(1)[7], FIREBALL, "oneStar");
    EXPECT_FALSE(progress().hasUnlockedDart());
}

TEST_F(GameCookieTest, ProgressSurvivesIntoTheNextRun) {
    EXPECT_TRUE(progress().createdThisSession());
    progress().storeLevelFinished(21, DART, "oneStar");
    progress().setFinishedTime(21, DART, 900);
    progress().setFinishedTimeUploaded(21, DART);
    progress().setCurrentCharacter(DART);
    progress().setCurrentWorldId(2, DART);
    // Mind the argument order: the value 4 comes first here, then world 2, while the setters for
    // previous states take the value last.
    progress().setCurrentPipIndex(4, 2, DART);
    progress().setIslandPreviousState(1, 3, FIREBALL, 2);
    progress().setWorldPreviousState(4, DART, 1);
    progress().setPlayedIntro(true, DART);

    // Everything below is read after the restart, so it must come from the save.
    restart();
    EXPECT_FALSE(progress().createdThisSession());
    EXPECT_EQ(progress().getFinishedState(21, DART), "oneStar");
    EXPECT_EQ(progress().getFinishedTime(21, DART), 900);
    EXPECT_TRUE(std::get<bool>(progress().getFinishedTimeUploaded(DART)->at(21)));
    EXPECT_EQ(&progress().currentCharacter(), &DART);
    EXPECT_EQ(progress().getCurrentWorldId(DART), 2);
    EXPECT_EQ(progress().getCurrentWorldId(FIREBALL), 1);
    EXPECT_EQ(progress().getCurrentPipIndex(2, DART), 4);
    EXPECT_EQ(progress().getCurrentPipIndex(2, FIREBALL), 0);
    EXPECT_EQ(progress().getIslandPreviousState(1, 3, FIREBALL), 2);
    EXPECT_EQ(progress().getWorldPreviousState(4, DART), 1);
    EXPECT_TRUE(progress().getPlayedIntro(DART));
    EXPECT_FALSE(progress().getPlayedIntro(FIREBALL));
    // The keys are the saves' own names, which other versions of the game read too.
    for (const char* key : {"islandPreviousState130", "worldPreviousState41", "currentPipIndex2,1", "currentWorldId",
                            "currentCharacter", "playedIntro1", "creationDate"})
        EXPECT_TRUE(progress().values().has(key)) << key;
}

TEST_F(GameCookieTest, OddStoredValuesReadAsTheirDefaults) {
    {
        // The inner scope closes this store before the cookie opens the same one.
        platform::KeyValueStore planted(folder, "Marrowick_game", platform::Durability::Full);
        planted.setInt("currentCharacter", 5);
        planted.setString("currentWorldIdNormal", "3");
        planted.setString("finishedLevels0", "complete");
        // For DART, an int, the text "null" and a blank string read as unwon, while the proper
        // entry at index 3 is still found, so one odd entry doesn't spoil the list.
        planted.setList("finishedLevels1",
                        {std::int64_t{2}, std::string("null"), std::string(" "), std::string("complete")});
        // Of these three just the double is accepted as a time, and 12.0 reads as 12; the text
        // "1845" is not converted.
        planted.setList("finishedTime0", {std::string("1845"), true, 12.0});
        planted.setBool("playedIntro0", true);
    }
    // A stored character of 5 is not an error: as with fromIndex(), a number other than 0 means
    // DART.
    EXPECT_EQ(&progress().currentCharacter(), &DART);
    EXPECT_EQ(progress().getCurrentWorldId(FIREBALL), 1);
    EXPECT_EQ(progress().getFinishedState(0, FIREBALL), "unwon");
    for (int id = 0; id < 3; ++id)
        EXPECT_EQ(progress().getFinishedState(id, DART), "unwon") << id;
    EXPECT_EQ(progress().getFinishedState(3, DART), "complete");
    EXPECT_EQ(progress().getFinishedTime(0, FIREBALL), GameCookie::NO_TIME);
    EXPECT_EQ(progress().getFinishedTime(1, FIREBALL), GameCookie::NO_TIME);
    EXPECT_EQ(progress().getFinishedTime(2, FIREBALL), 12);

    progress().deleteCookie();
    EXPECT_EQ(&progress().currentCharacter(), &FIREBALL);
    EXPECT_EQ(progress().getCurrentWorldId(DART), 1);
    EXPECT_FALSE(progress().getPlayedIntro(FIREBALL));
    EXPECT_EQ(progress().getFinishedState(3, DART), "unwon");
    // The getters above return their defaults without writing them, so the store is still empty;
    // opening it anew after the restart puts back creationDate and nothing else.
    EXPECT_FALSE(progress().values().has("creationDate"));
    restart();
    EXPECT_TRUE(progress().values().keys().size() == 1 && progress().values().has("creationDate"));
}

// When the save can't be opened the game goes on with a store in memory: values read back within
// the run but are gone after a restart, as the world id at the end shows.
TEST_F(GameCookieTest, AStoreThatCannotBeOpenedWorksInMemoryAndTellsThePlayerAFewTimes) {
    std::filesystem::create_directories(folder);
    const auto blocked = folder / "not-a-folder";
    { std::ofstream(blocked) << "a file where the save folder should be"; }
    CookieManager::setFolder(blocked / "saves");

    progress().storeLevelFinished(2, FIREBALL, "complete");
    EXPECT_EQ(progress().getFinishedState(2, FIREBALL), "complete");
    EXPECT_EQ(progress().getCurrentWorldId(FIREBALL), 1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Couldn't create save file - are your cookies disabled?");
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_NE(log.errors().find("Marrowick_game"), std::string::npos);

    // Writes to a store in memory are no further failures; every store that fails to open is.
    progress().setCurrentWorldId(2, DART);
    EXPECT_EQ(notices.size(), 1u);
    restart();
    // The call is made for its effect: it opens the store, and fails, once per restart.
    progress();
    restart();
    progress();
    restart();
    progress();
    EXPECT_EQ(notices.size(), 3u);
    EXPECT_EQ(log.errorCount(), 3);
    // Four opens fail in this test, but just three notices and three log entries come of them; by
    // the fourth the counter has gone below zero and the failure passes silently.
    EXPECT_EQ(CookieManager::failureMessagesLeft, -1);
    EXPECT_EQ(progress().getCurrentWorldId(DART), 1);
}
