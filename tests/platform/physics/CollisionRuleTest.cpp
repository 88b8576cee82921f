/*
 * Checks which fixtures may touch, first through the two pure rule functions with tables of pairs,
 * then through whole worlds in which a body either rests on a platform or falls past it. The
 * sample traits below are shared by the table of extra flags. Gravity points to positive y, so a
 * body that got through has the larger y.
 */
#include "platform/physics/CollisionRule.h"

#include "Scene.h"

#include <gtest/gtest.h>

#include <string_view>

namespace platform::physics {
namespace {

const CollisionTraits shell{FixtureFlags{true, false}, false, false};
const CollisionTraits arm{FixtureFlags{false, true}, false, false};
const CollisionTraits blocker{FixtureFlags{false, true}, true, false};
const CollisionTraits target{FixtureFlags{true, true}, true, false};
// Differs from `water` only in the last value, yet `arm` passes through this one and touches
// `water`.
const CollisionTraits door{FixtureFlags{false, false}, true, false};
const CollisionTraits barrier{FixtureFlags{false, false}, false, false};
const CollisionTraits water{FixtureFlags{false, false}, true, true};
const CollisionTraits wind{FixtureFlags{true, false}, true, true};
// No flags at all is not the same as both flags false: `arm` touches this one but not `door`,
// which differs only there.
const CollisionTraits terrain{std::nullopt, true, false};
const CollisionTraits groundSensor{std::nullopt, false, true};

TEST(CollisionRule, ArmsAndBlockersKeepToThemselves) {
    const struct {
        std::string_view pair;
        CollisionTraits a, b;
        bool touch;
    } cases[] = {
        {"shell, blocker", shell, blocker, false}, {"blocker, shell", blocker, shell, false},
        {"arm, blocker", arm, blocker, true},      {"blocker, ground sensor", blocker, groundSensor, false},
        {"arm, terrain", arm, terrain, true},      {"arm, water", arm, water, true},
        {"arm, target", arm, target, true},        {"arm, door", arm, door, false},
        {"barrier, arm", barrier, arm, false},     {"arm, wind", arm, wind, false},
        {"shell, door", shell, door, true},        {"shell, barrier", shell, barrier, true},
        {"shell, target", shell, target, true},    {"shell, terrain", shell, terrain, true},
        {"shell, water", shell, water, true},      {"barrier, terrain", barrier, terrain, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extraFlagsAllow(c.a, c.b), c.touch) << c.pair;
}

// An equal, nonzero group decides alone: 2 and 2 touch even with masks of 0, -2 and -2 never do.
// Otherwise each mask must accept the other's category: -2 and -3 differ, so the full masks let
// them touch, while 0xfffd lacks bit 2 and refuses category 2.
TEST(CollisionRule, StandardFilterDecidesByGroupThenMasks) {
    const struct {
        Filter a, b;
        bool touch = false;
    } cases[] = {
        {{1, 0xffff, -2}, {2, 0xffff, -2}, false}, {{1, 0, 2}, {1, 0, 2}, true},
        {{1, 0xffff, -2}, {1, 0xffff, -3}, true},  {{1, 0, 0}, {1, 0xffff, 0}, false},
        {{2, 0xfffd, 0}, {2, 0xffff, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(standardFilterAllows(c.a, c.b), c.touch) << c.a.group << " " << c.b.group;
}

TEST(CollisionRule, WorldStopsArmsOnBlockersAndLetsTheShellThrough) {
    World world({.gravity = {0, 10}});
    test::addBox(world, BodyType::staticBody, {0, 2}, 5, 0.2, {.flags = FixtureFlags{false, true}});
    // Arm and shell start two metres apart, so they fall side by side without touching. The arm
    // comes to rest above the platform's centre at y = 2.
    auto armBody = test::addBox(world, BodyType::dynamicBody, {-1, 0}, 0.6, 0.15, {.flags = FixtureFlags{false, true}});
    auto shellBody = test::addCircle(world, BodyType::dynamicBody, {1, 0}, 0.3, {.flags = FixtureFlags{true, false}});
    test::run(world, 60);
    EXPECT_LT(armBody->position().y, 2);
    EXPECT_GT(shellBody->position().y, 3);
}

TEST(CollisionRule, GameFilterHasTheLastWord) {
    World world({.gravity = {0, 10}});
    test::addBox(world, BodyType::staticBody, {0, 2}, 5, 0.2);
    auto body = test::addBox(world, BodyType::dynamicBody, {0, 0}, 0.5, 0.5);
    // These fixtures would otherwise touch, and the box would rest at about y = 1.3, on the
    // platform's top at 1.8.
    world.setContactFilter([](const Fixture&, const Fixture&) { return false; });
    test::run(world, 60);
    EXPECT_GT(body->position().y, 3);
}

} // namespace
} // namespace platform::physics
