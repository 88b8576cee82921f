/*
 * Carries a target from creation to death. create builds the body and then starts the kind's
 * emitter; a contact with a killing body only sets a flag; kill plays the death and marks the
 * target activated. Derived kinds fill in startEmitter and killEffects, with makeGibs and
 * makeShockwave as shared helpers. Dimming and relighting each pair a flag with an animation.
 */
#include "world/blocks/levelBlocks/targets/Target.h"

#include "platform/base/Xml.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Gib.h"
#include "world/blocks/Shockwave.h"

#include <numbers>

using platform::Vec2;

Target::Target(Vec2 pos, double rotation, const Character& forCharacter, double width, double height)
    : LevelBlock(pos, rotation, false, 0, width, height), _forCharacter(&forCharacter) {}

void Target::create(std::optional<platform::physics::Filter> filter, std::optional<platform::physics::Shape> shape) {
    LevelBlock::create(filter, shape);
    startEmitter();
}

void Target::beginContact(const std::shared_ptr<ContactWrapper>& contact,
                          const std::shared_ptr<PhysicsObject>& otherBody,
                          const std::shared_ptr<platform::physics::Fixture>& otherFixture) {
    LevelBlock::beginContact(contact, otherBody, otherFixture);
    // Contacts may come without an object on the other side, so the pointer is tested first.
    if (otherBody && otherBody->killsTargets())
        _hitByShrapnel = true;
}

void Target::kill() {
    // A second kill would play the death again and throw more gibs.
    if (isKilled())
        return;
    killEffects();
    if (WorldServices::i().animateHappyWhales)
        WorldServices::i().animateHappyWhales();
    LevelBlock::kill();
    _hitByShrapnel = false;
    playAnimation(HIT_ANIMATION);
    _targetActivated = true;
    // Called last, so that a listener already finds this target activated.
    if (WorldServices::i().targetKilled)
        WorldServices::i().targetKilled();
}

void Target::lowLight() {
    _lowLit = true;
    playAnimation(LOWLIGHT);
}

void Target::relight() {
    _lowLit = false;
    playAnimation(RELIGHT);
}

pugi::xml_node Target::toXml(pugi::xml_node parent) const {
    auto element = LevelBlock::toXml(parent);
    platform::Xml::set(element, "forCharacter", _forCharacter->index());
    return element;
}

void Target::makeGibs() {
    if (!WorldServices::withFullParticles())
        return;
    for (int k = 0; k < NUM_GIBS; ++k) {
        // The angles are spread evenly over the full circle, 30 degrees apart: k = 0 gives 0 and k
        // = 3 gives 90 degrees.
        auto gib = platform::create<Gib>(*_pos, 2 * std::numbers::pi / NUM_GIBS * k);
        ArenaState::i().add(gib);
        gib->create();
    }
}

void Target::makeShockwave() {
    ArenaState::i().add(platform::create<Shockwave>(*_pos));
}
