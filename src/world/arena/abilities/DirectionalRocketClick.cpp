/*
 * Pushes the shell with a thrust vector for a set number of ticks. A start fixes the vector, the
 * length of the ramp and the timer; each update then thrusts, corrects sideways drift, offsets
 * gravity, sets the damping and turns the facing, until the timer reaches zero. `_currentThrust`
 * links the steps: the start sets it, the updates read it and the end clears it. The second class
 * reuses all this, but takes its direction from the shell and turns the vector after a bounce.
 */
#include "world/arena/abilities/DirectionalRocketClick.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "platform/base/NumberText.h"
#include "platform/physics/Body.h"
#include "world/WorldServices.h"
#include "world/arena/abilities/AbilitySupport.h"
#include "world/blocks/Shell.h"

#include <climits>
#include <cmath>

using platform::Vec2;
using namespace abilitySupport;

namespace {

constexpr int THRUST_ANIMATION = 2;
constexpr double THRUST_SHAKE = 7;
/// The shake lasts until the burst ends and stops it.
constexpr int ENDLESS = INT_MAX;
/// The thrust pauses until the bounce counter has passed this.
constexpr int BOUNCE_PAUSE = 2;
/// Each tick the shell closes this share of its turn toward the thrust.
constexpr double TURN_SHARE = 4;

} // namespace

void DirectionalRocketClick::startAbility(Shell& shell) {
    Ability::startAbility(shell);
    startRocket(Utils::vectorOfAngle(angle()) * (Config::DIRECTIONAL_ROCKET_FORCE * timeDilation()));
    startBurst();
}

void DirectionalRocketClick::startBurst() {
    // At a dilation of 0.5 the burst lasts twice as many ticks at half the thrust per tick, so the
    // whole push stays the same apart from rounding.
    _thrustTimer = platform::NumberText::toInt(Config::ROCKET_FIRE_LENGTH / timeDilation());
    WorldServices::rocketThrust(shell());
}

// Only records the thrust and works out its ramp; the push itself comes from updateAbility.
void DirectionalRocketClick::startRocket(Vec2 thrust) {
    _changeThrustCounter = 0;
    _perpThrustCounter = 0;
    const auto shellBody = body();
    const Vec2 velocity = shellBody ? shellBody->linearVelocity() : Vec2{};
    const double speed = velocity.length();
    // 0 along the flight, 1 straight against it; a shell at rest has nothing to undo.
    const double opposition = speed > 0 && thrust.length() > 0 ? Utils::differenceBetweenVecs(thrust, velocity) : 0;
    if (Config::FRAMES_TO_CHANGE_THRUST == 0) {
        _changeThrustFrames = 0;
    } else {
        // With a setting of 20, an opposition of 0.5 and half the top speed, the ramp takes 20 *
        // 0.5 * 0.5 = 5 ticks.
        _changeThrustFrames =
            platform::NumberText::toInt(Config::FRAMES_TO_CHANGE_THRUST * opposition * (speed / Config::TOP_SPEED));
        // A length of 0 means that ramping is switched off, so a ramp that rounds down to nothing
        // becomes 1, which gives full thrust on its first tick.
        if (_changeThrustFrames == 0)
            _changeThrustFrames = 1;
    }
    WorldServices::sound("fireThrust");
    _currentThrust = thrust;
    if (const auto owner = shell()) {
        owner->playAnimation(THRUST_ANIMATION);
        owner->screenShake(THRUST_SHAKE, ENDLESS);
    }
    withTentacles([](Tentacles& tentacles) { tentacles.setFloating(false); });
}

void DirectionalRocketClick::updateAbility() {
    const auto owner = shell();
    const auto shellBody = body();
    if (!owner || !shellBody)
        return;
    if (_currentThrust && owner->timeSinceBounce() > BOUNCE_PAUSE) {
        applyThrust(shellBody);
        correctSideways(shellBody);
    }
    cancelGravity(shellBody);
    dampen(shellBody);
    setFacing();
    // The timer also runs during the bounce pause, so a bounce costs thrust and does not lengthen
    // the burst.
    if (_thrustTimer > 0 && --_thrustTimer == 0)
        endAbility();
}

double DirectionalRocketClick::rampShare() const {
    if (_changeThrustFrames == 0)
        return 1;
    const double share = static_cast<double>(_changeThrustCounter) / _changeThrustFrames;
    // Halfway through the ramp the linear curve gives 0.5 and the squared one 0.25, a softer
    // start; both reach 1 at the end.
    return Config::LERP_LINEAR != 0 ? share : share * share;
}

