#pragma once

#include "platform/physics/Contact.h"

#include <memory>
#include <optional>

/// One contact that the game tracks, from the moment it is announced as begun until its end is announced. It reads
/// the physics layer's record of the contact, which copies owners, sensor flags and normal, since the engine reuses
/// a contact's memory once it ends.
class ContactWrapper {
public:
    explicit ContactWrapper(std::shared_ptr<platform::physics::Contact> contact,
                            std::optional<platform::physics::ContactImpulse> impulse = std::nullopt)
        : contact(std::move(contact)), impulse(impulse) {}

    std::shared_ptr<platform::physics::Contact> contact;
    /// Of the last solve; none for a contact that joined as a sensor contact.
    std::optional<platform::physics::ContactImpulse> impulse;
    /// The end has been reported since the last solve.
    bool toDelete = false;
};
