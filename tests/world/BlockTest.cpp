/*
 * Checks the base behaviour that blocks share: building a body, damping, merging and breaking
 * apart, killing and resetting, collision groups, editor moves, XML output, burning and key
 * frames. Plain crates stand for blocks in general. A crate gets its body from create(), which
 * needs a running arena, and must be added to the arena to take part in its updates. Tests that
 * call update() by hand skip the physics step.
 */
#include "ArenaRun.h"
#include "TestBlocks.h"
#include "platform/base/Xml.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace worldtest;
using platform::Vec2;

// A dampening of its own goes to both values and wins over the wind. Without one, wind gives 5 and
// 0.5, and still air gives 0.
TEST(PhysicsObject, DampingFollowsTheWindRule) {
    const struct {
        double dampening;
        Vec2 wind;
        double angular, linear;
    } cases[] = {{0, {1, 0}, 5, 0.5}, {0, {0, 0}, 0, 0}, {0.1, {1, 0}, 0.1, 0.1}, {0.1, {0, 0}, 0.1, 0.1}};
    for (const auto& c : cases) {
        ArenaLevel level;
        level.wind = c.wind;
        ArenaRun run(level);
        auto crate = platform::create<Crate>(Vec2{0, 0}, 10, 10, false, c.dampening);
        crate->create();
        EXPECT_NEAR(crate->body()->angularDamping(), c.angular, 1e-6) << c.dampening << " " << c.wind.x;
        EXPECT_NEAR(crate->body()->linearDamping(), c.linear, 1e-6) << c.dampening << " " << c.wind.x;
    }
}

TEST(PhysicsObject, BodyIsABoxOfTheHalfExtentsAndMirrorsIntoTheSharedVector) {
    ArenaRun run;
    auto crate = platform::create<Crate>(Vec2{300, 90}, 30, 12);
    ArenaRun::arena().add(crate);
    crate->create();
    const auto corners = crate->fixtures().front()->polygonVertices();
    ASSERT_EQ(corners.size(), 4u);
    for (const auto& corner : corners) {
        // The corners are in metres around the body's centre, so each should lie one full half
        // extent away on both axes.
        EXPECT_NEAR(std::abs(corner.x) * PX, 30, 1e-4);
        EXPECT_NEAR(std::abs(corner.y) * PX, 12, 1e-4);
    }

    // The position lives in one vector that others may hold on to. Moves must be written into it;
    // putting a new vector in its place would leave this pointer at y = 90.
    const auto held = crate->posVector();
    run.ticks(10);
    EXPECT_GT(held->y, 90.5);
    EXPECT_EQ(*held, crate->pos());
}

