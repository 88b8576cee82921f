/*
 * Checks a fired shell's flight path, its end, its slowing and turning, and its dealings with the
 * blocks it meets. The tests set up an ArenaRun, launch or create a shell, step time and then read
 * the shell's state. The arena is reached through the static ArenaRun::arena(), so a run has to
 * exist before blocks are added to it or its settings changed. Small crate subclasses play the
 * bouncer, brambles, flames and wind by overriding the kind, and two of them count the calls they
 * receive. World y grows downward, so upward speeds and pushes are negative.
 */
#include "ArenaRun.h"
#include "TestBlocks.h"
#include "core/events/UiEvent.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/abilities/Ability.h"
#include "world/blocks/ShellTouchables.h"

#include <gtest/gtest.h>

#include <optional>

using namespace worldtest;
using platform::Vec2;

namespace {

/// The shell's flight from a cannon at the origin, relative to the launch point with y up, tick by tick (entry k
/// is the position after the k-th tick counting the launch tick).
std::vector<Vec2> flight(double elevation, int ticks) {
    ArenaLevel level;
    level.cannon = cannonAt({0, 0}, elevation);
    ArenaRun run(level);
    auto shell = run.launch();
    // Entry 0 is the launch point, which keeps indices equal to tick numbers. The path stops early
    // once the arena has no shell, so it may hold fewer than ticks + 1 entries.
    std::vector<Vec2> path{{0, 0}};
    for (int k = 0; k < ticks && ArenaRun::arena().shell(); ++k) {
        run.tick();
        path.push_back({shell->pos().x, -shell->pos().y});
    }
    return path;
}

} // namespace

TEST(Shell, FollowsTheFlightTable) {
    const struct {
        double elevation;
        double apexHeight, apexX;
        int apexTick;
        double backX;
        int backTick;
        double lowerX;
        int lowerTick;
    } cases[] = {{15, 28, 214, 11, 387, 22, 732, 47},
                 {45, 223, 379, 30, 634, 60, 734, 76},
                 {60, 337, 317, 37, 510, 74, 562, 88}};
    for (const auto& c : cases) {
        // 120 ticks reach past the latest tick in the table, 88 for the 60 degree shot.
        const auto path = flight(c.elevation, 120);
        std::size_t apex = 0;
        for (std::size_t k = 0; k < path.size(); ++k)
            if (path[k].y > path[apex].y)
                apex = k;
        EXPECT_NEAR(path[apex].y, c.apexHeight, 3) << c.elevation;
        EXPECT_NEAR(path[apex].x, c.apexX, 6) << c.elevation;
        EXPECT_NEAR(static_cast<double>(apex), c.apexTick, 1) << c.elevation;
        // The search starts at the apex because the path begins at height 0, which would end it at
        // once.
        std::size_t back = apex;
        while (back < path.size() && path[back].y > 0)
            ++back;
        // Asserted, not just expected, because path[back] is read next.
        ASSERT_LT(back, path.size()) << c.elevation;
        // Where the path crosses the launch height between the two ticks.
        const Vec2 above = path[back - 1], below = path[back];
        // Linear interpolation: with 6 above and -2 below, the crossing lies 6 / 8 = 0.75 of the
        // way from the first point to the second.
        const double crossing = above.x + (below.x - above.x) * above.y / (above.y - below.y);
        EXPECT_NEAR(crossing, c.backX, 6) << c.elevation;
        EXPECT_NEAR(static_cast<double>(back), c.backTick, 1) << c.elevation;
        std::size_t lower = back;
        // Carries on down to 300 pixels below the launch height, which tests the falling part of
        // the curve well beyond the crossing.
        while (lower < path.size() && path[lower].y > -300)
            ++lower;
        ASSERT_LT(lower, path.size()) << c.elevation;
        EXPECT_NEAR(path[lower].x, c.lowerX, 8) << c.elevation;
        EXPECT_NEAR(static_cast<double>(lower), c.lowerTick, 1) << c.elevation;
    }
}

TEST(Shell, LeavesStraightUpFromAnUnturnedCannon) {
    ArenaLevel level;
    // This 0.0 is the cannon's own rotation and points it straight up, unlike cannonAt with
    // elevation 0, which fires level.
    level.cannon = platform::create<Cannon>(Vec2{0, 0}, 0.0);
    ArenaRun run(level);
    auto shell = run.launch();
    const Vec2 v = shell->body()->linearVelocity();
    EXPECT_NEAR(v.x, 0, 1e-6);
    EXPECT_NEAR(v.y * PX / 30, -21.5, 0.05);
}

