#pragma once

#include "platform/physics/Fixture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform::physics {

struct ContactImpulse {
    int count = 0;
    std::array<double, 2> normal{};
    std::array<double, 2> tangent{};
};

/// One contact from the moment it begins touching until its end has been delivered. Box2D reuses a contact's memory
/// as soon as the contact ends, so everything the game reads is copied here: the fixture handles (owners are read
/// through them, so an owner cleared before its fixture is destroyed reads as none), the sensor flags, the last normal
/// and the last impulse.
class Contact {
public:
    const std::shared_ptr<Fixture>& fixtureA() const { return _fixtureA; }
    const std::shared_ptr<Fixture>& fixtureB() const { return _fixtureB; }
    std::shared_ptr<Object> ownerA() const;
    std::shared_ptr<Object> ownerB() const;
    bool sensorA() const { return _sensorA; }
    bool sensorB() const { return _sensorB; }
    bool involvesSensor() const { return _sensorA || _sensorB; }
    /// From A to B, in world space; none until the contact is solved, and always none for sensors.
    const std::optional<Vec2>& normal() const { return _normal; }
    /// Of the last solve; none for a contact that has not been solved.
    const std::optional<ContactImpulse>& impulse() const { return _impulse; }
    /// Contacts are numbered as they begin; ends are delivered in that order.
    std::uint64_t sequence() const { return _sequence; }
    bool ended() const { return _ended; }

    Contact(std::uint64_t sequence, std::shared_ptr<Fixture> a, std::shared_ptr<Fixture> b, bool sensorA, bool sensorB)
        : _sequence(sequence), _fixtureA(std::move(a)), _fixtureB(std::move(b)), _sensorA(sensorA), _sensorB(sensorB) {}

private:
    friend class ContactRelay;

    std::uint64_t _sequence;
    std::shared_ptr<Fixture> _fixtureA;
    std::shared_ptr<Fixture> _fixtureB;
    bool _sensorA;
    bool _sensorB;
    std::optional<Vec2> _normal;
    std::optional<ContactImpulse> _impulse;
    bool _ended = false;
};

/// What the world tells of contacts. Begins, pre-solves and post-solves arrive during the step (post-solve again at
/// every step for as long as a solid contact touches); ends are held and delivered by `World::flushEndedContacts`.
/// Handlers must not create or destroy bodies; destruction asked for during the step waits until it ends.
class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void beginContact(const std::shared_ptr<Contact>&) {}
    virtual void endContact(const std::shared_ptr<Contact>&) {}
    virtual void preSolve(const std::shared_ptr<Contact>&) {}
    virtual void postSolve(const std::shared_ptr<Contact>&) {}
};

} // namespace platform::physics
