/*
 * Checks the order and content of contact callbacks by recording them as text while small scenes
 * run. A test steps the world, which calls the `Recorder`, and then compares its event list and
 * its last contact. Begins and ends go into the list; solves are only counted, as they recur while
 * bodies touch. Owners are told apart by name, so the expected events can be written out as plain
 * strings.
 */
#include "Scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::physics {
namespace {

struct Named : Object {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
};

// A null owner and one of another type both fail the cast and read as "none".
std::string nameOf(const std::shared_ptr<Object>& owner) {
    auto named = std::dynamic_pointer_cast<Named>(owner);
    return named ? named->name : "none";
}

/// Writes down every callback as "kind ownerA/ownerB".
struct Recorder : ContactListener {
    void beginContact(const std::shared_ptr<Contact>& c) override { note("begin", c); }
    void endContact(const std::shared_ptr<Contact>& c) override { note("end", c); }
    void preSolve(const std::shared_ptr<Contact>& c) override { ++preSolves, last = c; }
    void postSolve(const std::shared_ptr<Contact>& c) override { ++postSolves, last = c; }
    void note(const char* kind, const std::shared_ptr<Contact>& c) {
        // Pairs are written in a fixed order, whichever fixture the engine calls A.
        std::string a = nameOf(c->ownerA()), b = nameOf(c->ownerB());
        if (b < a)
            std::swap(a, b);
        events.push_back(std::string(kind) + " " + a + "/" + b);
        if (std::string(kind) == "begin")
            normalAtBegin = c->normal();
        last = c;
    }
    std::vector<std::string> events;
    // Taken by value during the callback, so it still shows what the contact held at its begin
    // after later steps. Stays empty if that contact had no normal.
    std::optional<Vec2> normalAtBegin;
    int preSolves = 0;
    int postSolves = 0;
    // Keeps the latest contact alive, so a test can read it once the step is over.
    std::shared_ptr<Contact> last;
};

// A wide static floor whose top is at y = 1.5, with the recorder attached before the floor is
// added, so that no event is missed.
struct ContactScene {
    World world{{.gravity = {0, 10}}};
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<Named> floorOwner = std::make_shared<Named>("floor");
    ContactScene() {
        world.setContactListener(recorder);
        test::addBox(world, BodyType::staticBody, {0, 2}, 10, 0.5, {.owner = floorOwner});
    }
    std::shared_ptr<Body> drop(const std::shared_ptr<Named>& owner, Vec2 at) {
        return test::addBox(world, BodyType::dynamicBody, at, 0.5, 0.5, {.owner = owner});
    }
};

TEST(Contacts, SolidContactCopiesItsDataAndSolvesEveryStep) {
    ContactScene scene;
    auto a = std::make_shared<Named>("a");
    // The box reaches down to y = 1.7, 0.2 into the floor, so the contact begins at once.
    scene.drop(a, {0, 1.2});
    test::run(scene.world, 3);
    ASSERT_EQ(scene.recorder->events, (std::vector<std::string>{"begin a/floor"}));
    EXPECT_TRUE(scene.recorder->normalAtBegin);
    const int solvesBefore = scene.recorder->postSolves;
    test::run(scene.world, 5);
    EXPECT_GE(scene.recorder->postSolves, solvesBefore + 5);
    EXPECT_GE(scene.recorder->preSolves, scene.recorder->postSolves);
    const auto& contact = *scene.recorder->last;
    EXPECT_FALSE(contact.involvesSensor());
    ASSERT_TRUE(contact.normal());
    // The sign depends on which fixture the engine calls A, so only the size is checked.
    EXPECT_NEAR(std::abs(contact.normal()->y), 1, 1e-6);
    ASSERT_TRUE(contact.impulse());
    // A box on a floor has up to two contact points, and either may carry the load, so the sum is
    // checked.
    EXPECT_GT(contact.impulse()->normal[0] + contact.impulse()->normal[1], 0);
}

TEST(Contacts, SensorsBeginAndEndWithoutNormalOrSolve) {
    World world({.gravity = {0, 10}});
    auto recorder = std::make_shared<Recorder>();
    world.setContactListener(recorder);
    auto zone = std::make_shared<Named>("zone");
    auto ball = std::make_shared<Named>("ball");
    test::addBox(world, BodyType::staticBody, {0, 2}, 3, 0.5, {.sensor = true, .owner = zone});
    test::addCircle(world, BodyType::dynamicBody, {0, 0}, 0.2, {.owner = ball});
    test::run(world, 60);
    // The ball has fallen right through the zone by now, so the end came from stepping alone,
    // without a flush.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin ball/zone", "end ball/zone"}));
    EXPECT_TRUE(recorder->last->involvesSensor());
    EXPECT_FALSE(recorder->last->normal());
    EXPECT_FALSE(recorder->normalAtBegin);
    EXPECT_EQ(recorder->postSolves, 0);
}

TEST(Contacts, EndsArriveAtTheFlushInTheOrderTheyBegan) {
    ContactScene scene;
    auto first = std::make_shared<Named>("first"), second = std::make_shared<Named>("second");
    auto early = scene.drop(first, {-3, 1.2});
    // Starts a metre above the floor, so its contact begins well after that of `early`, which
    // overlaps the floor from the start.
    auto late = scene.drop(second, {3, 0});
    test::run(scene.world, 40);
    ASSERT_EQ(scene.recorder->events, (std::vector<std::string>{"begin first/floor", "begin floor/second"}));
    // Destroyed latest-first, in one frame; the ends still come in the order of the begins.
    late->destroy();
    early->destroy();
    // Destroying the bodies has reported nothing yet; both ends wait for the flush.
    EXPECT_EQ(scene.recorder->events.size(), 2u);
    scene.world.flushEndedContacts();
    EXPECT_EQ(scene.recorder->events, (std::vector<std::string>{"begin first/floor", "begin floor/second",
                                                                "end first/floor", "end floor/second"}));
}

TEST(Contacts, OwnerClearedBeforeDestructionReadsAsNone) {
    ContactScene scene;
    auto a = std::make_shared<Named>("a");
    auto body = scene.drop(a, {0, 1.2});
    test::run(scene.world, 5);
    // The end is reported after this, at the flush, and reads the owner as it is then: "none", not
    // "a".
    for (const auto& fixture : body->fixtures())
        fixture->setOwner({});
    body->destroy();
    scene.world.flushEndedContacts();
    EXPECT_EQ(scene.recorder->events.back(), "end floor/none");
}

TEST(Contacts, OpenContactsOfADiscardedWorldReportNoEnd) {
    auto recorder = std::make_shared<Recorder>();
    {
        World world({.gravity = {0, 10}});
        world.setContactListener(recorder);
        test::addBox(world, BodyType::staticBody, {0, 2}, 10, 0.5);
        test::addBox(world, BodyType::dynamicBody, {0, 1.2}, 0.5, 0.5);
        test::run(world, 5);
    }
    resetSharedPhysicsState();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"begin none/none"}));
}

} // namespace
} // namespace platform::physics
