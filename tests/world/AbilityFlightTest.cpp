/*
 * Checks the ability cards of the shell in a running arena: rocket bursts, the ball, the
 * parachute, the ghost and reversed gravity. A typical test starts an ArenaRun, places a shell
 * with shellAt, hands it a card with startAbility, ticks, and then reads velocity, angle, damping
 * or contacts. The arena is one shared instance that ArenaRun loads when built and unloads when
 * destroyed, so a run must exist before shellAt or terrainBox is called, and settings changed for
 * one case go in after it. Positions are in pixels, body velocities in metres per second.
 */
#include "ArenaRun.h"
#include "TestBlocks.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/abilities/BallAbility.h"
#include "world/arena/abilities/DirectionalRocketClick.h"
#include "world/arena/abilities/GhostAbilityClick.h"
#include "world/arena/abilities/ParachuteAbility.h"
#include "world/arena/abilities/PlainAbilities.h"
#include "world/arena/abilities/ReverseGravity.h"
#include "world/blocks/ShellTouchables.h"
#include "world/blocks/levelBlocks/TriggeredDoor.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace worldtest;
using platform::Vec2;

namespace {

// Angles are in radians and y grows downward, so -PI / 2 points straight up and PI points left.
constexpr double PI = std::numbers::pi;

/// A shell placed by hand, with no arms, flying at `velocity` (metres per second) and facing `facing`.
std::shared_ptr<Shell> shellAt(Vec2 pos, Vec2 velocity, double facing = 0) {
    // The body exists only after create(), so the velocity is set after it. Adding the shell to
    // the arena makes it the one that tick() checks for hits and explodes.
    auto shell = platform::create<Shell>(pos, facing);
    shell->create();
    shell->body()->setLinearVelocity(velocity);
    ArenaRun::arena().add(shell);
    return shell;
}

/// Counts the "endAction" of an ability.
std::shared_ptr<int> countEnds(Ability& ability) {
    // The count is shared because the listener outlives this function; the lambda's copy of the
    // pointer keeps the number alive as long as the ability holds the listener.
    auto ends = std::make_shared<int>(0);
    ability.addEventListener(ArenaEvent::END_ACTION, [ends](platform::Event&) { ++*ends; });
    return ends;
}

/// The shell's x after `ticks` ticks of a 45-degree shot, with a card pressed at tick 10 when given.
double reachAfter(int ticks, const std::shared_ptr<Ability>& card) {
    ArenaLevel level;
    level.cannon = cannonAt({0, 0}, 45);
    // Each call plays its own run from the same default seed, so two results differ only by the
    // card.
    ArenaRun run(level);
    auto shell = run.launch();
    for (int k = 0; k < ticks; ++k) {
        // The press falls after ten full ticks, so a 60-tick run leaves 50 ticks of flight from
        // the press on.
        if (k == 10 && card)
            shell->startAbility(card);
        run.tick();
    }
    return shell->pos().x;
}

} // namespace

TEST(RocketAbilities, ABurstCarriesTheShotAboutFiveHundredPixelsFurther) {
    // The first arena is gone by the time the second one starts, as each run ends inside
    // reachAfter.
    const double plain = reachAfter(60, nullptr);
    const double boosted = reachAfter(60, platform::create<DirectionalRocketClick>(0.0));
    EXPECT_NEAR(boosted - plain, 500, 100);
}

TEST(RocketAbilities, ABurstEndsByItselfAfterASecondOfPlayTime) {
    const struct {
        double dilation;
        int ticks;
    } cases[] = {{1, 30}, {0.68, 44}, {0.5, 60}};
    for (const auto& c : cases) {
        ArenaRun run;
        // Set after the run is built, because its start unloads the arena state that holds this
        // value.
        ArenaRun::arena().timeDilation = c.dilation;
        auto shell = shellAt({0, 0}, {5, 0});
        auto rocket = platform::create<DirectionalRocketClick>(-PI / 2);
        const auto ends = countEnds(*rocket);
        shell->startAbility(rocket);
        EXPECT_NEAR(rocket->currentThrust()->y, -2.5 * c.dilation, 1e-12);
        // Stopping one tick short pins the end to an exact tick: a burst that ends one tick early
        // fails here, one that ends late fails below.
        run.ticks(c.ticks - 1);
        EXPECT_EQ(*ends, 0) << c.dilation;
        EXPECT_EQ(shell->currentAbility(), rocket);
        run.tick();
        EXPECT_EQ(*ends, 1) << c.dilation;
        EXPECT_EQ(shell->currentAbility(), nullptr);
        EXPECT_EQ(shell->body()->linearDamping(), 0);
        EXPECT_FALSE(rocket->currentThrust());
    }
}

