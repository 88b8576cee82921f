/*
 * Checks the jointed arms that trail the shell, the similar set that hangs from the cannon, and
 * the broad phase that pairs links with other fixtures. In flight, the arms follow a hub and
 * stiffen, go limp or curl as joint torque and motor speed change. When the shell explodes, the
 * joints go and the links fly off as shrapnel on their own timers. The arms come into being with
 * the launch, so tests fetch them after run.launch() and keep the pointer to read them once they
 * have left the arena. Most timing is counted in ticks from a known event.
 */
#include "ArenaRun.h"
#include "TestBlocks.h"
#include "platform/physics/Joints.h"
#include "world/arena/abilities/Ability.h"
#include "world/blocks/TentacleBroadPhase.h"
#include "world/blocks/TentaclesMother.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace worldtest;
using platform::Vec2;

namespace {

// Turns a point on the link's long axis into world pixels: +20 is the front end, -20 the rear end
// where the next link hangs.
Vec2 endOf(const PhysicsObject& segment, double localX) {
    return segment.pos() + Utils::rotateVec({localX, 0}, segment.rotation());
}

/// The widest gap, in pixels, between a link's front end and the point of its parent it hangs from.
double widestJointGap(const Tentacles& tentacles) {
    double widest = 0;
    for (std::size_t i = 0; i < tentacles.arms.size(); ++i) {
        // Must match the place where the hub attaches its arms, or the first link would show a
        // false gap. Arm 0 sits at 1/5 - 1/2 = -0.3 of ARM_SPACING, arm 1 at -0.1, and so on in
        // steps of a fifth.
        const double y = (static_cast<double>(i) + 1) * Tentacles::ARM_SPACING / 5 - Tentacles::ARM_SPACING / 2;
        const Vec2 hubPoint = tentacles.pos() + Utils::rotateVec({12, y}, tentacles.rotation());
        const auto& arm = tentacles.arms[i];
        for (std::size_t j = 0; j < arm.size(); ++j) {
            const Vec2 parentPoint = j == 0 ? hubPoint : endOf(*arm[j - 1], -20);
            widest = std::max(widest, (endOf(*arm[j], 20) - parentPoint).length());
        }
    }
    return widest;
}

ArenaLevel highCannon(double elevation) {
    ArenaLevel level;
    // Starts 600 pixels above the origin, so the shell falls a long way before it is marked at the
    // bottom margin.
    level.cannon = cannonAt({0, -600}, elevation);
    return level;
}

} // namespace

TEST(Tentacles, FollowTheShellAndHoldTogetherThroughALongFall) {
    for (double elevation : {0.0, 45.0, 75.0}) {
        ArenaRun run(highCannon(elevation));
        auto shell = run.launch();
        const auto tentacles = ArenaRun::arena().tentacles();
        double widest = 0, farthest = 0;
        int ticks = 0;
        for (; ticks < 200 && !shell->hasHitShomethingSolid; ++ticks) {
            run.tick();
            // The launch jerks the arms open for a few ticks; after that they must stay joined.
            if (ticks >= 5)
                widest = std::max(widest, widestJointGap(*tentacles));
            for (const auto& arm : tentacles->arms)
                for (const auto& segment : arm)
                    farthest = std::max(farthest, (segment->pos() - shell->pos()).length());
        }
        // Guards the limits below: a shot that ended early would meet them without having tested a
        // long fall.
        EXPECT_GT(ticks, 60) << elevation;
        EXPECT_LT(widest, 5) << elevation;
        EXPECT_LT(farthest, 200) << elevation;
        // The hub sits where the shell was before the tick's step.
        const double tickTravel = shell->body()->linearVelocity().length() * PX * Config::TIME_STEP;
        // Body speed times PX and the time step is the distance in pixels covered in one tick; 2
        // pixels are allowed on top.
        EXPECT_LT((tentacles->pos() - shell->pos()).length(), tickTravel + 2) << elevation;
    }
}

TEST(Tentacles, MiddleLinksEngageWhenTheUnfoldingEnds) {
    // The unfolding runs on dilated time: 20 updates at full speed, 20 / 0.5 = 40 at half speed.
    for (const auto& [dilation, engagingUpdate] : {std::pair{1.0, 20}, std::pair{0.5, 40}}) {
        ArenaRun run;
        ArenaRun::arena().timeDilation = dilation;
        run.launch();
        const auto tentacles = ArenaRun::arena().tentacles();
        const auto& middle = tentacles->arms[0][1];
        // Stops one update short, so the tick after the loop is the very one that must switch the
        // motor on.
        for (int update = 1; update < engagingUpdate; ++update) {
            run.tick();
            ASSERT_EQ(middle->joint()->maxMotorTorque(), 0) << dilation << " " << update;
        }
        run.tick();
        EXPECT_EQ(middle->joint()->maxMotorTorque(), 1000) << dilation;
    }
}