TEST(Shell, HittingTerrainExplodesItAtTheNextTick) {
    ArenaLevel level;
    level.cannon = cannonAt({0, 0}, 45);
    ArenaRun run(level);
    // The box spans x 260 to 340 and y -300 to 100. The 45 degree shot peaks at about 223, so it
    // meets the left face and cannot pass over the top.
    ArenaRun::terrainBox({300, -100}, 40, 200);
    auto shell = run.launch();
    int flagged = -1;
    for (int k = 0; k < 40 && flagged < 0; ++k) {
        run.tick();
        if (shell->hasHitShomethingSolid)
            flagged = k;
    }
    ASSERT_GE(flagged, 0);
    // The left face is at 300 - 40 = 260, and the shell's centre stops about 20 short of it, near
    // 240.
    EXPECT_NEAR(shell->pos().x, 300 - 40 - 20, 15);
    // The hit only raises the flag; the shell stays in the arena until the following tick removes
    // it.
    EXPECT_EQ(ArenaRun::arena().shell(), shell);
    run.tick();
    EXPECT_EQ(ArenaRun::arena().shell(), nullptr);
    EXPECT_TRUE(shell->isKilled());
}

TEST(Shell, IsMarkedOnlyBeyondTheSideAndBottomMargins) {
    // The pairs bracket the left limit between -599 and -601 and the bottom one between 1399 and
    // 1401. At 800 above the origin the shell is still unmarked, since flying high must not end a
    // shot.
    const struct {
        Vec2 pos;
        bool dead;
    } cases[] = {{{3550, 0}, false}, {{3601, 0}, true}, {{-599, 0}, false}, {{-601, 0}, true},
                 {{0, 1399}, false}, {{0, 1401}, true}, {{0, -800}, false}};
    for (const auto& c : cases) {
        ArenaRun run;
        auto shell = platform::create<Shell>(c.pos, 0.0);
        // Called directly, without create() or a launch, so only the position given above decides
        // the result.
        shell->update();
        EXPECT_EQ(shell->hasHitShomethingSolid, c.dead) << c.pos.x << "," << c.pos.y;
    }
}

TEST(Shell, LosesHorizontalSpeedByTheTimeFactorOnlyWithoutAnAbility) {
    // The loss scales linearly with the time factor: 0.013 at full speed, 0.0065 at half, so 10
    // becomes 9.87 or 9.935. The tolerance of 1e-4 is tight enough to reject 0.987 to the power
    // 0.5, which would give about 9.9348.
    const struct {
        double dilation;
        bool withAbility;
        double kept;
    } cases[] = {{1, false, 0.987}, {0.5, false, 0.9935}, {1, true, 1}};
    for (const auto& c : cases) {
        ArenaRun run;
        ArenaRun::arena().timeDilation = c.dilation;
        auto shell = platform::create<Shell>(Vec2{0, 0}, 0.0);
        shell->create();
        if (c.withAbility)
            shell->startAbility(platform::create<Ability>());
        shell->body()->setLinearVelocity({10, 0});
        shell->update();
        EXPECT_NEAR(shell->body()->linearVelocity().x, 10 * c.kept, 1e-4) << c.dilation;
    }
}

TEST(Shell, TurnsTowardItsFlightByAtMostTheTurnSpeed) {
    // An offset of 0.3 is closed by a twentieth, 0.015. A twentieth of 1.0 would be 0.05, so the
    // turn is held at 0.03, with the sign following the offset.
    const struct { double offset, turn; } cases[] = {{0.3, 0.015}, {1.0, 0.03}, {-1.0, -0.03}};
    for (const auto& c : cases) {
        ArenaRun run;
        auto shell = platform::create<Shell>(Vec2{0, 0}, 0.0);
        shell->create();
        // A running ability keeps the horizontal damping from bending the heading first.
        shell->startAbility(platform::create<Ability>());
        // With the body at angle 0, the direction of the velocity set next is exactly the gap to
        // be closed.
        shell->body()->setTransform({}, 0);
        shell->body()->setLinearVelocity(Utils::vectorOfAngle(c.offset) * 10);
        shell->update();
        EXPECT_NEAR(shell->body()->angle(), c.turn, 1e-6) << c.offset;
    }
}

namespace {

// A solid wall that counts how often the shell asks it to bounce, so a double call would show.
class Bouncy : public Crate, public Bounceable {
public:
    Bouncy(Vec2 pos) : Crate(pos, 40, 40, true) {}
    ObjectKind kind() const override { return ObjectKind::bouncer; }
    void bounce() override { ++bounces; }
    int bounces = 0;
};

// Counts burns but stays in place, so a test can tell a burn from a plain hit.
class Brambles : public Crate, public Burnable {
public:
    Brambles(Vec2 pos) : Crate(pos, 40, 40, true) {}
    ObjectKind kind() const override { return ObjectKind::blueBrambles; }
    void burnUp() override { ++burns; }
    int burns = 0;
};

// A sensor, so the shell passes through it and flies on to the wall behind.
class Flames : public Crate {
public:
    Flames(Vec2 pos) : Crate(pos, 40, 40, true) {}
    ObjectKind kind() const override { return ObjectKind::blueFlames; }
    bool isSensor() const override { return true; }
};

/// A shell fired at a wall of the given block.
template <class Wall>
struct ShotAt {
    // Members are initialised in this order and destroyed in reverse, so the run exists before the
    // wall is made and outlives both wall and shell.
    ArenaRun run;
    std::shared_ptr<Wall> wall = platform::create<Wall>(Vec2{200, 0});
    std::shared_ptr<Shell> shell;
    ShotAt() : run(levelWith()) {
        // The wall is in the arena before the launch. Its near face is at x = 200 - 40 = 160, in
        // the path of the level shot.
        ArenaRun::arena().add(wall);
        wall->create();
        shell = run.launch();
    }
    static ArenaLevel levelWith() {
        ArenaLevel level;
        level.cannon = cannonAt({0, 0}, 0);
        return level;
    }
};

} // namespace

