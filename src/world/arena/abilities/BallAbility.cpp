/*
 * Rolls the shell while a hold card runs. The start swaps the shell's friction and bounce, sets it
 * spinning and adds a ground sensor. The contact callbacks then keep the set of touched terrain
 * and the latest surface normal, and each update reads them to restore speed after a landing,
 * dampen the flight in the air and turn the facing override. The end puts the damping and material
 * back and jumps along the stored normal if the set is not empty.
 */
#include "world/arena/abilities/BallAbility.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "platform/physics/Body.h"
#include "world/WorldServices.h"
#include "world/arena/abilities/AbilitySupport.h"
#include "world/blocks/ContactWrapper.h"
#include "world/blocks/Shell.h"

#include <algorithm>
#include <numbers>

using platform::Vec2;
using namespace abilitySupport;

namespace {

constexpr int BALL_ANIMATION = 3;
/// The spin given at the start, radians per second, and the matching turn of the facing per tick.
constexpr double START_SPIN = 5;
constexpr double START_FACING_TURN = 0.1;
/// The shell's own angular damping, back once the ball ends.
constexpr double SHELL_ANGULAR_DAMPING = 10;
/// The hint closes this share of its turn toward the flight each tick.
constexpr double HINT_EASING = 10;
// A landing that keeps the direction within this cosine, and this share of the speed, keeps the full speed.
constexpr double DIRECTION_KEPT = 3.0 / 2;
constexpr double SPEED_KEPT = 3.3333333333333335;

} // namespace

void BallAbility::startAbility(Shell& shell) {
    Ability::startAbility(shell);
    WorldServices::sound("abilityBall");
    _groundContacts.clear();
    // -1 lies below any real speed, so a landing that comes before the first measured speed cannot
    // pass the `speed < _ballSpeed` test.
    _ballSpeed = -1;
    _ballWasSpun = false;
    _ballNewContact = false;
    // The facing restarts from 0 and turns from there with the roll.
    _facingOverride = 0;
    const auto shellBody = body();
    _ballForwardHintAngle = shellBody ? shellBody->angle() : shell.rotation();
    shell.playAnimation(BALL_ANIMATION);
    setShellMaterial(Config::BALL_FRICTION, Config::BALL_RESTITUTION);
    if (!shellBody)
        return;
    // The shell's usual angular damping would wear the spin down, so it stays off until endAbility
    // sets it again.
    shellBody->setAngularDamping(0);
    const bool rightward = shellBody->linearVelocity().x > 0;
    shellBody->setAngularVelocity(rightward ? START_SPIN : -START_SPIN);
    _estimatedAngularVel = rightward ? START_FACING_TURN : -START_FACING_TURN;

    platform::physics::FixtureDef sensor;
    sensor.shape = platform::physics::CircleShape{GROUND_SENSOR_RADIUS};
    // A sensor of any density would add its area to the shell's mass.
    sensor.density = 0;
    sensor.sensor = true;
    // Taking the shell's own filter lets the sensor meet the same things as the shell; with no
    // fixture to copy from, the default filter stays.
    if (!shell.fixtures().empty())
        sensor.filter = shell.fixtures().front()->filter();
    sensor.owner = shell.weak_from_this();
    _groundSensor = shellBody->createFixture(sensor);
    withTentacles([](Tentacles& tentacles) { tentacles.setIsBall(true); });
}

void BallAbility::beginContact(const std::shared_ptr<ContactWrapper>& contact,
                               const std::shared_ptr<PhysicsObject>& otherBody,
                               const std::shared_ptr<platform::physics::Fixture>& otherFixture) {
    // This comes before the terrain test, so a spinner that does not count as terrain still sets
    // the flag, which then waits for the next terrain contact.
    if (otherBody && otherBody->kind() == ObjectKind::ballSpinner)
        _ballWasSpun = true;
    if (!isTerrainLike(otherBody, otherFixture))
        return;
    if (!contact || !contact->contact)
        return;
    const std::optional<Vec2> normal = normalTowardShell(*contact);
    const auto shellBody = body();
    if (_ballWasSpun) {
        // The normal is turned by 45 degrees, so the push has equal parts away from the surface
        // and along it.
        if (shellBody && normal)
            shellBody->applyLinearImpulseToCenter(Utils::rotateVec(*normal, std::numbers::pi / 4) *
                                                  Config::BALL_SPINNER_PUSH_FORCE);
        _ballWasSpun = false;
    }
    // Checked before the insert, so the sound plays only when the ball was touching nothing; a
    // second surface met while rolling is silent.
    if (_groundContacts.empty())
        WorldServices::sound("abilityBallLand");
    _ballNewContact = true;
    _groundContacts.insert(contact->contact->sequence());
    if (normal && (normal->x != 0 || normal->y != 0))
        _jumpVec = *normal;
}

void BallAbility::endContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>&,
                             const std::shared_ptr<platform::physics::Fixture>&) {
    // Only contacts counted at their begin are in the set, whatever the other side has become since.
    if (contact && contact->contact)
        _groundContacts.erase(contact->contact->sequence());
}