TEST(PhysicsObject, AMergedObjectRidesTheOtherBodyAtItsOffsetUntilItBreaksApart) {
    ArenaRun run;
    // Without gravity only the spin given below moves the pair.
    ArenaRun::arena().world().setGravity({0, 0});
    auto hub = platform::create<Crate>(Vec2{0, 0}, 20, 20);
    auto rider = platform::create<Crate>(Vec2{60, 0}, 10, 10);
    for (const auto& crate : {hub, rider}) {
        ArenaRun::arena().add(crate);
        crate->create();
    }
    // Merging into itself is refused, and so is merging again once it already rides the hub.
    EXPECT_FALSE(rider->mergeInto(*rider));
    ASSERT_TRUE(rider->mergeInto(*hub));
    EXPECT_FALSE(rider->mergeInto(*hub));
    EXPECT_EQ(rider->body(), hub->body());
    ASSERT_EQ(hub->body()->fixtures().size(), 2u);
    ASSERT_EQ(rider->fixtures().size(), 1u);
    // The fixture sits on the hub's body but still names the rider as its owner, so the two can be
    // told apart on one body.
    EXPECT_EQ(rider->fixtures().front()->owner(), rider);
    EXPECT_NEAR(rider->fixtureOffsetRot(), 0, 1e-9);

    // A quarter turn of the pair carries the rider round the hub.
    hub->body()->setAngularVelocity(std::numbers::pi / 2);
    // A quarter turn per second for 30 ticks, one second of play, turns the offset of (60, 0) into
    // (0, 60).
    run.ticks(30);
    EXPECT_NEAR(hub->rotation(), std::numbers::pi / 2, 1e-6);
    // The pair turns about its centre of mass; the rider keeps its place in the hub's frame.
    const Vec2 carried = rider->pos();
    EXPECT_NEAR(carried.x - hub->pos().x, 0, 1e-3);
    EXPECT_NEAR(carried.y - hub->pos().y, 60, 1e-3);
    EXPECT_NEAR(rider->rotation(), std::numbers::pi / 2, 1e-6);

    // With the spin stopped and gravity off nothing should carry the rider away, so one tick after
    // the break it must still be where the turn left it.
    hub->body()->setAngularVelocity(0);
    rider->breakApart();
    ASSERT_TRUE(rider->body());
    EXPECT_NE(rider->body(), hub->body());
    EXPECT_EQ(hub->body()->fixtures().size(), 1u);
    // The offset belongs to the merged state and goes back to zero, while the angle reached on the
    // hub stays.
    EXPECT_EQ(rider->fixtureOffsetRot(), 0);
    EXPECT_NEAR(rider->rotation(), std::numbers::pi / 2, 1e-6);
    hub->body()->setLinearVelocity({});
    run.tick();
    EXPECT_NEAR(rider->pos().x, carried.x, 1e-3);
    EXPECT_NEAR(rider->pos().y, carried.y, 1e-3);
}

// The crate's lower edge starts at y = 80, right on the floor's upper edge, so they touch within
// the first ticks.
TEST(PhysicsObject, KillEndsContactsAsTerrainForTheOtherSideAndResetForgetsTheBody) {
    ArenaRun run;
    auto floor = platform::create<Recorder>(Vec2{0, 100}, 200, 20, true);
    auto crate = platform::create<Crate>(Vec2{0, 60}, 20, 20);
    ArenaRun::arena().add(floor);
    ArenaRun::arena().add(crate);
    floor->create();
    crate->create();
    run.ticks(5);
    ASSERT_EQ(floor->begins(), 1);
    EXPECT_EQ(floor->heard.back().other, crate.get());

    crate->kill();
    run.tick();
    ASSERT_EQ(floor->ends(), 1);
    // The end still reaches the floor, but with null as the other side, just as for terrain, which
    // has no owner. Code that handles an ended contact must expect null.
    EXPECT_EQ(floor->heard.back().other, nullptr);
    EXPECT_TRUE(crate->isKilled());
    // Killing twice must do nothing more.
    crate->kill();

    // After a reset the object has no body and can be created again, which is how a level is
    // played anew.
    floor->reset();
    EXPECT_EQ(floor->body(), nullptr);
    EXPECT_FALSE(floor->isKilled());
    floor->create();
    EXPECT_TRUE(floor->body()->alive());
}

// The number is stored negated, since fixtures with the same negative index never touch each
// other. A group of -1 becomes 0, which means no group.
TEST(Block, CollisionGroupBecomesANegativeGroupIndex) {
    ArenaRun run;
    for (const auto& [group, index] : {std::pair{2, -2}, std::pair{-1, 0}}) {
        auto crate = platform::create<Crate>(Vec2{}, 10, 10);
        crate->setCollisionGroup(group);
        crate->create();
        EXPECT_EQ(crate->fixtures().front()->filter().category, 1);
        EXPECT_EQ(crate->fixtures().front()->filter().group, index);
    }
}

