/*
 * Runs a creature that first hops on a vertical rail and later tumbles free. create ties the body
 * to the rail, terrain contacts trigger hops, and update steers the body upright. shellExploded
 * ends that stage for good in the shown code: it releases the rail, stops the righting and pushes
 * the body away from the shell.
 */
#include "world/blocks/decals/Critters.h"

#include "core/utils/Utils.h"
#include "platform/physics/World.h"
#include "world/WorldRandom.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Shell.h"

namespace physics = platform::physics;
using platform::Vec2;

void LittleGuy::create(std::optional<physics::Filter> filter, std::optional<physics::Shape>) {
    // Dropped before the base call, so that no old rail is left behind when no body is made.
    _prismaticJoint.reset();
    PhysicalDecal::create(filter, bodyCircle(width()));
    if (!_body)
        return;
    auto& world = ArenaState::i().world();
    physics::PrismaticJointDef rail;
    rail.bodyA = _body;
    rail.bodyB = world.groundBody();
    // Anchored at the centre of mass, the rail lets the body slide along y but not drift in x.
    rail.anchor = _body->worldCenter();
    rail.axis = {0, 1};
    _prismaticJoint = world.createJoint(rail);
}

void LittleGuy::unlockXPos() {
    if (!_prismaticJoint)
        return;
    _prismaticJoint->destroy();
    _prismaticJoint.reset();
}

void LittleGuy::update() {
    PhysicalDecal::update();
    if (_justPushed || !_body || !_body->alive())
        return;
    // Works as a weak spring towards angle 0: a difference of 0.2 takes 0.01 off the turning
    // speed. After a push it stays off, so that the spin is not fought.
    const double tilt = Utils::differenceBetweenAngles(_body->angle(), 0);
    _body->setAngularVelocity(_body->angularVelocity() - tilt / RIGHTING);
}

void LittleGuy::beginContact(const std::shared_ptr<ContactWrapper>& contact,
                             const std::shared_ptr<PhysicsObject>& otherBody,
                             const std::shared_ptr<physics::Fixture>& otherFixture) {
    PhysicalDecal::beginContact(contact, otherBody, otherFixture);
    if (isTerrainLike(otherBody, otherFixture))
        hop();
}

void LittleGuy::hop() {
    if (!_body || !_body->alive())
        return;
    // Counts 0, 1, 2, 3 give 4.7, 2, 2, 4.7. Scaling by the mass below makes the change of speed
    // the same for light and heavy bodies.
    const double jump = _jumpCount % 3 == 0 ? BIG_HOP : SMALL_HOP;
    _body->applyLinearImpulseToCenter({0, -_body->mass() * jump});
    ++_jumpCount;
}

void LittleGuy::shellExploded() {
    PhysicalDecal::shellExploded();
    // The rail has to go before the push, or it would hold back the sideways part of it.
    unlockXPos();
    _justPushed = true;
    if (const auto& shell = ArenaState::i().shell())
        pushAwayFrom(shell->pos());
}

void LittleGuy::pushAwayFrom(Vec2 explosion) {
    if (!_body || !_body->alive())
        return;
    const Vec2 toShell = explosion - *_pos;
    const double distance = toShell.length();
    if (distance > MAX_DISTANCE)
        return;
    const Vec2 direction = distance > 0 ? toShell / distance : Vec2{};
    // The bracket is negative within range, which turns the direction away from the shell: at
    // distance 100 the factor is -45, at 400 it is 0. At distance 0 there is no direction, so the
    // body only spins.
    _body->applyLinearImpulseToCenter(direction * ((distance - MAX_DISTANCE) * PUSH_FORCE));
    // Drawn from the seeded stream, so that a replay spins it the same way.
    const double spin = (WorldRandom::seeded().next() * 2 - 1) * PUSH_ROTATION;
    _body->setAngularVelocity(spin);
}

void LittleGuy::reset() {
    PhysicalDecal::reset();
    _prismaticJoint.reset();
}
