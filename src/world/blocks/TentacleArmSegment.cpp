/*
 * Drives one link of an arm by a motor on the joint to its parent, until an explosion cuts that
 * joint and sends the link off as shrapnel. While attached, `update` steers the joint toward a
 * desired angle, except that the last link waves instead unless in ball form. The setters change
 * torque, speed or target angle while the joint lives and leave them alone once it is gone. After
 * `explode`, a countdown or a flag set by a contact leads to `kill` from `update`.
 */
#include "world/blocks/TentacleArmSegment.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "platform/base/NumberText.h"
#include "platform/physics/World.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"
#include "world/arena/CollisionCategories.h"
#include "world/blocks/Shell.h"

#include <cmath>

using platform::Vec2;
namespace physics = platform::physics;

namespace {

constexpr double FLAILING_WIGGLE_SPEED = 0.8;
constexpr double FLAILING_WIGGLE_AMOUNT = 12;
constexpr double SHRAPNEL_RESTITUTION = 0.5;
constexpr double SLOWEST_PUSHED_SPEED = 10;

Vec2 unit(Vec2 v) {
    const double length = v.length();
    return length > 0 ? v / length : Vec2{};
}

} // namespace

TentacleArmSegment::TentacleArmSegment(Vec2 pos, double rotation, const std::shared_ptr<PhysicsObject>& attachTo,
                                       Vec2 globalAnchorPos, double desiredAngle, double segmentForce,
                                       double segmentSpeed, int armPosition)
    : PhysicsObject(LENGTH / 2, WIDTH / 2, pos), _attachTo(attachTo), _jointPoint(globalAnchorPos),
      _desiredAngle(desiredAngle), _originalDesiredAngle(desiredAngle), _segmentForce(segmentForce),
      _segmentSpeed(segmentSpeed), _originalSegmentSpeed(segmentSpeed), _armPosition(armPosition) {
    _rotation = rotation;
    const double r = WorldRandom::unseeded().next();
    // With a time dilation of 1 and r = 0.5 the wait is 30 updates; the random part keeps the arms
    // from waving in step.
    _tentacleWaveDelay = platform::NumberText::toInt(20 / ArenaState::i().timeDilation + 20 * r);
}

bool TentacleArmSegment::hasJoint() const {
    return _joint && _joint->alive();
}

void TentacleArmSegment::create(std::optional<physics::Filter>, std::optional<physics::Shape> shape) {
    physics::Filter filter;
    filter.category = CollisionCategories::SHRAPNEL;
    filter.group = -2;
    PhysicsObject::create(filter, shape);
    const auto parent = _attachTo.lock();
    // The parent must have its body already; otherwise the link exists without a joint, and
    // `hasJoint` makes the joint setters return early.
    if (!_body || !parent || !parent->body())
        return;
    auto def = pinnedTo(*parent, _jointPoint);
    def.enableMotor = true;
    def.motorSpeed = 0;
    // Links past the first start limp. `setInitialUnfolding` can give the middle ones their
    // torque, and `wiggle` the last.
    def.maxMotorTorque = _armPosition == ARM_POSITION_FIRST ? _segmentForce : 0;
    _joint = ArenaState::i().world().createJoint(def);
    if (_armPosition == ARM_POSITION_LAST)
        WorldServices::follow("tentacleParticle", self<PhysicsObject>());
}

void TentacleArmSegment::setFloating(bool floating) {
    _floating = floating;
    if (_armPosition == ARM_POSITION_LAST || !hasJoint())
        return;
    _joint->setMaxMotorTorque(floating ? _segmentForce : 0);
}

void TentacleArmSegment::setIsBall(bool isBall) {
    _isBall = isBall;
    if (!hasJoint())
        return;
    if (isBall) {
        _joint->setMaxMotorTorque(BALL_FORCE);
        _segmentSpeed = BALL_SPEED;
        // Counted from the original angle, so repeated calls do not add up: 0.3 becomes about 3.44
        // each time.
        _desiredAngle = _originalDesiredAngle + Utils::PI;
        if (_body) {
            _body->setAngularVelocity(0);
            _body->setLinearVelocity({});
        }
    } else {
        _desiredAngle = _originalDesiredAngle;
        _joint->setMaxMotorTorque(_segmentForce);
        _segmentSpeed = _originalSegmentSpeed;
    }
}

