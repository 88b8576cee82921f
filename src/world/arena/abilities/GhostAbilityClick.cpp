/*
 * Holds the shell at a fixed velocity and takes it out of collision for a counted number of
 * updates. The start stores the velocity, each update writes it again so that gravity cannot bend
 * the flight, and the end clears it and opens the collision mask again.
 */
#include "world/arena/abilities/GhostAbilityClick.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "platform/base/NumberText.h"
#include "platform/physics/Body.h"
#include "world/arena/CollisionCategories.h"
#include "world/blocks/Shell.h"

namespace {

constexpr int GHOST_ANIMATION = 5;

} // namespace

void GhostAbilityClick::startAbility(Shell& shell) {
    Ability::startAbility(shell);
    shell.playAnimation(GHOST_ANIMATION);
    const auto shellBody = body();
    // The speed comes from the flight but the direction from the body's angle, so a shell turned
    // away from its flight now moves the way it faces.
    if (shellBody)
        _ghostVec = Utils::vectorOfAngle(shellBody->angle()) * shellBody->linearVelocity().length();
    _ghostTimer = platform::NumberText::toInt(Config::GHOST_LENGTH);
    // A mask of 0 touches nothing at all; the contacts running now end at the next step.
    setShellFilter({CollisionCategories::DEFAULT, 0, static_cast<std::int16_t>(-shell.collisionGroup())});
}

void GhostAbilityClick::updateAbility() {
    if (const auto shellBody = body(); shellBody && _ghostVec)
        shellBody->setLinearVelocity(*_ghostVec);
    // The count drops before the test, so a length of 1 ends at the first update.
    if (--_ghostTimer <= 0)
        endAbility();
}

void GhostAbilityClick::endAbility() {
    if (abilityIsEnded())
        return;
    Ability::endAbility();
    _ghostVec.reset();
    if (const auto owner = shell()) {
        owner->endAnimation(GHOST_ANIMATION);
        setShellFilter({CollisionCategories::DEFAULT, 0xffff, static_cast<std::int16_t>(-owner->collisionGroup())});
    }
}

void GhostAbilityClick::setShellFilter(const platform::physics::Filter& filter) const {
    const auto owner = shell();
    if (owner && !owner->fixtures().empty())
        owner->fixtures().front()->setFilter(filter);
}