TEST(RocketAbilities, BurnsWithoutGravityAndTurnsTheShellTowardTheThrust) {
    ArenaRun run;
    auto shell = shellAt({0, 0}, {0, 0}, 0);
    // Along the flight of a shell at rest: no ramp, full damping at once.
    auto rocket = platform::create<DirectionalRocketClick>(-PI / 2);
    shell->startAbility(rocket);
    run.tick();
    EXPECT_NEAR(shell->body()->linearDamping(), 1.5, 1e-6);
    // A quarter of the turn toward straight up each tick.
    EXPECT_NEAR(shell->body()->angle(), -PI / 8, 1e-6);
    run.ticks(20);
    const Vec2 v = shell->body()->linearVelocity();
    EXPECT_NEAR(v.x, 0, 1e-6);
    // Thrust of 2.5 per tick against damping of 1.5: close to 2.5 * 30 / (1.5 m) upward, and no fall.
    EXPECT_LT(v.y, -15);
    // Three quarters of the remaining turn are left after each tick, so after 21 ticks about
    // 0.0024 of PI / 2 remains, some 0.004 radians and inside the tolerance.
    EXPECT_NEAR(shell->body()->angle(), -PI / 2, 0.01);
}

// During the ramp the damping grows with the square of the share done. In the first case tick 3 of
// 15 gives a share of 0.2 and a damping of 1.5 * 0.04 = 0.06, and tick 15 gives the full 1.5.
TEST(RocketAbilities, ThrustAgainstTheFlightRampsInWithTheSpeedItUndoes) {
    // Straight against 20 m/s: 150 x 1 x 20 / 200 = 15 ticks of ramp; with the ramp switched off, none.
    const struct { int framesToChange, rampTicks; } cases[] = {{150, 15}, {0, 0}};
    for (const auto& c : cases) {
        ArenaRun run;
        // Starting a run resets the Config variables, so the override comes after it and does not
        // leak into the next case.
        Config::FRAMES_TO_CHANGE_THRUST = c.framesToChange;
        auto shell = shellAt({1000, 0}, {20, 0});
        shell->startAbility(platform::create<DirectionalRocketClick>(PI));
        // A ramp of zero ticks still needs one tick to look at, and there the share is 1 at once.
        for (int k = 1; k <= std::max(c.rampTicks, 1); ++k) {
            run.tick();
            const double share = c.rampTicks == 0 ? 1 : static_cast<double>(k) / c.rampTicks;
            EXPECT_NEAR(shell->body()->linearDamping(), 1.5 * share * share, 1e-6) << k;
        }
    }
}

TEST(RocketAbilities, ForwardBurstThrustsTheWayTheShellFacesAndTheNextCardEndsIt) {
    ArenaRun run;
    auto shell = shellAt({0, 0}, {3, 0}, -PI / 2);
    // The 0.7 must not steer the burst: the thrust comes from the shell's facing. An angle of 0.7
    // would give an x thrust of about 1.9, where 0 is expected.
    auto rocket = platform::create<ForewardRocketClick>(0.7);
    shell->startAbility(rocket);
    const Vec2 thrust = *rocket->currentThrust();
    EXPECT_NEAR(thrust.x, 0, 1e-6);
    EXPECT_NEAR(thrust.y, -2.5, 1e-6);
    run.ticks(3);
    EXPECT_GT(shell->body()->linearDamping(), 0);
    // Releasing changes nothing; the next card ends the burst at once.
    shell->abilityButtonUp();
    EXPECT_EQ(shell->currentAbility(), rocket);
    shell->startAbility(platform::create<DirectionalRocket>(0.0));
    EXPECT_FALSE(rocket->currentThrust());
    EXPECT_EQ(shell->body()->linearDamping(), 0);
}