void TentacleArmSegment::setInitialUnfolding(bool unfolding) {
    if (!hasJoint())
        return;
    _initialUnfolding = unfolding;
    if (!unfolding && _armPosition == ARM_POSITION_MIDDLE)
        _joint->setMaxMotorTorque(_segmentForce);
}

void TentacleArmSegment::update() {
    PhysicsObject::update();
    if (_killMe)
        kill();
    // Zero is tested before counting down, so a timer of 25 kills the link on the 26th update.
    if (_explodeKillTimer >= 0) {
        if (_explodeKillTimer == 0)
            kill();
        --_explodeKillTimer;
    }
    if (!hasJoint() || !_body)
        return;
    // Sine and cosine wrap the error to the short way round: a target of 3.5 with the joint at -3
    // gives 6.5, which becomes about 0.22.
    const double error = _desiredAngle - _joint->angle();
    _joint->setMotorSpeed(std::atan2(std::sin(error), std::cos(error)) * _segmentSpeed);
    if (_armPosition == ARM_POSITION_LAST && !_isBall) {
        if (_tentacleWaveDelay > 0) {
            --_tentacleWaveDelay;
            return;
        }
        wiggle();
    }
    // Weightless while attached. The force follows the tuning value, not the world's gravity of the moment.
    _body->applyForceToCenter({0, -Config::GRAVITY * _body->mass()});
}

void TentacleArmSegment::wiggle() {
    _joint->setMaxMotorTorque(WIGGLE_FORCE);
    if (_floating) {
        _tentacleWaveCounter += WIGGLE_SPEED;
        _joint->setMotorSpeed(std::cos(_tentacleWaveCounter) * WIGGLE_AMOUNT);
    } else {
        _tentacleWaveCounter += FLAILING_WIGGLE_SPEED;
        _joint->setMotorSpeed(std::cos(_tentacleWaveCounter) * FLAILING_WIGGLE_AMOUNT);
    }
}

void TentacleArmSegment::explode(const Shell& shell, double angle) {
    const Vec2 heading = shell.body() ? unit(shell.body()->linearVelocity()) : Vec2{};
    if (_body && hasJoint()) {
        _joint->destroy();
        _joint.reset();
    }
    auto& seeded = WorldRandom::seeded();
    // Drawn even when there is no body, as is the strength below, so a link takes two numbers from
    // the seeded source either way. A draw of 0.57 gives 25 updates.
    _explodeKillTimer = static_cast<int>(std::floor(20 + 10 * seeded.next()));
    if (_body) {
        const double speed = _body->linearVelocity().length();
        // Links of middling speed are brought to the full forward speed along the shell's flight;
        // slower ones stay slow and faster ones keep their speed.
        if (speed > SLOWEST_PUSHED_SPEED && speed < EXPLODE_FORWARD_PUSH)
            _body->setLinearVelocity(heading * EXPLODE_FORWARD_PUSH);
        _body->setLinearDamping(EXPLODE_DAMPENING);
        _body->setAngularDamping(EXPLODE_DAMPENING);
        for (const auto& fixture : _fixtures)
            fixture->setRestitution(SHRAPNEL_RESTITUTION);
    }
    const double strength = 0.9 * EXPLODE_FORCE + 0.1 * EXPLODE_FORCE * seeded.next();
    if (_body)
        _body->applyLinearImpulseToCenter(Utils::vectorOfAngle(angle) * strength);
    // Every link spins the same way, between one and two turns' worth: the burst reads as a swirl.
    const double spin = WorldRandom::unseeded().next() * EXPLODE_ANGULAR_FORCE - 2 * EXPLODE_ANGULAR_FORCE;
    if (_body)
        _body->applyAngularImpulse(spin);
    _hasExploded = true;
}

void TentacleArmSegment::beginContact(const std::shared_ptr<ContactWrapper>& contact,
                                      const std::shared_ptr<PhysicsObject>& otherBody,
                                      const std::shared_ptr<physics::Fixture>& otherFixture) {
    PhysicsObject::beginContact(contact, otherBody, otherFixture);
    // Bodies must not be destroyed during the physics step, so the hit is only noted here for the
    // next `update`.
    if (_hasExploded && otherBody &&
        (otherBody->kind() == ObjectKind::rock || otherBody->kind() == ObjectKind::blueBrambles))
        _killMe = true;
}

void TentacleArmSegment::kill() {
    // The countdown and the contact flag can both call this in one update; the test keeps it to
    // one burst.
    if (isKilled())
        return;
    PhysicsObject::kill();
    _joint.reset();
    WorldServices::burst("tentacleExplode", *_pos);
}
