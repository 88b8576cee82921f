/*
 * Flips the arena world's vertical gravity at the start and sets it back to Config::GRAVITY at the
 * end; repeated ends change nothing.
 */
#include "world/arena/abilities/ReverseGravity.h"

#include "core/Config.h"
#include "platform/physics/World.h"
#include "world/arena/ArenaState.h"

void ReverseGravity::startAbility(Shell& shell) {
    Ability::startAbility(shell);
    ArenaState::i().world().setGravity({0, -Config::GRAVITY});
}

void ReverseGravity::endAbility() {
    if (abilityIsEnded())
        return;
    Ability::endAbility();
    ArenaState::i().world().setGravity({0, Config::GRAVITY});
}
