/*
 * Checks what ArenaState registers from a level, what it keeps over a reset, how it tracks the
 * current shell and tentacles, and when it announces a won level. Levels are put together in code
 * and handed to ArenaRun, which loads them into the one shared state, so only one run may be alive
 * at a time.
 */
#include "ArenaRun.h"
#include "TestBlocks.h"
#include "core/events/GameEvent.h"
#include "world/arena/ArenaEvent.h"

#include <gtest/gtest.h>

using namespace worldtest;
using platform::Vec2;

namespace {

// Its kind alone makes the arena count it among the stars; otherwise it is a static crate.
class Star : public Crate {
public:
    Star() : Crate(Vec2{}, 10, 10, true) {}
    ObjectKind kind() const override { return ObjectKind::star; }
};

std::shared_ptr<Target> targetFor(const Character& character, Vec2 pos = {}) {
    return platform::create<Target>(pos, 0.0, character);
}

} // namespace

// For FIREBALL the three targets hold two of its own, and two stars and three marks register: 1 +
// 2 + 2 + 3 = 8 objects. For DART the list is cut to two targets, one its own, and with no stars
// and two marks that makes 1 + 1 + 0 + 2 = 4.
TEST(ArenaState, RegistersTheLevelForTheCharacterInPlay) {
    const struct {
        const Character* character;
        int targets, stars, others;
    } cases[] = {{&Character::FIREBALL, 2, 2, 3}, {&Character::DART, 1, 0, 2}};
    for (const auto& c : cases) {
        ArenaLevel level;
        level.character = c.character;
        level.targets = {targetFor(Character::FIREBALL), targetFor(Character::DART), targetFor(Character::FIREBALL)};
        level.targets.resize(c.character == &Character::FIREBALL ? 3 : 2);
        for (const Character* star : {static_cast<const Character*>(nullptr), &Character::FIREBALL, &Character::DART})
            level.decals.push_back({platform::create<Star>(), star, true});
        for (const Character* mark : {static_cast<const Character*>(nullptr), &Character::FIREBALL, &Character::DART})
            level.decals.push_back({platform::create<Crate>(Vec2{}, 5, 5), mark, false});
        ArenaRun run(level);
        auto& state = ArenaRun::arena();
        EXPECT_EQ(state.numTargetsTotal(), c.targets) << c.character->index();
        EXPECT_EQ(static_cast<int>(state.stars().size()), c.stars) << c.character->index();
        // The cannon, the targets, the stars and the other decals.
        EXPECT_EQ(static_cast<int>(state.physicsObjects().size()), 1 + c.targets + c.stars + c.others);
    }
}

TEST(ArenaState, ResetKeepsTheScreensCountsAndForgetsTheFlight) {
    ArenaLevel level;
    level.targets = {targetFor(Character::FIREBALL, {600, 0})};
    ArenaRun run(level);
    auto& state = ArenaRun::arena();
    run.launch();
    run.ticks(3);
    state.roundTimer = 3;
    state.levelTimeDilation = 0.5;
    state.hasFinishedLevel = true;
    int announced = 0;
    // Added after the launch, so the two announcements counted below come from the reset itself.
    state.addEventListener(GameEvent::NEW_SKINNABLE, [&](platform::Event&) { ++announced; });
    state.reset();
    EXPECT_EQ(state.numShots, 1);
    EXPECT_EQ(state.tick, 3);
    EXPECT_EQ(state.roundTimer, 3);
    EXPECT_EQ(state.levelTimeDilation, 0.5);
    EXPECT_FALSE(state.hasFinishedLevel);
    EXPECT_EQ(state.shell(), nullptr);
    EXPECT_EQ(state.tentacles(), nullptr);
    EXPECT_EQ(announced, 2);
    // A reset leaves the blocks without bodies; they get them when the block manager's create()
    // runs.
    EXPECT_EQ(state.cannon()->body(), nullptr);
}

TEST(ArenaState, RemovingAnOldTentacleSetKeepsTheCurrentOne) {
    ArenaRun run;
    auto& state = ArenaRun::arena();
    auto first = run.launch();
    const auto oldSet = state.tentacles();
    state.remove(first);
    auto second = run.launch();
    const auto newSet = state.tentacles();
    ASSERT_NE(oldSet, newSet);
    // The old set is removed after a new one took its place, so the removal must clear the current
    // set only when it is the same object.
    state.remove(oldSet);
    EXPECT_EQ(state.tentacles(), newSet);
    EXPECT_TRUE(oldSet->isKilled());
    state.remove(second);
    EXPECT_EQ(state.shell(), nullptr);
    // A second removal of the same shell must do nothing.
    state.remove(second);
}

TEST(ArenaState, LevelIsWonOnlyWithEveryTargetDownAndNoShellFlying) {
    {
        // With no targets the level is won on the first tick. The inner scope ends this run before
        // the next one loads its level into the same state.
        ArenaRun run;
        int won = 0;
        ArenaRun::arena().addEventListener(ArenaEvent::LEVEL_FINISHED, [&](platform::Event&) { ++won; });
        run.tick();
        EXPECT_EQ(won, 1);
    }
    ArenaLevel level;
    const auto target = targetFor(Character::FIREBALL, {500, 0});
    level.targets = {target};
    ArenaRun run(level);
    int won = 0;
    ArenaRun::arena().addEventListener(ArenaEvent::LEVEL_FINISHED, [&](platform::Event&) { ++won; });
    run.launch();
    run.tick();
    // The last target is down, but the shell still flies, so the win has to wait until it is gone.
    target->kill();
    run.tick();
    EXPECT_EQ(won, 0);
    run.explodeShell();
    run.tick();
    EXPECT_EQ(won, 1);
}