TEST(Tentacles, GoLimpForFifteenUpdatesAfterABounce) {
    ArenaRun run;
    run.launch();
    const auto tentacles = ArenaRun::arena().tentacles();
    tentacles->handleBounce();
    EXPECT_FALSE(tentacles->floating());
    // With no motor torque the joint swings freely. A first link is read here because a middle
    // link still has zero torque this soon after launch, bounce or not.
    EXPECT_EQ(tentacles->arms[1][0]->joint()->maxMotorTorque(), 0);
    // The 14 and 1 split fixes the recovery to exactly the fifteenth update.
    run.ticks(14);
    EXPECT_FALSE(tentacles->floating());
    run.tick();
    EXPECT_TRUE(tentacles->floating());
    EXPECT_EQ(tentacles->arms[1][0]->joint()->maxMotorTorque(), 1000);
}

namespace {

class Ball : public Ability {
public:
    bool isBall() const override { return true; }
};

} // namespace

TEST(Tentacles, CurlAndFadeInBallFormAndKillNothingThen) {
    ArenaRun run;
    run.launch();
    const auto tentacles = ArenaRun::arena().tentacles();
    // Speed and harmlessness change at the call, while the fade only advances with the ticks, 15
    // in each direction.
    tentacles->setIsBall(true);
    for (const auto& arm : tentacles->arms)
        for (const auto& segment : arm) {
            EXPECT_FALSE(segment->killsTargets());
            EXPECT_EQ(segment->segmentSpeed(), 5);
        }
    EXPECT_EQ(tentacles->desiredAlpha(), 1);
    run.ticks(15);
    EXPECT_EQ(tentacles->desiredAlpha(), 0);
    tentacles->setIsBall(false);
    EXPECT_EQ(tentacles->desiredAlpha(), 0);
    run.ticks(15);
    EXPECT_EQ(tentacles->desiredAlpha(), 1);
    EXPECT_TRUE(tentacles->arms[0][0]->killsTargets());
    // Each link returns to the speed of its own place in the arm, 1 for the first and 10 for the
    // third, not to one common value.
    EXPECT_EQ(tentacles->arms[0][0]->segmentSpeed(), 1);
    EXPECT_EQ(tentacles->arms[0][2]->segmentSpeed(), 10);
}

TEST(Tentacles, ShrapnelDiesWithinThirtyTicksAndTheSetLeavesAtTheThirtyFirst) {
    ArenaRun run;
    auto shell = run.launch();
    run.ticks(10);
    const auto tentacles = ArenaRun::arena().tentacles();
    run.explodeShell();
    for (const auto& arm : tentacles->arms)
        for (const auto& segment : arm) {
            // An exploded link has no joint left, so it flies free of its arm and its hub.
            EXPECT_FALSE(segment->joint());
            EXPECT_GE(segment->explodeKillTimer(), 20);
            EXPECT_LE(segment->explodeKillTimer(), 29);
        }
    // The longest timer is 29, so 30 ticks outlast them all. The set itself is still held at that
    // point and leaves only at the next tick.
    run.ticks(30);
    EXPECT_TRUE(ArenaRun::arena().holds(tentacles.get()));
    for (const auto& arm : tentacles->arms)
        for (const auto& segment : arm)
            EXPECT_TRUE(segment->isKilled());
    run.tick();
    EXPECT_FALSE(ArenaRun::arena().holds(tentacles.get()));
    EXPECT_TRUE(tentacles->arms.empty());
}

TEST(Tentacles, ASlowShellScattersItsArmsRoundTheFullCircle) {
    const struct {
        // The switch to the full circle lies between speeds 9.9 and 12. Both shells move along +x,
        // so the base angle is 0 and the first link must leave at -180 or -135 degrees.
        Vec2 velocity;
        double spread;
    } cases[] = {{{9.9, 0}, 2 * Utils::PI}, {{12, 0}, 1.5 * Utils::PI}};
    for (const auto& c : cases) {
        ArenaRun run;
        auto shell = run.launch();
        const auto tentacles = ArenaRun::arena().tentacles();
        shell->body()->setLinearVelocity(c.velocity);
        std::vector<Vec2> before;
        for (const auto& arm : tentacles->arms)
            for (const auto& segment : arm) {
                // Clears the motion left from the launch, so the velocity read afterwards comes
                // from the explosion alone.
                segment->body()->setLinearVelocity({});
                before.push_back(segment->body()->linearVelocity());
            }
        tentacles->explode(*shell);
        // Each link's new velocity points along its fan angle: the first at base - spread / 2.
        const auto& first = tentacles->arms[0][0];
        const double angle = Utils::angleOfVector(first->body()->linearVelocity());
        // Compared as an angular difference because -180 and 180 degrees are the same direction.
        EXPECT_NEAR(Utils::differenceBetweenAngles(angle, -c.spread / 2), 0, 1e-4) << c.velocity.x;
    }
}

