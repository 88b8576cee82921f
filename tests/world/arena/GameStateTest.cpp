/*
 * Checks what is saved when a level is won: the grade, the best time and the world achievement.
 * Most tests skip the play and go through `save`, which builds an arena that looks just won and
 * has `GameState` store its result in `GameCookie`. What is stored lasts from one `save` to the
 * next within a test, until the singletons are destroyed. The last test plays a real round to show
 * that the same path is taken there.
 */
#include "LogCapture.h"
#include "ModelRun.h"
#include "world/blocks/decals/Coins.h"
#include "world/blocks/levelBlocks/targets/Target.h"

#include <gtest/gtest.h>

#include <climits>

using namespace arenatest;

namespace {

/// A won round without playing it: the arena's lists and counts as the win leaves them.
struct Win {
    const Character* character = &Character::FIREBALL;
    int targets = 1;
    // Stars still in the arena at the win, that is, not collected; fewer is better.
    int starsLeft = 0;
    int shots = 1;
    int time = 300;
    int levelId = 20;
};

class GameStateTest : public testing::Test {
protected:
    // Arena, level source, services and level are reset one by one besides the singletons, so no
    // test inherits the hooks or the level of the one before.
    void TearDown() override {
        ArenaState::unload();
        ArenaLevel::source() = {};
        WorldServices::i() = {};
        Level::setI(nullptr);
        platform::Singletons::destroyAll();
    }

    /// Saves the result of `win` as the game controller does at a win.
    void save(const Win& win) {
        ArenaState::unload();
        platform::create<Level>(win.levelId, *win.character);
        // Takes a copy of `win`, since the source stays set after this call and the argument may
        // be a temporary.
        ArenaLevel::source() = [win] {
            ArenaLevel level;
            level.character = win.character;
            for (int k = 0; k < win.targets; ++k)
                level.targets.push_back(platform::create<Target>(platform::Vec2{100.0 * k, 0}, 0, *win.character));
            for (int k = 0; k < win.starsLeft; ++k)
                level.decals.push_back(
                    {platform::create<LargeCoin>("CoinLarge", DecalPicture{}, platform::Vec2{50.0 * k, 50}, 30, 30, 0,
                                                 false, false, false, false),
                     nullptr, true});
            return level;
        };
        auto& arena = ArenaState::i();
        // Set after `i()` has built the new arena, as they belong to that arena and not to the
        // level.
        arena.numShots = win.shots;
        arena.roundTimer = win.time;
        GameState::i().saveLevelFinishStats();
    }

    static std::string state(const Win& win) { return GameCookie::i().getFinishedState(win.levelId, *win.character); }
    static int time(const Win& win) { return GameCookie::i().getFinishedTime(win.levelId, *win.character); }
};

} // namespace

// FIREBALL's grade drops with each star left behind. DART is complete with no more shots than
// targets, so 3 shots at 3 targets pass and 4 do not.
TEST_F(GameStateTest, FireballIsJudgedByStarsLeftAndDartByShotsAgainstTargets) {
    const struct {
        Win win;
        const char* state;
    } cases[] = {
        {{.starsLeft = 0}, GameCookie::COMPLETE},
        {{.starsLeft = 1}, GameCookie::ONE_STAR},
        {{.starsLeft = 2}, GameCookie::INCOMPLETE},
        {{.character = &Character::DART, .targets = 3, .shots = 3}, GameCookie::COMPLETE},
        {{.character = &Character::DART, .targets = 3, .shots = 4}, GameCookie::INCOMPLETE},
    };
    for (const auto& c : cases) {
        save(c.win);
        EXPECT_EQ(state(c.win), c.state) << c.win.starsLeft << " " << c.win.shots;
        EXPECT_EQ(time(c.win), c.win.time);
        // Forgets the saved result. The cases share level 20, and a saved grade never goes down,
        // so the first "complete" would otherwise hide the lower grades after it.
        platform::Singletons::destroyAll();
    }
}

