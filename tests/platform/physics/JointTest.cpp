/*
 * Checks joints by running them for a known time and comparing angle, translation or length with
 * what motor speed and limits predict. The expected numbers rest on steps of 1/30 second, so 30
 * steps at 1 radian a second turn a joint by 1 radian. The last test measures how far a falling
 * chain of joints drifts apart, with and without a lowered floor on position iterations.
 */
#include "Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform::physics {
namespace {

TEST(Joints, RevoluteAngleStartsAtTheBodiesDifferenceAndFollowsItsMotor) {
    World world({.gravity = {0, 0}});
    auto hub = world.createBody({.type = BodyType::staticBody});
    auto arm = world.createBody({.type = BodyType::dynamicBody, .angle = std::numbers::pi});
    arm->createFixture({.shape = BoxShape{0.6, 0.1}});
    auto joint = world.createJoint(
        RevoluteJointDef{.bodyA = hub, .bodyB = arm, .enableMotor = true, .motorSpeed = 0, .maxMotorTorque = 0});
    ASSERT_TRUE(joint);
    // The hub is at angle 0 and the arm at pi, so the joint starts at pi and not at zero.
    EXPECT_NEAR(joint->angle(), std::numbers::pi, 1e-6);
    joint->setMaxMotorTorque(1000);
    joint->setMotorSpeed(-1);
    EXPECT_EQ(joint->maxMotorTorque(), 1000);
    test::run(world, 30);
    EXPECT_NEAR(joint->angle(), std::numbers::pi - 1, 0.05);
    joint->setLimits(-0.2, 0.2);
    joint->enableLimit(true);
    // Three seconds at -1 radian a second would carry the arm from about 2.14 to below -0.8; the
    // lower limit holds it at -0.2.
    test::run(world, 90, 3);
    EXPECT_NEAR(joint->angle(), -0.2, 0.05);
}

TEST(Joints, PrismaticTranslatesAlongItsAxisWithinItsLimits) {
    World world({.gravity = {0, 0}});
    // The moving body is A, and translation is B's place relative to A along the axis. So driving
    // it at +2 moves the barrier towards negative x: at x = 3 the translation is 1.
    auto barrier = test::addBox(world, BodyType::dynamicBody, {4, 0}, 0.5, 0.5);
    auto anchor = world.createBody({.position = {4, 0}});
    // Axis from the target back to the barrier: translation grows as the barrier heads for the target.
    auto joint = world.createJoint(PrismaticJointDef{.bodyA = barrier,
                                                     .bodyB = anchor,
                                                     .anchor = {4, 0},
                                                     .axis = {1, 0},
                                                     .enableLimit = true,
                                                     .upperTranslation = 3,
                                                     .enableMotor = true,
                                                     .motorSpeed = 2,
                                                     .maxMotorForce = 100 * barrier->mass()});
    ASSERT_TRUE(joint);
    EXPECT_EQ(joint->translation(), 0);
    EXPECT_EQ(joint->lowerLimit(), 0);
    EXPECT_EQ(joint->upperLimit(), 3);
    test::run(world, 15);
    EXPECT_NEAR(joint->translation(), 1, 0.1);
    EXPECT_LT(barrier->position().x, 4);
    // Two more seconds at speed 2 would add 4 to the translation of 1, so the upper limit is what
    // stops it at 3.
    test::run(world, 60);
    EXPECT_NEAR(joint->translation(), 3, 0.05);
    joint->setMotorSpeed(-2);
    test::run(world, 60);
    EXPECT_NEAR(joint->translation(), 0, 0.05);
}

TEST(Joints, OneDistanceJointHoldsARopeAtOneIteration) {
    World world({.gravity = {0, 15}, .minPositionIterations = 1});
    auto ball = test::addCircle(world, BodyType::dynamicBody, {3, 0}, 0.3);
    auto rope = world.createJoint(DistanceJointDef{world.groundBody(), ball, {0, 0}, {3, 0}});
    ASSERT_TRUE(rope);
    double worst = 0;
    // Stepped one at a time, as the rope may stretch most in mid-swing and be back at its length
    // by the end.
    for (int i = 0; i < 300; ++i) {
        test::run(world, 1);
        // The rope is fixed at the origin, so the ball's distance from there is the rope's actual
        // length.
        worst = std::max(worst, std::abs(ball->position().length() - 3));
    }
    EXPECT_LT(worst, 0.01);
    EXPECT_NEAR(rope->length(), 3, 1e-6);
}

/// The worst gap, in metres, that a jointed arm of four damped, weightless links opens at its joints while its hub
/// falls for ten seconds at the game's one iteration a step.
double worstGapInLongFall(const WorldDef& def) {
    World world(def);
    auto hub = world.createBody({.type = BodyType::kinematicBody});
    struct Link {
        std::shared_ptr<Body> body, parent;
        std::shared_ptr<RevoluteJoint> joint;
        Vec2 anchor, parentAnchor;
    };
    std::vector<Link> arm;
    std::shared_ptr<Body> parent = hub;
    for (int i = 0; i < 4; ++i) {
        auto link = world.createBody({.type = BodyType::dynamicBody,
                                      .position = {-0.3 - 1.33 * i, 0},
                                      .linearDamping = 10,
                                      .angularDamping = 10});
        // The shared negative group stops the links from colliding with each other, which would
        // push the joints apart.
        link->createFixture({.shape = BoxShape{0.667, 0.167}, .filter = {2, 0xffff, -2}});
        // The right end of this link, 0.667 from its centre, which meets the left end of the one
        // before: link 1 has its centre at -1.63 and its joint at -0.963.
        const Vec2 joint{0.367 - 1.33 * i, 0};
        const Vec2 anchor = link->localPoint(joint), parentAnchor = parent->localPoint(joint);
        arm.push_back({link, parent,
                       world.createJoint(RevoluteJointDef{.bodyA = link,
                                                          .bodyB = parent,
                                                          .localAnchorA = anchor,
                                                          .localAnchorB = parentAnchor,
                                                          .enableMotor = true,
                                                          .maxMotorTorque = 1000}),
                       anchor, parentAnchor});
        parent = link;
    }
    double worst = 0;
    Vec2 velocity;
    for (int tick = 0; tick < 300; ++tick) {
        for (const Link& link : arm) {
            // Steers each joint back to angle 0, faster the further it is off: at 0.1 radian the
            // motor is set to -1 radian a second.
            link.joint->setMotorSpeed(-link.joint->angle() * 10);
            // Cancels gravity for the coming step. It is applied anew each tick, because Box2D
            // clears forces after a step.
            link.body->applyForceToCenter(world.gravity() * -link.body->mass());
        }
        world.step(1.0 / 30, 1, 1);
        // As fast as a falling shell can go: Box2D moves a body at most 2 m a step.
        velocity.y = std::min(velocity.y + world.gravity().y / 30, 59.9);
        // Takes effect in the next step. The speed grows by 15 / 30 = 0.5 a tick and reaches its
        // cap after 120 ticks, so most of the run is at full speed.
        hub->setLinearVelocity(velocity);
        // Both anchors name the same point of a perfect joint, seen from either body, so their
        // distance is the gap.
        for (const Link& link : arm)
            worst = std::max(
                worst, (link.body->worldPoint(link.anchor) - link.parent->worldPoint(link.parentAnchor)).length());
    }
    return worst;
}

// `step` asks for one position iteration in both runs; only the world's minimum differs. The
// second run shows that the default minimum is what holds the arm together.
TEST(Joints, ArmsHoldTogetherThroughALongFall) {
    EXPECT_LT(worstGapInLongFall({.gravity = {0, 15}}), 0.5);
    EXPECT_GT(worstGapInLongFall({.gravity = {0, 15}, .minPositionIterations = 1}), 5);
}

} // namespace
} // namespace platform::physics
