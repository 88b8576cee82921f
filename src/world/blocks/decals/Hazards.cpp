/*
 * Carries out what rocks, brambles and bouncers do when struck or burned. A rock passes through
 * three steps: contact sets a flag, update asks the arena to remove it, and kill plays the
 * effects.
 */
#include "world/blocks/decals/Hazards.h"

#include "core/Config.h"
#include "core/events/UiEvent.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/ContactWrapper.h"

void Rock::beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                        const std::shared_ptr<platform::physics::Fixture>& otherFixture) {
    PhysicalDecal::beginContact(contact, otherBody, otherFixture);
    // A sensor brushing past (the ball's ground feeler) is not a blow.
    if (contact && contact->contact && contact->contact->involvesSensor())
        return;
    // Only noted here, because contacts are reported during the physics step, when bodies must not
    // be destroyed.
    if (otherBody && otherBody->killsRocks())
        _hitSomething = true;
}

void Rock::update() {
    PhysicalDecal::update();
    // The flag is never cleared, so the killed test keeps a broken rock from being removed again.
    if (_hitSomething && !isKilled())
        ArenaState::i().remove(self<Rock>());
}

void Rock::kill() {
    // Read before the base call changes it, so that a repeated kill stays silent.
    const bool breaking = !isKilled();
    PhysicalDecal::kill();
    if (!breaking)
        return;
    WorldServices::burst("breakRock", *_pos);
    WorldServices::sound("hitRock");
}

void BlueBrambles::burnUp() {
    if (_burnedUp)
        return;
    _burnedUp = true;
    UiEvent event(UiEvent::BURN_UP);
    dispatchEvent(event);
}

void BlueBrambles::shellExploded() {
    PhysicalDecal::shellExploded();
    // Cleared before the event goes out, so that listeners asking burnedUp() see the regrown
    // state.
    _burnedUp = false;
    UiEvent event(UiEvent::RESET);
    dispatchEvent(event);
}

double Bouncer::resitution() const {
    return Config::BOUNCER_RESTITUTION;
}
