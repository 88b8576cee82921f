/*
 * Follows a grappling hook from its firing through flight, latching and swinging to its fading
 * out. Starting the ability on a shell creates the hook; when the hook latches the ability reports
 * grappling, and letting go or exploding makes the ability drop its pointer. Tests therefore fetch
 * the hook right after the start and keep their own pointer to watch it afterwards. The swing
 * tests keep gravity, while those on reach and obstacles switch it off so that shell and crate
 * stay where they were put.
 */
#include "world/arena/abilities/GrapplingHook.h"

#include "ArenaRun.h"
#include "TestBlocks.h"
#include "world/arena/abilities/GrapplingHookAbility.h"
#include "world/blocks/levelBlocks/TriggeredDoor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

using namespace worldtest;
using platform::Vec2;

namespace {

// With y growing downwards a negative quarter turn points up: its cosine is 0 and its sine -1.
constexpr double UP = -std::numbers::pi / 2;

std::shared_ptr<Shell> shellAt(Vec2 pos, Vec2 velocity) {
    auto shell = platform::create<Shell>(pos, 0.0);
    shell->create();
    shell->body()->setLinearVelocity(velocity);
    ArenaRun::arena().add(shell);
    return shell;
}

// Asks the arena's own list, since the test's pointer keeps a hook alive after the arena has let
// it go.
bool registered(const std::shared_ptr<GrapplingHook>& hook) {
    const auto& objects = ArenaRun::arena().physicsObjects();
    return std::find(objects.begin(), objects.end(), hook) != objects.end();
}

/// A shell with its arms flying right at 10 m/s under a ceiling 300 pixels up, whose hook has just latched onto it.
struct Swing {
    // Declared first so that the arena exists before anything is added to it and is destroyed
    // after the pointers below.
    ArenaRun run;
    std::shared_ptr<Shell> shell;
    std::shared_ptr<GrapplingHookAbility> ability;
    std::shared_ptr<GrapplingHook> hook;
    double speedAtLatch = 0;

    Swing() {
        // The box is centred at y -330 with a half-height of 30, so its underside is at y -300.
        ArenaRun::terrainBox({0, -330}, 800, 30);
        shell = shellAt({0, 0}, {10, 0});
        // The arms share the shell's group with the hook, and must not catch it.
        auto tentacles = platform::create<Tentacles>(*shell);
        ArenaRun::arena().add(tentacles);
        tentacles->create();
        ability = platform::create<GrapplingHookAbility>(UP);
        shell->startAbility(ability);
        hook = ability->hook();
        // The wait is bounded, so a hook that misses leaves the ability not grappling instead of
        // hanging the test. The speed is read on the very tick of the latch, before swinging can
        // alter it.
        for (int k = 0; k < 20 && !ability->isGrappling(); ++k)
            run.tick();
        speedAtLatch = shell->body()->linearVelocity().length();
    }

    double ropeLength() const { return (shell->pos() - hook->pos()).length(); }
};

} // namespace

