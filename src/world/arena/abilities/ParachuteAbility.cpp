/*
 * Picks a sideways push once, from the way the shell faces at the start, then applies push, drag
 * and lift as one force on every update. Release cuts the sideways speed and restores the shell's
 * damping.
 */
#include "world/arena/abilities/ParachuteAbility.h"

#include "core/Config.h"
#include "platform/physics/Body.h"
#include "world/blocks/Shell.h"

#include <cmath>

namespace {

constexpr int PARACHUTE_ANIMATION = 4;
constexpr double SIDEWAYS_PUSH = 20;
// Drag per m/s across and along the fall, and the lift that holds the shell against gravity.
constexpr double SIDEWAYS_DRAG = 3.2;
constexpr double FALL_DRAG = 2;
constexpr double LIFT = 17;
/// The share of sideways speed kept when the canopy goes.
constexpr double KEPT_ON_RELEASE = 0.1;

} // namespace

void ParachuteAbility::startAbility(Shell& shell) {
    Ability::startAbility(shell);
    const auto shellBody = body();
    const double facing = std::cos(shellBody ? shellBody->angle() : shell.rotation());
    // The cosine's sign tells right from left; a later turn of the shell does not change the push.
    _parachuteVec = {facing > 0 ? SIDEWAYS_PUSH : facing < 0 ? -SIDEWAYS_PUSH : 0, 0};
    shell.playAnimation(PARACHUTE_ANIMATION);
}

void ParachuteAbility::updateAbility() {
    const auto shellBody = body();
    if (!shellBody)
        return;
    const platform::Vec2 v = shellBody->linearVelocity();
    // Sideways, push and drag balance at 20 / 3.2 = 6.25 m/s. Negative y is up, so the lift is
    // subtracted.
    shellBody->applyForceToCenter({-SIDEWAYS_DRAG * v.x + _parachuteVec.x, -FALL_DRAG * v.y - LIFT});
}

void ParachuteAbility::endAbility() {
    // A second call must stop here, or the sideways speed would be cut to a tenth again.
    if (abilityIsEnded())
        return;
    Ability::endAbility();
    if (const auto shellBody = body()) {
        platform::Vec2 v = shellBody->linearVelocity();
        v.x *= KEPT_ON_RELEASE;
        shellBody->setLinearVelocity(v);
        shellBody->setLinearDamping(Config::SHELL_DAMPENING);
    }
    if (const auto owner = shell())
        owner->endAnimation(PARACHUTE_ANIMATION);
}
