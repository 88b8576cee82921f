/*
 * These tests drive a world and its bodies through the shared scene helpers and look at the state
 * left behind. They cover resting bodies that must wake, input that must be refused or ignored,
 * and handles that outlive what they refer to. Time passes only through explicit steps, so
 * distances can be worked out from gravity and the number of steps. Changes requested inside a
 * contact callback take effect after the step.
 */
#include "Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace platform::physics {
namespace {

TEST(World, GroundIsOneEmptyStaticBody) {
    World world;
    ASSERT_TRUE(world.groundBody());
    EXPECT_EQ(world.groundBody()->type(), BodyType::staticBody);
    EXPECT_TRUE(world.groundBody()->fixtures().empty());
}

TEST(World, FixturesTellTheirShape) {
    World world;
    auto body = world.createBody({.type = BodyType::dynamicBody, .position = {5, 5}, .angle = 1});
    auto box = body->createFixture({.shape = BoxShape{2, 1}});
    auto ball = body->createFixture({.shape = CircleShape{0.5}});
    const auto corners = box->polygonVertices(), normals = box->polygonNormals();
    ASSERT_EQ(corners.size(), 4u);
    ASSERT_EQ(normals.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Vertices are in the body's own frame: although the body sits at (5, 5) and is turned by
        // one radian, a corner still has |x| + |y| = 2 + 1.
        EXPECT_NEAR(std::abs(corners[i].x) + std::abs(corners[i].y), 3, 1e-6);
        // The box is centred on its origin, so the vector to an edge's middle points outward, and
        // a positive dot product shows that normal i belongs to the edge from corner i to the
        // next.
        const Vec2 edgeMiddle = (corners[i] + corners[(i + 1) % 4]) / 2;
        EXPECT_GT(edgeMiddle.x * normals[i].x + edgeMiddle.y * normals[i].y, 0) << "outward";
    }
    EXPECT_EQ(box->circleRadius(), 0);
    EXPECT_EQ(ball->circleRadius(), 0.5);
    EXPECT_TRUE(ball->polygonVertices().empty());
}

TEST(World, ChangingGravityWakesRestingBodies) {
    World world({.gravity = {0, 10}});
    test::addBox(world, BodyType::staticBody, {0, 2}, 5, 0.5);
    auto box = test::addBox(world, BodyType::dynamicBody, {0, 1}, 0.5, 0.5);
    // The box starts in touch with the ground, its lower side at 1 + 0.5 and the ground's upper
    // side at 2 - 0.5. Four seconds at rest let it fall asleep, which the rest of the test depends
    // on.
    test::run(world, 120);
    ASSERT_FALSE(box->awake());
    world.setGravity({0, -10});
    // A body left asleep would stay at y = 1. Awake, it rises about 5 m in this second and ends
    // well above 0.
    test::run(world, 30);
    EXPECT_LT(box->position().y, 0);
}

TEST(World, AnOpeningDoorWakesWhatRestsOnIt) {
    World world({.gravity = {0, 10}});
    auto door = test::addBox(world, BodyType::staticBody, {0, 2}, 5, 0.5, {.flags = FixtureFlags{false, false}});
    auto box = test::addBox(world, BodyType::dynamicBody, {0, 1}, 0.5, 0.5, {.flags = FixtureFlags{true, false}});
    test::run(world, 120);
    ASSERT_FALSE(box->awake());
    // A sensor reports contacts but holds nothing up. The box has to be woken as well, since a
    // sleeping body would hang in the air; it then falls about 5 m from y = 1, past the 3 checked
    // below.
    door->fixtures().front()->setSensor(true);
    test::run(world, 30);
    EXPECT_GT(box->position().y, 3);
}

TEST(World, StepOfZeroOrNanChangesNothing) {
    World world({.gravity = {0, 10}});
    auto box = test::addBox(world, BodyType::dynamicBody, {0, 0}, 0.5, 0.5);
    // Gravity is on and the body is dynamic, so a step that did advance time would show in the
    // velocity.
    world.step(0, 1, 1);
    world.step(NAN, 1, 1);
    EXPECT_EQ(box->position(), (Vec2{0, 0}));
    EXPECT_EQ(box->linearVelocity(), (Vec2{0, 0}));
}

TEST(World, ShapesThatWouldAbortTheEngineAreRefused) {
    // Terrain slivers: the threshold is 0.15 px at 30 px a metre.
    World world({.minShapeThickness = 0.15 / 30});
    const struct {
        std::string_view name;
        BodyType type;
        Shape shape;
        bool accepted;
    } cases[] = {
        {"collinear triangle", BodyType::staticBody, PolygonShape{{{0, 0}, {1, 0}, {2, 0}}}, false},
        {"triangle 0.1 px high", BodyType::staticBody, PolygonShape{{{0, 0}, {3, 0}, {1.5, 0.1 / 30}}}, false},
        {"triangle 0.2 px high", BodyType::staticBody, PolygonShape{{{0, 0}, {3, 0}, {1.5, 0.2 / 30}}}, true},
        {"two points", BodyType::staticBody, PolygonShape{{{0, 0}, {1, 0}}}, false},
        {"nine points", BodyType::staticBody, PolygonShape{std::vector<Vec2>(9, Vec2{})}, false},
        {"triangle with NaN", BodyType::staticBody, PolygonShape{{{0, 0}, {1, NAN}, {0, 1}}}, false},
        {"zero-sized dynamic box", BodyType::dynamicBody, BoxShape{0, 0}, false},
        {"flat dynamic box", BodyType::dynamicBody, BoxShape{1, 0}, false},
        {"box", BodyType::dynamicBody, BoxShape{0.5, 0.2}, true},
        {"circle of radius 0", BodyType::dynamicBody, CircleShape{0}, false},
        {"circle", BodyType::dynamicBody, CircleShape{0.3}, true},
        {"edge of one point", BodyType::staticBody, EdgeShape{{1, 1}, {1, 1}}, false},
    };
    for (const auto& c : cases) {
        auto body = world.createBody({.type = c.type});
        // Refusal is reported as a null fixture, with the body itself left in place.
        EXPECT_EQ(body->createFixture({.shape = c.shape}) != nullptr, c.accepted) << c.name;
    }
    // Steps the world with the accepted shapes in it, since a bad shape may only show once the
    // engine simulates it.
    test::run(world, 3);
}

TEST(World, NonFiniteInputIsIgnored) {
    World world({.gravity = {0, 10}});
    EXPECT_EQ(world.createBody({.position = {NAN, 0}}), nullptr);
    auto box = test::addBox(world, BodyType::dynamicBody, {0, 0}, 0.5, 0.5);
    // One non-finite component is enough to drop a call: the finite 1 beside the NaN must not be
    // applied either.
    box->applyLinearImpulse({NAN, 1}, box->worldCenter());
    box->setLinearVelocity({0, NAN});
    box->setTransform({INFINITY, 0}, 0);
    box->applyLinearImpulseToCenter({1e39, 0}); // infinite as a float
    test::run(world, 2);
    EXPECT_TRUE(std::isfinite(box->position().x));
    // Gravity alone moves the box down, which shows that the ignored calls left it able to move.
    EXPECT_GT(box->position().y, 0);
}

TEST(World, HandlesGoDeadWithTheirBodyOrWorld) {
    // Held by pointer so that the world can be destroyed while the handles below still exist.
    auto world = std::make_unique<World>();
    auto body = test::addBox(*world, BodyType::dynamicBody, {0, 0}, 0.5, 0.5);
    auto other = test::addBox(*world, BodyType::dynamicBody, {2, 0}, 0.5, 0.5);
    auto fixture = body->fixtures().front();
    auto joint = world->createJoint(DistanceJointDef{body, other, {0, 0}, {2, 0}});
    // Takes the fixture and the joint with it, although the joint's other body lives on.
    body->destroy();
    EXPECT_FALSE(body->alive());
    EXPECT_FALSE(fixture->alive());
    EXPECT_FALSE(joint->alive());
    // Calls through dead handles must do nothing, and reading a dead body's position gives zero
    // even though this one stood at x = 2.
    fixture->setSensor(true);
    body->applyForceToCenter({1, 0});
    world.reset();
    EXPECT_FALSE(other->alive());
    EXPECT_EQ(other->position(), (Vec2{}));
}

TEST(World, ChangesAskedForDuringTheStepWaitUntilItEnds) {
    struct Destroyer : ContactListener {
        void beginContact(const std::shared_ptr<Contact>& contact) override {
            auto a = contact->fixtureA()->body(), b = contact->fixtureB()->body();
            // The order of the two fixtures in a contact is not relied on, so the falling box is
            // picked by its type.
            auto body = a->type() == BodyType::dynamicBody ? a : b;
            body->setType(BodyType::staticBody);
            body->fixtures().front()->setDensity(3);
            body->destroy();
            // Still true after destroy(), because the request waits for the step to end. The type
            // and density changes before it are made in mid-step too.
            stillAliveDuringStep = body->alive();
        }
        bool stillAliveDuringStep = false;
    };
    World world({.gravity = {0, 10}});
    test::addBox(world, BodyType::staticBody, {0, 2}, 5, 0.5);
    // The lower side at 1.9 already overlaps the ground's upper side at 1.5, so contact begins
    // without a fall.
    auto box = test::addBox(world, BodyType::dynamicBody, {0, 1.4}, 0.5, 0.5);
    auto listener = std::make_shared<Destroyer>();
    world.setContactListener(listener);
    test::run(world, 5);
    EXPECT_TRUE(listener->stillAliveDuringStep);
    EXPECT_FALSE(box->alive());
}

} // namespace
} // namespace platform::physics