TEST_F(GameStateTest, AResultNeverGoesDownAndAFasterTimeIsKeptOnItsOwn) {
    std::vector<int> registered;
    // Called with the time of each save that improves on the best one.
    WorldServices::i().registerLevelTime = [&](int ticks, int, const Character&) { registered.push_back(ticks); };
    save({.starsLeft = 1, .time = 300});
    // Slower with more stars left: nothing changes.
    save({.starsLeft = 2, .time = 400});
    EXPECT_EQ(state({}), GameCookie::ONE_STAR);
    EXPECT_EQ(time({}), 300);
    // Faster, but "incomplete" stays below "oneStar": only the time is kept.
    save({.starsLeft = 2, .time = 250});
    EXPECT_EQ(state({}), GameCookie::ONE_STAR);
    EXPECT_EQ(time({}), 250);
    save({.starsLeft = 0, .time = 500});
    // The grade rises although 500 is slower than the best time of 250. Grade and time are judged
    // separately, in both directions.
    EXPECT_EQ(state({}), GameCookie::COMPLETE);
    save({.starsLeft = 1, .time = 100});
    EXPECT_EQ(state({}), GameCookie::COMPLETE);
    // The first time counts as a best one, and so do 250 and 100; the slower 400 and 500 are not
    // passed on.
    EXPECT_EQ(registered, (std::vector<int>{300, 250, 100}));
}

TEST_F(GameStateTest, TheSecondSaveOfAWinLeavesTheNewBestOnShow) {
    save({.time = 321});
    // `INT_MAX` stands for no earlier time, so any first result beats it.
    EXPECT_EQ(GameState::i().previousBestTime, INT_MAX);
    save({.time = 321});
    // The second save compares with the time the first one stored, so the previous best now reads
    // as the new one.
    EXPECT_EQ(GameState::i().previousBestTime, 321);
    EXPECT_EQ(time({}), 321);
}

TEST_F(GameStateTest, ALevelWithoutTargetsSavesNothing) {
    // Brings the cookie up before the capture starts, so that nothing logged while doing so is
    // counted below.
    GameCookie::i();
    testing_support::LogCapture log;
    save({.targets = 0, .time = 0});
    EXPECT_EQ(state({}), GameCookie::UNWON);
    EXPECT_EQ(time({}), GameCookie::NO_TIME);
    EXPECT_EQ(log.errorCount(), 1) << log.errors();
}

TEST_F(GameStateTest, FireballEarnsTheWorldAchievementOnceEveryLevelOfItIsWon) {
    // Replaces the real level list with a world of two levels, so that two wins are enough to
    // finish it.
    GameCookie::i().setLevelIds([](int world) { return world == 1 ? std::vector<int>{20, 21} : std::vector<int>{}; });
    std::vector<std::string> unlocked;
    WorldServices::i().unlockCheevo = [&](const std::string& name) { unlocked.push_back(name); };
    // Two stars left gives "incomplete", which still counts as won towards the achievement.
    save({.starsLeft = 2, .levelId = 20});
    EXPECT_TRUE(unlocked.empty());
    save({.starsLeft = 0, .levelId = 21});
    EXPECT_EQ(unlocked, std::vector<std::string>{"finishWorld1"});
    // DART's wins earn none.
    save({.character = &Character::DART, .levelId = 20});
    EXPECT_EQ(unlocked.size(), 1u);
}

TEST_F(GameStateTest, AWonLevelInPlayIsSavedFromItsRoundTimer) {
    ModelRun run(R"(<Cannon x="0" y="0" width="60" height="60" rotation="45"/>
                    <Target x="300" y="-215" width="35" height="35" rotation="0"/>
                    <Decal name="CoinLarge" x="3000" y="0" width="60" height="60" rotation="0"/>)");
    // Idle ticks before the launch count in `tick` but not in the round timer, so the saved time
    // must come out more than 12 below the tick.
    run.tick(12);
    run.click();
    ASSERT_TRUE(run.tickUntilWon(200));
    // The star at x = 3000 is out of the shot's reach and stays behind, which costs one grade.
    EXPECT_EQ(GameCookie::i().getFinishedState(20, Character::FIREBALL), GameCookie::ONE_STAR);
    EXPECT_EQ(GameCookie::i().getFinishedTime(20, Character::FIREBALL), ModelRun::arena().roundTimer);
    EXPECT_LT(ModelRun::arena().roundTimer, ModelRun::arena().tick - 12);
}