TEST(GrapplingHook, FliesAboutFiveHundredFortyPixelsAndThenNeverLatches) {
    ArenaRun run;
    ArenaRun::arena().world().setGravity({0, 0});
    // Terrain beyond reach, struck after the hook has flown out of it.
    ArenaRun::terrainBox({850, 0}, 50, 300);
    // The wall's near face is at 850 - 50 = 800, well past the 540 to 600 pixels at which the hook
    // counts as over its length.
    auto shell = shellAt({0, 0}, {0, 0});
    auto ability = platform::create<GrapplingHookAbility>(0.0);
    shell->startAbility(ability);
    const auto hook = ability->hook();
    ASSERT_TRUE(hook && registered(hook));
    int ticks = 0;
    while (!hook->overMaxLength && ticks < 30) {
        run.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_GT(hook->pos().x, 540);
    EXPECT_LE(hook->pos().x, 600);
    // The greatest x is kept because the hook need not rest where it struck. Reaching the wall
    // proves that the refusal to latch comes from the length and not from a miss.
    double farthest = 0;
    for (int k = 0; k < 20; ++k) {
        run.tick();
        farthest = std::max(farthest, hook->pos().x);
    }
    // It struck the wall.
    EXPECT_NEAR(farthest, 800 - GrapplingHook::GRAPPLE_HOOK_SIZE, 10);
    EXPECT_FALSE(hook->isLatched());
    EXPECT_FALSE(ability->isGrappling());
}

TEST(GrapplingHook, SwingsTheShellAtAFixedRadiusKeepingItsSpeedAtTheCatch) {
    Swing swing;
    ASSERT_TRUE(swing.ability->isGrappling());
    EXPECT_NEAR(swing.hook->pos().y, -300 + GrapplingHook::GRAPPLE_HOOK_SIZE, 2);
    // The distance at the latch is the rope's length for the whole swing. The speed is compared
    // over just four ticks, the radius over all that follow.
    const double radius = swing.ropeLength();
    for (int k = 0; k < 4; ++k) {
        swing.run.tick();
        EXPECT_NEAR(swing.shell->body()->linearVelocity().length(), swing.speedAtLatch, 1e-5) << k;
    }
    double farthest = swing.shell->pos().x;
    bool cameBack = false;
    for (int k = 0; k < 150 && !cameBack; ++k) {
        swing.run.tick();
        EXPECT_NEAR(swing.ropeLength(), radius, 1.5) << k;
        farthest = std::max(farthest, swing.shell->pos().x);
        // The shell must first go more than 150 pixels to the right of the hook and then cross
        // back to its left, so a shell hanging still cannot pass.
        cameBack = swing.shell->pos().x < swing.hook->pos().x;
    }
    EXPECT_GT(farthest - swing.hook->pos().x, 150);
    EXPECT_TRUE(cameBack);
    EXPECT_FALSE(swing.shell->hasHitShomethingSolid);
}

TEST(GrapplingHook, LettingGoFreesTheShellAtOnceAndTheHookFadesForElevenTicks) {
    enum class End { release, explosion };
    for (const End end : {End::release, End::explosion}) {
        Swing swing;
        swing.run.ticks(10);
        const Vec2 v = swing.shell->body()->linearVelocity();
        if (end == End::release)
            swing.shell->abilityButtonUp();
        else
            swing.run.explodeShell();
        EXPECT_FALSE(swing.ability->isGrappling());
        EXPECT_EQ(swing.ability->hook(), nullptr);
        if (end == End::release) {
            EXPECT_EQ(swing.shell->body()->linearVelocity(), v);
            EXPECT_EQ(swing.shell->body()->linearDamping(), 0);
            const double before = swing.ropeLength();
            // Once free the shell leaves along the tangent, so the distance must grow: from a
            // radius of 300, a step of 10 gives about 300.17. The other branch runs one tick as
            // well, so both enter the loop below with one tick of fading done.
            swing.run.tick();
            EXPECT_GT(swing.ropeLength(), before);
        } else {
            swing.run.tick();
        }
        // The timer loses 0.1 a tick and stands at 0.8 after the second and 0 after the tenth,
        // when the hook is still registered. The eleventh tick removes it.
        for (int k = 2; k <= 10; ++k) {
            swing.run.tick();
            EXPECT_NEAR(swing.hook->finishingTimer, 1 - 0.1 * k, 1e-9);
            EXPECT_TRUE(registered(swing.hook));
        }
        swing.run.tick();
        EXPECT_FALSE(registered(swing.hook));
        EXPECT_TRUE(swing.hook->isKilled());
    }
}

TEST(GrapplingHook, NeverLatchesOntoAnObjectNorADoorOpenOrShut) {
    enum class Obstacle { crate, shutDoor, openDoor };
    for (const Obstacle obstacle : {Obstacle::crate, Obstacle::shutDoor, Obstacle::openDoor}) {
        ArenaRun run;
        auto& arena = ArenaRun::arena();
        arena.world().setGravity({0, 0});
        auto shell = shellAt({0, 0}, {0, 0});
        std::shared_ptr<PhysicsObject> thing;
        if (obstacle == Obstacle::crate) {
            thing = platform::create<Crate>(Vec2{0, -200}, 100, 10, true);
        } else {
            // The open door's trigger lies where the shell waits, so its fuse burns out before the hook flies.
            const Vec2 trigger = obstacle == Obstacle::openDoor ? Vec2{0, 0} : Vec2{600, 0};
            thing = platform::create<TriggeredDoor>(Vec2{0, -200}, 100, 10, 0, false, false, 0, trigger);
        }
        arena.add(thing);
        thing->create();
        // The wait of 35 ticks outlasts the door's fuse of 30. The shut door's trigger is 600
        // pixels away from the resting shell and is never touched.
        run.ticks(35);
        if (auto door = std::dynamic_pointer_cast<TriggeredDoor>(thing)) {
            ASSERT_EQ(door->isOpen(), obstacle == Obstacle::openDoor);
        }
        auto ability = platform::create<GrapplingHookAbility>(UP);
        shell->startAbility(ability);
        const auto hook = ability->hook();
        // At 54 pixels or more a tick, eight ticks carry a free hook beyond 430 pixels. The
        // obstacle spans y -190 to -210, so being above -250 shows that it was passed.
        run.ticks(8);
        EXPECT_FALSE(hook->isLatched()) << static_cast<int>(obstacle);
        EXPECT_FALSE(ability->isGrappling());
        // Passed through the open door; held back by the solid ones.
        EXPECT_EQ(hook->pos().y < -250, obstacle == Obstacle::openDoor) << hook->pos().y;
    }
}