std::optional<Vec2> BallAbility::normalTowardShell(const ContactWrapper& wrapper) const {
    const auto& contact = *wrapper.contact;
    if (!contact.normal())
        return std::nullopt;
    // The engine's normal runs from the contact's first fixture to its second.
    const auto shellBody = body();
    const bool shellFirst = contact.fixtureA() && shellBody && contact.fixtureA()->body() == shellBody;
    // With the shell as the first fixture, a normal of (0, 1) points at the terrain and comes back
    // as (0, -1).
    return shellFirst ? *contact.normal() * -1 : *contact.normal();
}

void BallAbility::updateAbility() {
    const auto shellBody = body();
    if (!shellBody)
        return;
    // Must run before `_prevVell` is overwritten, since it compares the new velocity with the one
    // from the last update. It may also change the body's velocity, so the velocity is read only
    // afterwards.
    keepSpeedThroughLanding(shellBody);
    Vec2 velocity = shellBody->linearVelocity();
    _prevVell = velocity;
    _ballForwardHintAngle += Utils::truncateAngle(Utils::angleOfVector(velocity) - _ballForwardHintAngle) / HINT_EASING;
    // The sideways damping is for the air only; on the ground it would eat into the speed of the
    // roll.
    if (!isBallTouchingWall()) {
        velocity.x -= velocity.x * Config::HORIZONTAL_DAMPENING;
        shellBody->setLinearVelocity(velocity);
    }
    spin(shellBody);
}

void BallAbility::keepSpeedThroughLanding(const std::shared_ptr<platform::physics::Body>& shellBody) {
    const Vec2 velocity = shellBody->linearVelocity();
    const double speed = velocity.length();
    if (!_ballNewContact || !_prevVell) {
        // Between landings this follows the speed, so at a landing it still holds the speed from
        // the update before the hit.
        _ballSpeed = speed;
        return;
    }
    _ballNewContact = false;
    const Vec2 now = unit(velocity);
    const double kept = dot(now, unit(*_prevVell));
    // Restores the speed from before the landing, scaled down for a sharp turn or a heavy loss.
    // From 10 down to 2 with a cosine of 0.5, the factors are 0.75 and about 0.67, so the ball
    // leaves at 5. Cosines from 2/3 and speeds from 0.3 of the old one cost nothing. The first
    // test also keeps the divisor above zero.
    if (speed < _ballSpeed && kept > 0)
        shellBody->setLinearVelocity(now * _ballSpeed * std::min(1.0, kept * DIRECTION_KEPT) *
                                     std::min(1.0, speed / _ballSpeed * SPEED_KEPT));
}

void BallAbility::spin(const std::shared_ptr<platform::physics::Body>& shellBody) {
    if (isBallTouchingWall()) {
        const Vec2 velocity = shellBody->linearVelocity();
        const auto owner = shell();
        // The turn per tick is the speed over the shell's width: a speed of 20 and a width of 40
        // give 0.5 radians. In the air this step is skipped and the last rate carries on.
        _estimatedAngularVel = velocity.length() / (owner ? owner->width() : 40);
        // Rolling along a ceiling or a wall turns the other way.
        if (_jumpVec && Utils::truncateAngle(Utils::angleOfVector(*_jumpVec) - Utils::angleOfVector(velocity)) > 0)
            _estimatedAngularVel = -_estimatedAngularVel;
    }
    _facingOverride = _facingOverride.value_or(0) + _estimatedAngularVel;
}

void BallAbility::endAbility() {
    // Without this guard a second call could give the jump impulse again.
    if (abilityIsEnded())
        return;
    Ability::endAbility();
    _facingOverride.reset();
    const auto owner = shell();
    if (owner) {
        owner->endAnimation(BALL_ANIMATION);
        setShellMaterial(0, owner->resitution());
    }
    if (const auto shellBody = body()) {
        shellBody->setAngularDamping(SHELL_ANGULAR_DAMPING);
        shellBody->setAngularVelocity(0);
        // Off the ground the shell is left facing along its flight; a jump replaces this angle
        // with the eased hint angle.
        shellBody->setTransform(shellBody->position(), Utils::angleOfVector(shellBody->linearVelocity()));
        if (isBallTouchingWall() && _jumpVec) {
            shellBody->applyLinearImpulseToCenter(unit(*_jumpVec) * JUMP_IMPULSE);
            shellBody->setTransform(shellBody->position(), _ballForwardHintAngle);
            WorldServices::sound("abilityBallJump");
        }
    }
    // The sensor goes only after the jump test, which may rest on the sensor's contacts alone.
    removeGroundSensor();
    withTentacles([](Tentacles& tentacles) { tentacles.setIsBall(false); });
}

// Changes the first fixture only, and does nothing when the shell is gone or has no fixtures.
void BallAbility::setShellMaterial(double friction, double restitution) const {
    const auto owner = shell();
    if (!owner || owner->fixtures().empty())
        return;
    const auto& own = owner->fixtures().front();
    own->setFriction(friction);
    own->setRestitution(restitution);
}

void BallAbility::removeGroundSensor() {
    if (_groundSensor)
        _groundSensor->destroy();
    _groundSensor.reset();
}
