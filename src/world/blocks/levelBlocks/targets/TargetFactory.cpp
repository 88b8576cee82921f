/*
 * Defines how the four kinds of target look alive and dying: the emitter that follows a live one,
 * and the burst, sound and debris of its death. Target calls these hooks itself, startEmitter at
 * the end of create and killEffects near the start of kill. makeTarget picks the kind from the
 * world number.
 */
#include "world/blocks/levelBlocks/targets/TargetFactory.h"

#include "core/utils/Utils.h"
#include "world/WorldServices.h"

#include <string>

void BlowHole::startEmitter() {
    // A dimmed blow hole stays still: the outro lights them one by one.
    if (!isLowLit())
        WorldServices::follow("blowHoleEmit", self<PhysicsObject>());
}

// A shockwave but no gibs, as with TeenJelly; only Parasite and Baddie throw them.
void BlowHole::killEffects() {
    WorldServices::burst("killBlowHole", *_pos);
    WorldServices::sound("hitBlowhole");
    makeShockwave();
}

void TeenJelly::startEmitter() {
    WorldServices::follow("teenagerEmit", self<PhysicsObject>());
}

void TeenJelly::killEffects() {
    WorldServices::burst("killTeenager", *_pos);
    WorldServices::sound("hitTeenager");
    makeShockwave();
}

void Parasite::startEmitter() {
    WorldServices::follow("targetEmit", self<PhysicsObject>());
}

void Parasite::killEffects() {
    WorldServices::burst("killTarget", *_pos);
    WorldServices::sound("hitBaddie");
    makeGibs();
    makeShockwave();
}

void Baddie::startEmitter() {
    WorldServices::follow("targetEmit", self<PhysicsObject>());
}

// Repeats Parasite's effects name for name, so a change meant for both must be made twice.
void Baddie::killEffects() {
    WorldServices::burst("killTarget", *_pos);
    WorldServices::sound("hitBaddie");
    makeGibs();
    makeShockwave();
}

std::shared_ptr<Target> TargetFactory::makeTarget(platform::Vec2 pos, double rotation, const Character& character,
                                                  int worldId) {
    switch (worldId) {
    case 1: return platform::create<BlowHole>(pos, rotation, character);
    case 2: return platform::create<TeenJelly>(pos, rotation, character);
    case 3: return platform::create<Parasite>(pos, rotation, character);
    case 4: return platform::create<Baddie>(pos, rotation, character);
    default:
        // An unknown number, say 7, is logged and still yields a Baddie, so the switch returns a
        // target on every path.
        Utils::logError("Unrecognised worldId in TargetFactory: " + std::to_string(worldId));
        return platform::create<Baddie>(pos, rotation, character);
    }
}
