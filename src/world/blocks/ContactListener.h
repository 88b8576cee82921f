#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/physics/Contact.h"
#include "world/blocks/ContactWrapper.h"

#include <cstdint>
#include <map>
#include <memory>

namespace platform::physics {
class World;
}

/// Turns the physics world's contact reports into the game's contacts: each is announced once as "beginContact"
/// when it first really touches (a sensor contact when it begins, a solid one at its first solved impulse) and once
/// as "endContact" by the `update` after the step in which it ended. A solid contact that never pushed is never
/// announced, begun or ended.
///
/// Begins are announced from inside the physics step, ends from `update`, outside it. One listener serves one world;
/// contacts still open when the world is dropped are never announced as ended.
class ContactListener : public platform::EventDispatcher, public platform::physics::ContactListener {
public:
    explicit ContactListener(platform::physics::World& world) : _world(&world) {}

    void beginContact(const std::shared_ptr<platform::physics::Contact>& contact) override;
    void endContact(const std::shared_ptr<platform::physics::Contact>& contact) override;
    void postSolve(const std::shared_ptr<platform::physics::Contact>& contact) override;

    /// Announces the contacts that ended, in the order in which they began.
    void update();

    std::size_t numContacts() const { return _contacts.size(); }

private:
    void join(const std::shared_ptr<platform::physics::Contact>& contact,
              std::optional<platform::physics::ContactImpulse> impulse);
    void announce(const char* type, const std::shared_ptr<ContactWrapper>& wrapper);

    platform::physics::World* _world;
    /// Keyed by the order in which contacts began, never by address.
    std::map<std::uint64_t, std::shared_ptr<ContactWrapper>> _contacts;
};
