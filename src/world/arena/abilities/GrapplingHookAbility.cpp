/*
 * Fires a hook at the start, steers the shell's body each tick while the card is held, and lets go
 * at the end. Control comes back from the hook: when it latches it calls setIsGrappling(true),
 * which switches updateAbility from damped flight to the swing. The shell's linear damping is
 * shared state here, zeroed on latching and put back by endAbility.
 */
#include "world/arena/abilities/GrapplingHookAbility.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "platform/physics/Body.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"
#include "world/arena/abilities/AbilitySupport.h"
#include "world/arena/abilities/GrapplingHook.h"
#include "world/blocks/Shell.h"

using platform::Vec2;
using namespace abilitySupport;

namespace {

constexpr int GRAPPLE_ANIMATION = 6;

} // namespace

// State left by an earlier activation is cleared first, so a reused card starts unlatched and with
// no speed to give back.
void GrapplingHookAbility::startAbility(Shell& shell) {
    _isGrappling = false;
    _startedGrapplingCounter = 0;
    _grapplingHook.reset();
    _prevVell.reset();
    Ability::startAbility(shell);
    shell.playAnimation(GRAPPLE_ANIMATION);
    _grapplingHook = platform::create<GrapplingHook>(angle(), weakSelf<GrapplingHookAbility>(),
                                                     std::static_pointer_cast<Shell>(shell.shared_from_this()));
    ArenaState::i().add(_grapplingHook);
    _grapplingHook->create();
    WorldServices::sound("fireRope");
}

void GrapplingHookAbility::endAbility() {
    if (abilityIsEnded())
        return;
    Ability::endAbility();
    if (const auto owner = shell())
        owner->endAnimation(GRAPPLE_ANIMATION);
    // The hook is only told to finish; it stays in the arena until its own fade is over, while
    // this card drops its reference at once.
    if (_grapplingHook)
        _grapplingHook->finishGrapple();
    _grapplingHook.reset();
    // This clears the flag only, so the damping has to be restored separately below.
    setIsGrappling(false);
    if (const auto shellBody = body())
        shellBody->setLinearDamping(Config::SHELL_DAMPENING);
}

void GrapplingHookAbility::setIsGrappling(bool grappling) {
    _isGrappling = grappling;
    if (!grappling)
        return;
    const auto shellBody = body();
    if (!shellBody)
        return;
    _prevVell = shellBody->linearVelocity();
    _startedGrapplingCounter = KEEP_SPEED_TICKS;
    shellBody->setLinearDamping(0);
}

void GrapplingHookAbility::updateAbility() {
    const auto shellBody = body();
    if (!shellBody)
        return;
    Vec2 velocity = shellBody->linearVelocity();
    if (!_isGrappling) {
        velocity.x -= velocity.x * Config::HORIZONTAL_DAMPENING;
        shellBody->setLinearVelocity(velocity);
        return;
    }
    if (_startedGrapplingCounter > 0 && _prevVell) {
        --_startedGrapplingCounter;
        // The direction is the current one and only the length comes from the catch: caught at 10
        // m/s and slowed to 7, the shell moves on at 10 along its new course.
        shellBody->setLinearVelocity(unit(velocity) * _prevVell->length());
    }
    // Added to a world pull of Config::GRAVITY, this force leaves a net pull of
    // GRAPPLE_ENGAGED_GRAVITY, whatever the shell's mass.
    shellBody->applyForceToCenter({0, shellBody->mass() * (Config::GRAPPLE_ENGAGED_GRAVITY - Config::GRAVITY)});
    setFacing();
}

void GrapplingHookAbility::setFacing() {
    const auto shellBody = body();
    if (!_isGrappling || !shellBody)
        return;
    // Half the shell's usual easing closes twice the share of the gap per tick: an easing of 4
    // would turn it by a quarter of the difference.
    const double easing = Config::SHELL_TURN_EASING / 2;
    const double facing = shellBody->angle();
    if (easing > 1)
        _facingOverride =
            facing + Utils::truncateAngle(Utils::angleOfVector(shellBody->linearVelocity()) - facing) / easing;
    else
        _facingOverride = facing;
}
