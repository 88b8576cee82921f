/*
 * Tracks physics contacts by sequence number and announces their begin and end as arena events.
 * Sensor contacts join in beginContact and solid ones in postSolve; endContact merely marks an
 * entry, which update later removes and announces.
 */
#include "world/blocks/ContactListener.h"

#include "platform/physics/World.h"
#include "world/arena/ArenaEvent.h"

#include <vector>

namespace physics = platform::physics;

void ContactListener::beginContact(const std::shared_ptr<physics::Contact>& contact) {
    if (contact->involvesSensor())
        join(contact, std::nullopt);
}

void ContactListener::postSolve(const std::shared_ptr<physics::Contact>& contact) {
    if (!contact->impulse())
        return;
    const auto found = _contacts.find(contact->sequence());
    if (found == _contacts.end()) {
        join(contact, contact->impulse());
        return;
    }
    found->second->impulse = contact->impulse();
    // A new solve cancels an end reported since the last update, so the contact stays open and no
    // end is announced.
    found->second->toDelete = false;
}

void ContactListener::endContact(const std::shared_ptr<physics::Contact>& contact) {
    const auto found = _contacts.find(contact->sequence());
    if (found != _contacts.end())
        found->second->toDelete = true;
}

void ContactListener::join(const std::shared_ptr<physics::Contact>& contact,
                           std::optional<physics::ContactImpulse> impulse) {
    auto wrapper = std::make_shared<ContactWrapper>(contact, impulse);
    _contacts[contact->sequence()] = wrapper;
    announce(ArenaEvent::BEGIN_CONTACT, wrapper);
}

void ContactListener::update() {
    // Comes before the scan, so that ends reported during the flush are handled in this same
    // update.
    _world->flushEndedContacts();
    std::vector<std::shared_ptr<ContactWrapper>> ended;
    for (auto entry = _contacts.begin(); entry != _contacts.end();) {
        if (entry->second->toDelete) {
            ended.push_back(entry->second);
            entry = _contacts.erase(entry);
        } else {
            ++entry;
        }
    }
    // Announced after the map has been cleaned, so a handler that changes the contacts cannot
    // disturb the loop above.
    for (const auto& wrapper : ended)
        announce(ArenaEvent::END_CONTACT, wrapper);
}

void ContactListener::announce(const char* type, const std::shared_ptr<ContactWrapper>& wrapper) {
    ArenaEvent event(type);
    event.contact = wrapper;
    dispatchEvent(event);
}
