/*
 * Checks buoyancy by letting bodies move in a world and comparing where they end up with the
 * fluid's surface. Gravity points to positive y here, so "under" means a larger y.
 */
#include "Scene.h"

#include <gtest/gtest.h>

namespace platform::physics {
namespace {

// A body of density 1 in a fluid of density 2 floats half under: its centre settles on the surface.
TEST(Buoyancy, FloatsBoxesAndBallsHalfUnder) {
    for (const bool round : {false, true}) {
        World world({.gravity = {0, 15}});
        const double surface = 5;
        // The surface is where the normal times the point equals the offset: at y = 5, (0, -1)
        // gives -5.
        auto fluid = world.createBuoyancy({.normal = {0, -1}, .offset = -surface, .density = 2});
        auto body = round ? test::addCircle(world, BodyType::dynamicBody, {0, surface - 0.5}, 0.5)
                          : test::addBox(world, BodyType::dynamicBody, {0, surface - 0.5}, 0.5, 0.5);
        // Damping takes the energy out of the bobbing, so that the body is at rest when measured.
        body->setLinearDamping(3);
        fluid->add(body);
        test::run(world, 600);
        EXPECT_NEAR(body->position().y, surface, 0.02) << (round ? "ball" : "box");
        const SubmergedArea under = Buoyancy::submergedArea(*body, {0, -1}, -surface);
        EXPECT_GT(under.centroid.y, surface) << (round ? "ball" : "box");
    }
}

TEST(Buoyancy, OnlyEnrolledBodiesFloatUntilTheirLastEnrolmentEnds) {
    World world({.gravity = {0, 15}});
    auto fluid = world.createBuoyancy({.offset = 0, .density = 2});
    auto box = test::addBox(world, BodyType::dynamicBody, {0, 1}, 0.5, 0.5);
    fluid->add(box);
    fluid->add(box);
    // Enrolments are counted: two adds less one remove leave one, so the box still rises from y =
    // 1 during the next steps.
    fluid->remove(box);
    test::run(world, 30);
    EXPECT_LT(box->position().y, 1);
    fluid->remove(box);
    EXPECT_TRUE(fluid->bodies().empty());
    test::run(world, 30);
    // With the last enrolment gone only gravity acts, and the box falls back past its starting
    // height.
    EXPECT_GT(box->position().y, 2);
}

} // namespace
} // namespace platform::physics