TEST(Arena, RunsRepeatExactlyGivenTheSeeds) {
    // Plays one whole shot into a box and records the position and rotation of the links for 25
    // ticks, ending with the number of targets left.
    const auto play = [](std::uint32_t seed) {
        ArenaLevel level;
        level.cannon = cannonAt({0, 0}, 30);
        level.targets = {platform::create<Target>(Vec2{520, 60}, 0.0, Character::FIREBALL)};
        ArenaRun run(level, seed);
        ArenaRun::terrainBox({420, 0}, 40, 80);
        run.launch();
        const auto tentacles = ArenaRun::arena().tentacles();
        run.ticks(20);
        std::vector<double> trace;
        for (int k = 0; k < 25; ++k) {
            run.tick();
            for (const auto& arm : tentacles->arms)
                for (const auto& segment : arm)
                    trace.insert(trace.end(), {segment->pos().x, segment->pos().y, segment->rotation()});
        }
        trace.push_back(ArenaRun::arena().numTargetsRemaining());
        return trace;
    };
    const auto first = play(11);
    // The doubles are compared without tolerance, so the smallest drift between two runs with one
    // seed fails the test.
    EXPECT_EQ(first, play(11));
    // Shows that the seed does reach the simulation; without this, the equality above could hold
    // for a run that ignored it.
    EXPECT_NE(first, play(12));
}

namespace {

// Brambles by kind, but without the Burnable side that the shell test's version has. It matches
// the size of the terrain box it is swapped with.
class Thorns : public Crate {
public:
    explicit Thorns(Vec2 pos) : Crate(pos, 100, 20, true) {}
    ObjectKind kind() const override { return ObjectKind::blueBrambles; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {true, true}; }
};

} // namespace

TEST(TentacleArmSegment, ShrapnelDiesOnBramblesButOnlyBouncesOffTerrain) {
    for (const bool brambles : {true, false}) {
        ArenaRun run;
        if (brambles) {
            // Same centre and half sizes as the terrain box in the other branch, so only the kind
            // of block can explain a different outcome.
            auto thorns = platform::create<Thorns>(Vec2{0, 40});
            ArenaRun::arena().add(thorns);
            thorns->create();
        } else {
            ArenaRun::terrainBox({0, 40}, 100, 20);
        }
        // A link needs a parent to hang from; this static crate serves as one and sits clear of
        // the downward path.
        auto anchor = platform::create<Crate>(Vec2{40, -30}, 5, 5, true);
        anchor->create();
        auto segment = platform::create<TentacleArmSegment>(Vec2{0, 0}, 0.0, anchor, Vec2{20, 0}, 0.0, 1000.0, 1.0,
                                                            TentacleArmSegment::ARM_POSITION_MIDDLE);
        segment->create();
        const Shell still(Vec2{0, 0}, 0.0);
        // With y downward, a quarter turn points straight down at the block, whose top is at 40 -
        // 20 = 20.
        segment->explode(still, std::numbers::pi / 2);
        int updates = 0;
        // Stops at 15 updates, before the shortest shrapnel timer of 20 could run out, so a death
        // in here is due to the contact.
        for (; updates < 15 && !segment->isKilled(); ++updates) {
            run.tick();
            // The segment was never added to the arena, so the test calls its update itself after
            // each tick.
            segment->update();
        }
        EXPECT_EQ(segment->isKilled(), brambles) << brambles;
    }
}

