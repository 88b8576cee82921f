#include "world/arena/abilities/GrapplingHook.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "platform/physics/World.h"
#include "world/arena/ArenaState.h"
#include "world/arena/CollisionCategories.h"
#include "world/arena/abilities/GrapplingHookAbility.h"
#include "world/blocks/Shell.h"

namespace physics = platform::physics;
using platform::Vec2;

GrapplingHook::GrapplingHook(double angle, std::weak_ptr<GrapplingHookAbility> ability, std::weak_ptr<Shell> shell)
    : PhysicsObject(GRAPPLE_HOOK_SIZE, GRAPPLE_HOOK_SIZE), _grappleAbility(std::move(ability)),
      _shell(std::move(shell)) {
    if (const auto owner = _shell.lock())
        *_pos = owner->pos();
    _rotation = angle;
}

void GrapplingHook::create(std::optional<physics::Filter>, std::optional<physics::Shape> shape) {
    const auto owner = shell();
    // The shell's group: the hook never meets the shell, its arms or its gibs.
    const auto group = static_cast<std::int16_t>(-(owner ? owner->collisionGroup() : 2));
    PhysicsObject::create(physics::Filter{CollisionCategories::SHRAPNEL, 0xffff, group}, shape);
    if (!_body)
        return;
    _body->setBullet(true);
    // Far beyond what the engine lets a body travel in a step, so the hook flies at that limit, 60 px a tick.
    _body->applyLinearImpulseToCenter(Utils::vectorOfAngle(_rotation) * GRAPPLE_FIRE_fORCE);
}

void GrapplingHook::beginContact(const std::shared_ptr<ContactWrapper>& contact,
                                 const std::shared_ptr<PhysicsObject>& otherBody,
                                 const std::shared_ptr<physics::Fixture>& otherFixture) {
    PhysicsObject::beginContact(contact, otherBody, otherFixture);
    // Only terrain has no owner; doors, targets, stars and the rest are bounced off or passed through.
    if (_anchored || otherBody || !otherFixture || otherFixture->owner())
        return;
    _doGrappleTo = otherFixture->body();
}

void GrapplingHook::update() {
    PhysicsObject::update();
    if (_finishGrappling) {
        finishingTimer -= FINISHING_STEP;
        if (finishingTimer <= 0)
            ArenaState::i().remove(shared_from_this());
        return;
    }
    const auto owner = shell();
    const auto shellBody = owner ? owner->body() : nullptr;
    if (!_anchored && _body && shellBody &&
        Utils::distance(shellBody->position(), _body->position()) > Config::GRAPPLE_MAX_LENGTH)
        overMaxLength = true;
    const auto struck = std::move(_doGrappleTo);
    _doGrappleTo.reset();
    if (struck && !overMaxLength)
        latchOnto(struck);
}

void GrapplingHook::latchOnto(const std::shared_ptr<physics::Body>& terrain) {
    const auto owner = shell();
    const auto shellBody = owner ? owner->body() : nullptr;
    const auto ability = _grappleAbility.lock();
    if (!_body || !shellBody || !ability || !terrain->alive())
        return;
    auto& world = ArenaState::i().world();
    const Vec2 point = _body->position();
    physics::RevoluteJointDef pin;
    pin.bodyA = terrain;
    pin.bodyB = _body;
    pin.localAnchorA = terrain->localPoint(point);
    pin.localAnchorB = _body->localPoint(point);
    _rotJoint = world.createJoint(pin);
    // One rigid rod holds its length exactly, where a rope body on two pins drifts by tens of pixels at the
    // arena's single solver iteration. It lets the shell still meet the terrain it hangs from.
    physics::DistanceJointDef rope;
    rope.bodyA = terrain;
    rope.bodyB = shellBody;
    rope.anchorA = point;
    rope.anchorB = shellBody->worldCenter();
    rope.collideConnected = true;
    _grappleJoint = world.createJoint(rope);
    if (!_grappleJoint)
        return;
    _anchored = true;
    ability->setIsGrappling(true);
}

void GrapplingHook::finishGrapple() {
    _finishGrappling = true;
    if (_grappleJoint)
        _grappleJoint->destroy();
    _grappleJoint.reset();
}

void GrapplingHook::destroyJoints() {
    if (_rotJoint)
        _rotJoint->destroy();
    if (_grappleJoint)
        _grappleJoint->destroy();
    _rotJoint.reset();
    _grappleJoint.reset();
}

void GrapplingHook::kill() {
    destroyJoints();
    _doGrappleTo.reset();
    PhysicsObject::kill();
    _grappleAbility.reset();
}

void GrapplingHook::reset() {
    // The joints go with the old world.
    _rotJoint.reset();
    _grappleJoint.reset();
    _doGrappleTo.reset();
    PhysicsObject::reset();
}
