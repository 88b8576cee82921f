/*
 * Flies the cannon itself by pressing, and reads its physics body after each tick.
 * `startCannonMoving` begins the flight, and from then on a press is a flap that pushes the cannon
 * up. Up is negative y, so a faster climb is a lower velocity.
 */
#include "ModelRun.h"
#include "platform/physics/Body.h"
#include "world/blocks/levelBlocks/Cannon.h"

#include <gtest/gtest.h>

using namespace arenatest;

namespace {

// The tilt gives the cannon an angle to lose in flight, and the target is out of the way.
constexpr const char* tiltedCannon = R"(
  <Cannon x="0" y="0" width="60" height="60" rotation="30"/>
  <Target x="3000" y="3000" width="35" height="35" rotation="0"/>)";

const platform::physics::Body& cannonBody() {
    return *ModelRun::arena().cannon()->body();
}

} // namespace

TEST(CannonFlight, FlapsAtMostOnceInFiveTicksAndReleasesDoNothing) {
    ModelRun run(tiltedCannon);
    run.deck->cursor.cannonControlMode();
    // With false the cannon hangs still as a static body until the first flap makes it dynamic.
    run.model->startCannonMoving(false);
    run.tick();
    EXPECT_EQ(cannonBody().type(), platform::physics::BodyType::staticBody);
    run.release();
    run.tick();
    EXPECT_EQ(run.deck->index(), 0);

    run.press();
    run.tick(); // the flap, in tick T
    // Each accepted flap moves the deck on by one card, so the index serves as a count of flaps.
    EXPECT_EQ(run.deck->index(), 1);
    EXPECT_EQ(cannonBody().type(), platform::physics::BodyType::dynamicBody);
    EXPECT_LT(cannonBody().linearVelocity().y, -11);
    EXPECT_GE(cannonBody().linearVelocity().y, -ArenaModel::CANNON_TOP_CLIMB);
    // Presses in T + 1 to T + 4 do nothing; the one in T + 5 flaps again.
    for (int k = 1; k <= 4; ++k) {
        run.click();
        run.tick();
        EXPECT_EQ(run.deck->index(), 1) << "T + " << k;
    }
    run.click();
    run.tick();
    EXPECT_EQ(run.deck->index(), 2);
    // Two flaps in quick succession would climb faster than the cap allows.
    EXPECT_DOUBLE_EQ(cannonBody().linearVelocity().y, -ArenaModel::CANNON_TOP_CLIMB);
    EXPECT_LT(std::abs(ModelRun::arena().cannon()->rotation()), 30 * 3.14159 / 180);
}

TEST(CannonFlight, TheCannonNeverSinksBelowWhereItBeganToFall) {
    ModelRun run(tiltedCannon);
    run.model->startCannonMoving(true);
    EXPECT_EQ(run.model->cannonMinAltitude(), 0);
    run.click();
    run.tick();
    double highest = 0;
    for (int k = 0; k < 300; ++k) {
        run.tick();
        // The highest point is the smallest y, hence `min`.
        highest = std::min(highest, cannonBody().position().y);
        // Allows for rounding only: the cannon may touch its lowest altitude but not pass it.
        EXPECT_LE(cannonBody().position().y, 1e-9) << k;
    }
    EXPECT_LT(highest, -3);
    // Back down, it is held at its starting height, falling as slowly as its damping lets it.
    EXPECT_NEAR(cannonBody().position().y, 0, 0.1);
    EXPECT_EQ(cannonBody().linearDamping(), ArenaModel::CANNON_DAMPENING);
}
