#include "world/arena/abilities/Ability.h"

#include "world/arena/ArenaEvent.h"

void Ability::startAbility(Shell&) {
    _running = true;
}

void Ability::endAbility() {
    if (!_running)
        return;
    _running = false;
    ArenaEvent event(ArenaEvent::END_ACTION);
    dispatchEvent(event);
}