void DirectionalRocketClick::applyThrust(const std::shared_ptr<platform::physics::Body>& shellBody) {
    if (_changeThrustFrames != 0 && _changeThrustCounter < _changeThrustFrames) {
        // Counting before the share is read makes the first tick push: a linear ramp of 4 gives
        // 0.25, 0.5, 0.75 and 1.
        ++_changeThrustCounter;
        shellBody->applyLinearImpulseToCenter(*_currentThrust * rampShare());
    } else {
        shellBody->applyLinearImpulseToCenter(*_currentThrust);
    }
}

void DirectionalRocketClick::correctSideways(const std::shared_ptr<platform::physics::Body>& shellBody) {
    ++_perpThrustCounter;
    const Vec2 thrust = *_currentThrust;
    const Vec2 across{-thrust.y, thrust.x};
    const Vec2 velocity = shellBody->linearVelocity();
    // With a ramp of 4 ticks and a delay factor of 3, the first 11 thrusting updates leave the
    // drift alone and the 12th starts to correct it.
    double engaged = 1;
    if (_changeThrustFrames != 0 &&
        _perpThrustCounter < _changeThrustFrames * Config::PERPENDICULAR_ROCKET_ENGAGED_DAMPENING_DELAY)
        engaged = 0;
    // The correction keeps the thrust's length, so it grows with the thrust, not with the sideways speed.
    const double pull =
        dot(across, unit(velocity)) * Config::PERPENDICULAR_ROCKET_ENGAGED_DAMPENING * timeDilation() * engaged;
    // Takes speed away only across the thrust. For a thrust of (0, -2) and a velocity of (3, -4),
    // `across` is (2, 0) and the dot product 1.2, so x loses 1.2 times the damping factors and y
    // is untouched.
    shellBody->setLinearVelocity(velocity - unit(across) * pull);
}

void DirectionalRocketClick::cancelGravity(const std::shared_ptr<platform::physics::Body>& shellBody) {
    // Added to the world's own pull, this leaves a net gravity of ROCKET_ENGAGED_GRAVITY, provided
    // that Config::GRAVITY matches the world's gravity.
    shellBody->applyForceToCenter({0, shellBody->mass() * (Config::ROCKET_ENGAGED_GRAVITY - Config::GRAVITY)});
}

void DirectionalRocketClick::dampen(const std::shared_ptr<platform::physics::Body>& shellBody) {
    // Reads the counter that applyThrust has already advanced in this update, so damping and
    // thrust rise in step.
    shellBody->setLinearDamping(Config::ROCKET_ENGAGED_DAMPENING * rampShare());
    if (_changeThrustFrames == 0)
        return;
    Vec2 velocity = shellBody->linearVelocity();
    velocity.x -= velocity.x * Config::ROCKET_ENGAGED_HORIZONTAL_DAMPENING * timeDilation();
    shellBody->setLinearVelocity(velocity);
}

void DirectionalRocketClick::setFacing() {
    const auto shellBody = body();
    if (!shellBody || !_currentThrust)
        return;
    const double facing = shellBody->angle();
    const double turn = Utils::truncateAngle(Utils::angleOfVector(*_currentThrust) - facing);
    _facingOverride = facing + turn / TURN_SHARE;
}

void DirectionalRocketClick::endAbility() {
    if (abilityIsEnded())
        return;
    Ability::endAbility();
    if (const auto shellBody = body())
        shellBody->setLinearDamping(Config::SHELL_DAMPENING);
    _currentThrust.reset();
    WorldServices::sound("thrustLetgo");
    WorldServices::rocketThrustEnded();
    if (const auto owner = shell()) {
        owner->endAnimation(THRUST_ANIMATION);
        owner->screenShake(0, 0);
    }
    withTentacles([](Tentacles& tentacles) { tentacles.setFloating(true); });
}

void ForewardRocketClick::startAbility(Shell& shell) {
    // Not the directional start: this rocket thrusts along the shell's own facing instead of its set angle.
    Ability::startAbility(shell); // NOLINT(bugprone-parent-virtual-call)
    const auto shellBody = body();
    // Without a body the shell's own rotation stands in for the facing.
    const double facing = shellBody ? shellBody->angle() : shell.rotation();
    startRocket(Utils::vectorOfAngle(facing) * (Config::DIRECTIONAL_ROCKET_FORCE * timeDilation()));
    startBurst();
}

void ForewardRocketClick::doneBouncing() {
    const auto shellBody = body();
    if (!shellBody)
        return;
    const Vec2 velocity = shellBody->linearVelocity();
    shellBody->setTransform(shellBody->position(), Utils::angleOfVector(velocity));
    // Only the direction changes: a thrust of length 2 with a new velocity of (3, 4) becomes (1.2,
    // 1.6). The ramp and the timer carry on from where they were.
    if (_currentThrust)
        _currentThrust = unit(velocity) * _currentThrust->length();
}