// The ground's top edge is at y = 100 - 20 = 80, which puts the starting ball 40 pixels above it,
// near enough for its sensor but not for the shell itself.
TEST(BallAbility, RollsOnTerrainAndJumpsOffItOnRelease) {
    ArenaRun run;
    ArenaRun::terrainBox({0, 100}, 600, 20);
    auto shell = shellAt({-300, 40}, {8, 4});
    auto ball = platform::create<BallAbility>();
    shell->startAbility(ball);
    // The landing turns the fall into a roll at the speed the ball had in the air.
    std::optional<double> landedAt;
    for (int k = 0; k < 40; ++k) {
        // Taken before the tick, since the tick that lands the ball already replaces the fall with
        // the roll.
        const double airSpeed = shell->body()->linearVelocity().length();
        run.tick();
        // The sensor has touched from the start; the second contact is the shell's own circle.
        if (!landedAt && ball->groundContacts() == 2) {
            landedAt = shell->body()->linearVelocity().x;
            EXPECT_NEAR(*landedAt, airSpeed, 1e-4);
        }
    }
    ASSERT_TRUE(landedAt);
    // tick() explodes a shell that has hit something solid, so this flag has to stay false for the
    // ball to keep rolling.
    EXPECT_FALSE(shell->hasHitShomethingSolid);
    EXPECT_GT(ball->groundContacts(), 0);
    EXPECT_GT(shell->pos().x, -200);
    ASSERT_TRUE(ball->jumpVec());
    EXPECT_NEAR(ball->jumpVec()->x, 0, 1e-6);
    EXPECT_NEAR(ball->jumpVec()->y, -1, 1e-6);

    // Up is negative, so the speed before minus the speed after gives the jump as a positive
    // number.
    const double before = shell->body()->linearVelocity().y;
    shell->abilityButtonUp();
    const double jump = before - shell->body()->linearVelocity().y;
    EXPECT_NEAR(jump, BallAbility::JUMP_IMPULSE / shell->body()->mass(), 1e-6);
    // One fixture is left, the shell's own, so the release has also removed the ball's sensor.
    EXPECT_EQ(shell->body()->fixtures().size(), 1u);
}

TEST(BallAbility, RollsAndJumpsOnAClosedDoorAsOnTerrainAndFallsThroughItOnceOpen) {
    ArenaRun run;
    auto& state = ArenaRun::arena();
    // The door lies where the ground would be; its trigger is where the ball starts, so the fuse burns at once.
    auto door = platform::create<TriggeredDoor>(Vec2{0, 100}, 600, 20, 0, false, false, 1, Vec2{-300, 40});
    state.add(door);
    door->create();
    auto shell = shellAt({-300, 40}, {8, 4});
    auto ball = platform::create<BallAbility>();
    shell->startAbility(ball);
    run.ticks(20);
    // The door counts as open from the moment it is triggered, yet while the fuse count is above
    // zero it still carries the ball and gives it a jump direction.
    ASSERT_TRUE(door->isOpen());
    ASSERT_GT(door->fuseCount(), 0);
    EXPECT_FALSE(shell->hasHitShomethingSolid);
    EXPECT_EQ(ball->groundContacts(), 2);
    ASSERT_TRUE(ball->jumpVec());
    EXPECT_NEAR(ball->jumpVec()->y, -1, 1e-6);

    run.ticks(60);
    EXPECT_EQ(door->fuseCount(), -1);
    EXPECT_FALSE(shell->hasHitShomethingSolid);
    // The slab reaches down to y = 120, so a shell below 200 has fallen right through it.
    EXPECT_GT(shell->pos().y, 200);
}

TEST(BallAbility, AReleaseInTheAirOnlyTurnsTheShellToItsFlight) {
    ArenaRun run;
    auto shell = shellAt({0, 0}, {-4, -3});
    auto ball = platform::create<BallAbility>();
    shell->startAbility(ball);
    // No rightward part: a backward spin, and the facing turns by -0.1 a tick from 0.
    EXPECT_EQ(shell->body()->angularVelocity(), -5);
    run.ticks(3);
    EXPECT_NEAR(shell->body()->angle(), -0.3, 1e-6);
    // Read after the ticks, so that only what the release itself does to the velocity can fail the
    // comparison.
    const Vec2 v = shell->body()->linearVelocity();
    shell->abilityButtonUp();
    EXPECT_EQ(shell->body()->linearVelocity(), v);
    EXPECT_NEAR(shell->body()->angle(), Utils::angleOfVector(v), 1e-6);
    EXPECT_EQ(shell->body()->angularVelocity(), 0);
}