TEST(TentaclesMother, HangsFourArmsOfTwoLinksUnderTheCannonAndFollowsIt) {
    ArenaLevel level;
    // Straight up: the cannon's own frame is the world's.
    level.cannon = cannonAt({100, 200}, 90);
    ArenaRun run(level);
    const auto& cannon = ArenaRun::arena().cannon();
    auto mother = platform::create<TentaclesMother>(cannon);
    ArenaRun::arena().add(mother);
    mother->create();
    ASSERT_TRUE(mother->body());
    // A kinematic body is moved by the velocity or position it is given and ignores forces, so the
    // weight of the arms cannot drag the hub off the cannon.
    EXPECT_EQ(mother->body()->type(), platform::physics::BodyType::kinematicBody);
    ASSERT_EQ(mother->arms.size(), 4u);
    // Offsets from the cannon's x, 40 apart and centred on it; the arms start 40 below it, at y =
    // 240. Both links of an arm start at the same point.
    const double xs[] = {-60, -20, 20, 60};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(mother->arms[i].size(), 2u);
        for (const auto& segment : mother->arms[i]) {
            EXPECT_EQ(segment->pos(), (Vec2{100 + xs[i], 240})) << i;
            EXPECT_NEAR(segment->rotation(), -std::numbers::pi / 2, 1e-9);
            ASSERT_TRUE(segment->joint());
            // As sensors, the links report contacts but neither push nor get pushed by what they
            // touch.
            EXPECT_TRUE(segment->fixtures().front()->sensor());
        }
        EXPECT_EQ(mother->arms[i][0]->armPosition(), TentacleArmSegmentMother::ARM_POSITION_FIRST);
        EXPECT_EQ(mother->arms[i][1]->armPosition(), TentacleArmSegmentMother::ARM_POSITION_LAST);
        EXPECT_EQ(mother->arms[i][0]->segmentSpeed(), 1);
        EXPECT_EQ(mother->arms[i][1]->segmentSpeed(), 10);
    }

    // Moves the cannon directly, and a single tick must bring the hub to the new place.
    cannon->setPosition({160, 150});
    run.tick();
    EXPECT_NEAR(mother->pos().x, 160, 1e-3);
    EXPECT_NEAR(mother->pos().y, 150, 1e-3);
    // The limp links hang below the hub.
    run.ticks(30);
    for (const auto& arm : mother->arms)
        EXPECT_GT(arm.back()->pos().y, mother->pos().y);

    mother->kill();
    // kill() lets go of the arms along with the hub's body, so no links are left hanging from a
    // missing hub.
    EXPECT_TRUE(mother->arms.empty());
    EXPECT_EQ(mother->body(), nullptr);
}

TEST(TentacleBroadPhase, PairsOnlyLinksWithOtherFixturesWhoseBoxesOverlap) {
    ArenaLevel level;
    level.cannon = cannonAt({0, 0}, 0);
    ArenaRun run(level);
    run.launch();
    const auto& tentacles = *ArenaRun::arena().tentacles();
    const auto& link = tentacles.arms[0][0];
    const auto& otherLink = tentacles.arms[0][1];
    // One crate on the first link, one far away, one touching only the far crate.
    auto near = platform::create<Crate>(link->pos(), 5, 5, true);
    // Spans x 580 to 620 and overlaps the next crate, which spans 610 to 650. Neither is a link,
    // so this overlap must never be reported.
    auto far = platform::create<Crate>(Vec2{600, 0}, 20, 20, true);
    auto beside = platform::create<Crate>(Vec2{630, 0}, 20, 20, true);
    for (const auto& crate : {near, far, beside})
        crate->create();

    TentacleBroadPhase phase;
    // Registers a fixture under its current bounds. The crates and links stay alive in the test,
    // so the raw pointers compared later remain valid.
    const auto proxyOf = [&](const std::shared_ptr<platform::physics::Fixture>& fixture) {
        const auto [lower, upper] = fixture->bounds();
        return phase.createProxy({lower, upper}, fixture);
    };
    const auto linkProxy = proxyOf(link->fixtures().front());
    proxyOf(otherLink->fixtures().front());
    const auto nearProxy = proxyOf(near->fixtures().front());
    const auto farProxy = proxyOf(far->fixtures().front());
    proxyOf(beside->fixtures().front());
    EXPECT_EQ(phase.proxyCount(), 5);
    EXPECT_EQ(phase.userData(nearProxy), near->fixtures().front());
    // The stored box is widened by 0.1 physics units per side, so a box can touch a neighbour
    // slightly before the fixture itself does.
    EXPECT_NEAR(phase.fatBox(nearProxy).lower.x, near->fixtures().front()->bounds().first.x - 0.1, 1e-9);

    std::vector<std::pair<const void*, const void*>> pairs;
    const auto collect = [&] {
        // Cleared first, so each count below is what a single updatePairs call reports.
        pairs.clear();
        phase.updatePairs([&](const auto& a, const auto& b) { pairs.emplace_back(a.get(), b.get()); });
    };
    collect();
    // Both links overlap each other and the near crate; the two far crates overlap each other.
    ASSERT_EQ(pairs.size(), 2u);
    for (const auto& [a, b] : pairs)
        EXPECT_EQ(b, near->fixtures().front().get());
    EXPECT_TRUE(phase.testOverlap(linkProxy, nearProxy));

    // A moved box is taken as given; a destroyed proxy pairs no more.
    phase.moveProxy(farProxy, phase.fatBox(linkProxy));
    collect();
    // Each of the two links now pairs with both near and far, 2 x 2 = 4. The earlier pairs are
    // reported again, so a call lists all current overlaps, not just new ones.
    EXPECT_EQ(pairs.size(), 4u);
    phase.destroyProxy(nearProxy);
    phase.destroyProxy(farProxy);
    collect();
    EXPECT_TRUE(pairs.empty());
    // The two links and the last crate remain. The links still overlap each other, yet the list is
    // empty because links never pair among themselves.
    EXPECT_EQ(phase.proxyCount(), 3);
}
