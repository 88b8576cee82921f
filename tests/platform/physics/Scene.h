/*
 * Builds one-fixture bodies and drives a world at a fixed rate, so that the physics tests share
 * one setup and one way of stepping.
 */
#pragma once

#include "platform/physics/World.h"

#include <memory>

namespace platform::physics::test {

/// Bodies for the physics tests, in metres with y downward.
inline std::shared_ptr<Body> addBox(World& world, BodyType type, Vec2 position, double halfWidth, double halfHeight,
                                    FixtureDef fixture = {}) {
    auto body = world.createBody({.type = type, .position = position});
    // Replaces whatever shape the caller's definition held, while its other settings, such as the
    // flags, are kept.
    fixture.shape = BoxShape{halfWidth, halfHeight};
    body->createFixture(fixture);
    return body;
}

inline std::shared_ptr<Body> addCircle(World& world, BodyType type, Vec2 position, double radius,
                                       FixtureDef fixture = {}) {
    auto body = world.createBody({.type = type, .position = position});
    fixture.shape = CircleShape{radius};
    body->createFixture(fixture);
    return body;
}

inline void run(World& world, int steps, int iterations = 1) {
    for (int i = 0; i < steps; ++i) {
        // Thirty steps make one simulated second. The iteration count is used for both solver
        // arguments, and ended contacts are flushed after each step.
        world.step(1.0 / 30, iterations, iterations);
        world.flushEndedContacts();
    }
}

} // namespace platform::physics::test