// The ball's contact count covers whatever its sensor touches, so an object destroyed inside the
// sensor must give back what it added. A lost or leftover contact would spoil the next jump.
TEST(BallAbility, KeepsTheGroundWhenATargetInsideItsSensorIsDestroyed) {
    ArenaRun run;
    ArenaRun::terrainBox({0, 100}, 600, 20);
    auto shell = shellAt({0, 55}, {2, 0});
    auto ball = platform::create<BallAbility>();
    shell->startAbility(ball);
    run.ticks(10);
    // The count is only worth comparing once the ball has reached the ground, 5 pixels below its
    // start.
    ASSERT_GT(ball->groundContacts(), 0);
    const int onGround = ball->groundContacts();
    // Inside the 60-pixel sensor but clear of the shell: the sensor takes it, and its contact ends as terrain's would.
    auto target = platform::create<Target>(shell->pos() + Vec2{0, -50}, 0.0, Character::FIREBALL, 10, 10);
    ArenaRun::arena().add(target);
    target->create();
    run.ticks(3);
    ASSERT_TRUE(target->targetActivated());
    EXPECT_FALSE(shell->hasHitShomethingSolid);
    EXPECT_EQ(ball->groundContacts(), onGround);
    const double before = shell->body()->linearVelocity().y;
    shell->abilityButtonUp();
    // A strong upward kick shows that the ball still knew its ground after the target was gone.
    EXPECT_LT(shell->body()->linearVelocity().y, before - 10);
}

TEST(BallAbility, TouchingOnlyWithItsSensorGivesNoJumpWithoutAnEarlierLanding) {
    ArenaRun run;
    ArenaRun::terrainBox({0, 100}, 600, 20);
    // Without gravity the shell keeps its height, so no landing can happen during the ticks.
    ArenaRun::arena().world().setGravity({0, 0});
    // 35 pixels above the ground: the sensor overlaps it, the shell does not.
    auto shell = shellAt({0, 25}, {1, 0});
    auto ball = platform::create<BallAbility>();
    shell->startAbility(ball);
    run.ticks(2);
    EXPECT_GT(ball->groundContacts(), 0);
    // A contact alone is not enough to jump: the direction is set by a landing, and without one
    // the release adds no impulse.
    EXPECT_FALSE(ball->jumpVec());
    const Vec2 v = shell->body()->linearVelocity();
    shell->abilityButtonUp();
    EXPECT_NEAR(shell->body()->linearVelocity().y, v.y, 1e-6);
}

// Only the side the shell faces decides the drift, not how far it leans: the second facing is just
// 0.1 radians past straight up to the left and still gives the full -6.25.
TEST(ParachuteAbility, SettlesToASlowFallDriftingTheWayTheShellFaces) {
    const struct { double facing, drift; } cases[] = {{0.2, 6.25}, {-PI / 2 - 0.1, -6.25}};
    for (const auto& c : cases) {
        ArenaRun run;
        auto shell = shellAt({1500, 0}, {0, 12}, c.facing);
        shell->startAbility(platform::create<ParachuteAbility>());
        run.ticks(120);
        const Vec2 v = shell->body()->linearVelocity();
        EXPECT_NEAR(v.x, c.drift, 0.05) << c.facing;
        EXPECT_NEAR(v.y, 2, 0.1) << c.facing;
        shell->abilityButtonUp();
        // Closing the parachute keeps a tenth of the sideways speed, so 6.25 drops to about 0.625.
        EXPECT_NEAR(shell->body()->linearVelocity().x, v.x * 0.1, 1e-6);
        EXPECT_EQ(shell->currentAbility(), nullptr);
    }
}