TEST(Block, EditorMovesDragTheTargetPointAndResetReturnsToTheStart) {
    ArenaRun run;
    auto crate = platform::create<Crate>(Vec2{50, 60}, 10, 10);
    // The target point starts 100 pixels to the right of the block.
    EXPECT_EQ(crate->editableTargetPos(), (Vec2{150, 60}));
    crate->setPos({60, 60});
    EXPECT_EQ(crate->editableTargetPos(), (Vec2{160, 60}));
    crate->setWidth(99);
    crate->reset();
    EXPECT_EQ(crate->pos(), (Vec2{50, 60}));
    EXPECT_EQ(crate->width(), 10);
    // The reset restores position and size but does not drag the target point back, so it keeps
    // the 10 pixels of the move.
    EXPECT_EQ(crate->editableTargetPos(), (Vec2{160, 60}));
}

TEST(Block, WritesItsElementWithDegrees) {
    ArenaRun run;
    auto crate = platform::create<Crate>(Vec2{12.5, -3}, 40, 20);
    // Set in radians, written in degrees.
    crate->setRotation(std::numbers::pi / 2);
    auto document = platform::Xml::withRoot("level");
    const auto element = crate->toXml(document.root());
    EXPECT_STREQ(element.name(), "Crate");
    EXPECT_EQ(platform::Xml::text(element, "x"), "12.5");
    EXPECT_EQ(platform::Xml::text(element, "y"), "-3");
    EXPECT_EQ(platform::Xml::number(element, "height"), 20);
    EXPECT_EQ(platform::Xml::text(element, "rotation"), "90");
}

namespace {

class Kindling : public Crate {
public:
    using Crate::Crate;
    /// Burns as fruit does, passing over the level block that never burns.
    void setOnFire(bool onFire) override { Block::setOnFire(onFire); } // NOLINT(bugprone-parent-virtual-call)
    // A low limit, so that the burning test ends after few updates.
    double maxHeat() const override { return 1; }
};

} // namespace

// The limit of 1 is reached on update 40, which fits 0.025 of heat per update. Twenty updates then
// give 0.5, and losing that in exactly 50 updates fits 0.01 each.
TEST(Block, BurnsUpAtItsMaximumHeatAndCoolsWhenOut) {
    ArenaRun run;
    auto burning = platform::create<Kindling>(Vec2{}, 10, 10, true);
    ArenaRun::arena().add(burning);
    burning->setOnFire(true);
    for (int k = 1; k < 40; ++k)
        burning->update();
    // After 39 updates the heat is still just below the limit.
    EXPECT_FALSE(burning->isKilled());
    burning->update();
    EXPECT_TRUE(burning->isKilled());
    // Burning up also takes the block out of the arena, not just its body.
    EXPECT_FALSE(ArenaRun::arena().holds(burning.get()));

    auto cooling = platform::create<Kindling>(Vec2{}, 10, 10, true);
    cooling->setOnFire(true);
    for (int k = 0; k < 20; ++k)
        cooling->update();
    cooling->setOnFire(false);
    for (int k = 0; k < 49; ++k)
        cooling->update();
    // One update short of cold, so the next one must bring the heat to exactly zero.
    EXPECT_GT(cooling->heat(), 0);
    cooling->update();
    EXPECT_EQ(cooling->heat(), 0);
}

// The frame stores degrees while the body turns in radians, so 45 has to come back as PI / 4.
TEST(Block, KeyFrameRestoresTheAngle) {
    ArenaRun run;
    auto crate = platform::create<Crate>(Vec2{}, 10, 10);
    crate->setAngle(std::numbers::pi / 4);
    crate->create();
    const auto frame = crate->getKeyFrameData();
    ASSERT_TRUE(frame);
    EXPECT_NEAR(frame->angle, 45, 1e-4);
    // Turns the body well away from the saved angle, so the restore has something to undo.
    crate->body()->setTransform({}, 2);
    crate->updateFromKeyFrame(*frame);
    EXPECT_NEAR(crate->body()->angle(), std::numbers::pi / 4, 1e-6);
    crate->kill();
    // A killed block has no frame to give.
    EXPECT_FALSE(crate->getKeyFrameData());
}
