/*
 * Makes ability cards from type numbers or level XML and gives them their common start and end.
 * `startAbility` clears what the last activation left and remembers the shell, which `body` then
 * uses; `endAbility` announces the end through an event. `toXML` and `fromXml` mirror each other,
 * with degrees in the file and radians in memory.
 */
#include "world/arena/abilities/Ability.h"

#include "core/utils/Utils.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/abilities/BallAbility.h"
#include "world/arena/abilities/DirectionalRocketClick.h"
#include "world/arena/abilities/GhostAbilityClick.h"
#include "world/arena/abilities/GrapplingHookAbility.h"
#include "world/arena/abilities/ParachuteAbility.h"
#include "world/arena/abilities/PlainAbilities.h"
#include "world/arena/abilities/ReverseGravity.h"
#include "world/blocks/Shell.h"

#include <string>

std::shared_ptr<Ability> Ability::fromId(int id, double angle) {
    switch (id) {
    case EXPLODE: return platform::create<Explode>(angle);
    case DIRECTIONAL_ROCKET_HOLD: return platform::create<DirectionalRocket>(angle);
    case GRAPPLING_HOOK: return platform::create<GrapplingHookAbility>(angle);
    case LAUNCH_ROCKET: return platform::create<LaunchRocket>(angle);
    case DIRECTIONAL_ROCKET_CLICK: return platform::create<DirectionalRocketClick>(angle);
    case FORWARD_ROCKET_HOLD: return platform::create<ForewardRocketHold>(angle);
    case FORWARD_ROCKET_CLICK: return platform::create<ForewardRocketClick>(angle);
    case PARACHUTE_ABILITY_HOLD: return platform::create<ParachuteAbility>(angle);
    case BALL_ABILITY_HOLD: return platform::create<BallAbility>(angle);
    case GHOST_ABILITY_CLICK: return platform::create<GhostAbilityClick>(angle);
    case REVERSE_GRAVITY: return platform::create<ReverseGravity>(angle);
    // Callers have to expect null here, for instance when a level holds an unknown number.
    default: Utils::logError("unrecognised ability id: " + std::to_string(id)); return nullptr;
    }
}

std::shared_ptr<Ability> Ability::fromXml(pugi::xml_node element) {
    const int type = platform::Xml::integer(element, "type");
    const double degrees = platform::Xml::number(element, "angle");
    // An angle of 90 becomes about 1.571. An element without `type` reads as 0 and so gives an
    // `Explode`.
    return fromId(type, Utils::degsToRads(degrees));
}

std::vector<std::shared_ptr<Ability>> Ability::allAbilities() {
    std::vector<std::shared_ptr<Ability>> offered;
    for (const int id : {DIRECTIONAL_ROCKET_CLICK, FORWARD_ROCKET_CLICK, GRAPPLING_HOOK, PARACHUTE_ABILITY_HOLD,
                         BALL_ABILITY_HOLD, GHOST_ABILITY_CLICK, REVERSE_GRAVITY})
        offered.push_back(fromId(id));
    return offered;
}

int Ability::id() const {
    Utils::logError("must override Ability.id");
    return -1;
}

void Ability::startAbility(Shell& shell) {
    _abilityIsEnded = false;
    // Without this, a card reused in the next cycle would start with the facing of its last
    // activation.
    _facingOverride.reset();
    // Held weakly, so a card waiting in the deck does not keep a dead shell alive.
    _shell = std::static_pointer_cast<Shell>(shell.shared_from_this());
}

void Ability::endAbility() {
    if (_abilityIsEnded)
        return;
    // Set before the event goes out, so a listener that calls `endAbility` again returns at once
    // instead of looping.
    _abilityIsEnded = true;
    ArenaEvent event(ArenaEvent::END_ACTION);
    dispatchEvent(event);
}

std::shared_ptr<platform::physics::Body> Ability::body() const {
    const auto owner = shell();
    return owner ? owner->body() : nullptr;
}

pugi::xml_node Ability::toXML(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("Ability");
    platform::Xml::set(element, "angle", Utils::radsToDegs(_angle));
    // A kind that does not override `id` would be written as -1, which `fromId` rejects on
    // reading.
    platform::Xml::set(element, "type", id());
    return element;
}