// Both obstacles lie on the path, the terrain from x = 160 to 240 and the crate from 380 to 420,
// so passing 450 unharmed means going through both.
TEST(GhostAbilityClick, PassesThroughEverythingForFiftyUpdatesInAStraightLine) {
    ArenaRun run;
    ArenaRun::terrainBox({200, 0}, 40, 200);
    auto crate = platform::create<Recorder>(Vec2{400, 0}, 20, 20, true);
    ArenaRun::arena().add(crate);
    crate->create();
    auto shell = shellAt({0, 0}, {6, 8}, 0);
    auto ghost = platform::create<GhostAbilityClick>();
    const auto ends = countEnds(*ghost);
    shell->startAbility(ghost);
    // The way it faces, at its speed.
    run.ticks(49);
    // The speed of (6, 8) is 10, and a facing of 0 points it to the right. The comparison is
    // exact, so gravity must not act on the ghost.
    EXPECT_EQ(shell->body()->linearVelocity(), (Vec2{10, 0}));
    EXPECT_GT(shell->pos().x, 450);
    EXPECT_FALSE(shell->hasHitShomethingSolid);
    EXPECT_EQ(crate->begins(), 0);
    EXPECT_EQ(*ends, 0);
    run.tick();
    EXPECT_EQ(*ends, 1);
    // The ghost has to hand back the shell's normal filter, or the shell would go on missing
    // things after the card ends.
    const auto& filter = shell->fixtures().front()->filter();
    EXPECT_EQ(filter.mask, 0xffff);
    EXPECT_EQ(filter.group, -2);
}

// The terrain spans x = 350 to 550. The shell is past 450 by the last ghost ticks, so it turns
// solid well inside.
TEST(GhostAbilityClick, EndingInsideTerrainDiesAtTheNextContact) {
    ArenaRun run;
    ArenaRun::terrainBox({450, 0}, 100, 100);
    auto shell = shellAt({0, 0}, {10, 0}, 0);
    shell->startAbility(platform::create<GhostAbilityClick>());
    run.ticks(50);
    EXPECT_FALSE(shell->hasHitShomethingSolid);
    // The contact comes from a step after the filter is restored. The test holds its own pointer,
    // so the flag can still be read once the shell has left the arena.
    run.ticks(2);
    EXPECT_TRUE(shell->hasHitShomethingSolid);
}

// The card turns the gravity of the whole world, which outlives the shell, so each way of ending
// the card must put it back. The crate shows that bodies other than the shell rise too.
TEST(ReverseGravity, LiftsEveryBodyUntilTheCardEnds) {
    enum class End { release, nextCard, explosion };
    for (const End end : {End::release, End::nextCard, End::explosion}) {
        ArenaRun run;
        auto crate = platform::create<Crate>(Vec2{500, 0}, 10, 10);
        ArenaRun::arena().add(crate);
        crate->create();
        auto shell = shellAt({0, 0}, {0, 0});
        shell->startAbility(platform::create<ReverseGravity>());
        run.ticks(10);
        EXPECT_LT(crate->body()->linearVelocity().y, -4);
        EXPECT_LT(shell->body()->linearVelocity().y, -4);
        switch (end) {
        case End::release: shell->abilityButtonUp(); break;
        case End::nextCard: shell->startAbility(platform::create<DirectionalRocket>(0.0)); break;
        case End::explosion: run.explodeShell(); break;
        }
        EXPECT_EQ(ArenaRun::arena().world().gravity(), (Vec2{0, Config::GRAVITY}));
    }
}

namespace {
// A static wind zone that reaches 400 pixels from its centre each way and, being a sensor, pushes
// without blocking.
class Gust : public Crate, public WindSource {
public:
    Gust(Vec2 pos, Vec2 push) : Crate(pos, 400, 400, true), _push(push) {}
    ObjectKind kind() const override { return ObjectKind::wind; }
    bool isSensor() const override { return true; }
    Vec2 windVector() const override { return _push; }

private:
    Vec2 _push;
};
} // namespace

// Both the shell and the ball's sensor overlap the zone. The push must equal the zone's own, not
// double it, and must survive the end of the sensor's contact.
TEST(BallAbility, ItsSensorNeitherStartsNorStopsTheWindOrTheWater) {
    ArenaRun run;
    const Vec2 push{0, -0.5};
    auto gust = platform::create<Gust>(Vec2{0, 0}, push);
    ArenaRun::arena().add(gust);
    gust->create();
    auto shell = shellAt({0, 0}, {0.5, 0});
    auto ball = platform::create<BallAbility>();
    shell->startAbility(ball);
    run.ticks(3);
    ASSERT_EQ(shell->windPush(), push);
    // Ending the ball form removes its sensor while the shell is still deep in the zone.
    shell->abilityButtonUp();
    run.tick();
    EXPECT_EQ(shell->windPush(), push);
}