TEST(Shell, BouncesOffABouncerWithAHitStop) {
    ShotAt<Bouncy> shot;
    std::vector<std::string> heard;
    shot.shell->addEventListener(UiEvent::BOUNCED, [&](platform::Event& e) { heard.push_back(e.type()); });
    shot.shell->addEventListener(ArenaEvent::HICCUP, [&](platform::Event& e) {
        heard.push_back(e.type() + std::to_string(static_cast<int>(*static_cast<ArenaEvent&>(e).amount)));
    });
    shot.run.ticks(12);
    EXPECT_EQ(shot.wall->bounces, 1);
    // Comparing the whole list checks the order as well: the bounce is announced before the hit
    // stop, and each happens once.
    EXPECT_EQ(heard, (std::vector<std::string>{"bounced", "hiccup1"}));
    EXPECT_FALSE(shot.shell->hasHitShomethingSolid);
    // Below the 12 ticks run, so the count was restarted during this flight.
    EXPECT_LT(shot.shell->timeSinceBounce(), 12);
}

TEST(Shell, BurnsThroughBramblesOnlyWhenBlueFlamed) {
    {
        // The inner scope ends the first run before the second shot sets up its own.
        ShotAt<Brambles> shot;
        shot.run.ticks(12);
        EXPECT_TRUE(shot.shell->hasHitShomethingSolid);
        EXPECT_EQ(shot.wall->burns, 0);
    }
    ShotAt<Brambles> shot;
    // Spans x 20 to 100, ahead of the brambles' face at 160, so the shell catches fire before it
    // gets there.
    auto flames = platform::create<Flames>(Vec2{60, 0});
    ArenaRun::arena().add(flames);
    flames->create();
    shot.run.ticks(12);
    EXPECT_TRUE(shot.shell->isBlueFlamed());
    EXPECT_EQ(shot.wall->burns, 1);
    EXPECT_FALSE(shot.shell->hasHitShomethingSolid);
}

namespace {

// A wind zone reaching 60 pixels each way from its centre, with a fixed push the shell can be
// compared against.
class Gust : public Crate, public WindSource {
public:
    Gust(Vec2 pos, Vec2 push) : Crate(pos, 60, 60, true), _push(push) {}
    ObjectKind kind() const override { return ObjectKind::wind; }
    bool isSensor() const override { return true; }
    Vec2 windVector() const override { return _push; }

private:
    Vec2 _push;
};

} // namespace

TEST(Shell, IsPushedInsideAWindZoneAndLeavingEitherOfTwoStopsThePush) {
    ArenaLevel level;
    level.cannon = cannonAt({0, 0}, 0);
    ArenaRun run(level);
    // The zones cover x 40 to 160 and 140 to 260, so the shell is in both for a while. The
    // differing pushes show which one is in force.
    auto first = platform::create<Gust>(Vec2{100, 0}, Vec2{0, -0.5});
    auto second = platform::create<Gust>(Vec2{200, 0}, Vec2{0, -0.25});
    for (const auto& gust : {first, second}) {
        ArenaRun::arena().add(gust);
        gust->create();
    }
    auto shell = run.launch();
    bool pushedByFirst = false, pushedBySecond = false;
    for (int k = 0; k < 30 && shell->pos().x < 300; ++k) {
        run.tick();
        // Exact comparison works because -0.5 and -0.25 have exact binary forms. A sum of both
        // pushes would be -0.75 and set neither flag.
        pushedByFirst = pushedByFirst || shell->windPush() == Vec2{0, -0.5};
        pushedBySecond = pushedBySecond || shell->windPush() == Vec2{0, -0.25};
        // Past the first zone's edge, still well inside the second.
        if (shell->pos().x > 205 && shell->pos().x < 255) {
            EXPECT_EQ(shell->windPush(), Vec2{}) << shell->pos().x;
        }
    }
    EXPECT_TRUE(pushedByFirst);
    EXPECT_TRUE(pushedBySecond);
}
