/*
 * Routes contacts from the arena's listener to the objects that own the two fixtures, and checks
 * once a tick whether the level is won. `setUp` subscribes to the begin and end events, and both
 * handlers share one template that differs only in the hook it calls. The win is only announced as
 * an event; others must set `hasFinishedLevel`.
 */
#include "world/arena/EnvironmentManager.h"

#include "world/WorldServices.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/ContactListener.h"
#include "world/blocks/levelBlocks/LevelPiece.h"
#include "world/blocks/levelBlocks/targets/Target.h"

#include <algorithm>

namespace {

template <bool Begin>
void dispatch(ArenaEvent& event) {
    const auto wrapper = event.contact;
    if (!wrapper || !wrapper->contact)
        return;
    const auto& contact = *wrapper->contact;
    const auto ownerA = std::dynamic_pointer_cast<PhysicsObject>(contact.ownerA());
    const auto ownerB = std::dynamic_pointer_cast<PhysicsObject>(contact.ownerB());
    // Each side receives the other's owner and fixture. An owner that is no `PhysicsObject`, as
    // with terrain, arrives as null, so the hooks must allow for that.
    if (ownerA) {
        if constexpr (Begin)
            ownerA->beginContact(wrapper, ownerB, contact.fixtureB());
        else
            ownerA->endContact(wrapper, ownerB, contact.fixtureB());
    }
    if (ownerB) {
        if constexpr (Begin)
            ownerB->beginContact(wrapper, ownerA, contact.fixtureA());
        else
            ownerB->endContact(wrapper, ownerA, contact.fixtureA());
    }
}

} // namespace

EnvironmentManager::EnvironmentManager(std::shared_ptr<ArenaState> arenaState) : Manager(std::move(arenaState)) {}

void EnvironmentManager::setUp() {
    Manager::setUp();
    const auto& listener = arena().contactListener();
    listener->listen<&EnvironmentManager::onBeginContact>(ArenaEvent::BEGIN_CONTACT, self<EnvironmentManager>());
    listener->listen<&EnvironmentManager::onEndContact>(ArenaEvent::END_CONTACT, self<EnvironmentManager>());
}

ArenaState& EnvironmentManager::arena() const {
    // The cast holds because the constructor accepts only an `ArenaState`.
    return static_cast<ArenaState&>(*_stateContainer);
}

void EnvironmentManager::onBeginContact(ArenaEvent& event) {
    dispatch<true>(event);
}

void EnvironmentManager::onEndContact(ArenaEvent& event) {
    dispatch<false>(event);
}

void EnvironmentManager::update() {
    if (WorldServices::isEditingLevel() || arena().hasFinishedLevel)
        return;
    const auto& targets = arena().targets();
    const bool allDestroyed =
        std::all_of(targets.begin(), targets.end(), [](const auto& target) { return target->targetActivated(); });
    // A last target hit by a flying shell wins only once that shell is gone. With no targets
    // `all_of` is true, so such a level is won as soon as no shell exists.
    if (allDestroyed && !arena().shell()) {
        ArenaEvent event(ArenaEvent::LEVEL_FINISHED);
        dispatchEvent(event);
    }
}

std::vector<std::shared_ptr<LevelPiece>> EnvironmentManager::levelPieces() const {
    return arena().getObjectsOfClass<LevelPiece>();
}
