#pragma once

// Copies Box2D's contact callbacks into Contact records. Private to the physics library.

#include "platform/physics/Contact.h"

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::physics {

class ContactRelay final : public b2ContactListener {
public:
    void setListener(std::weak_ptr<ContactListener> listener) { _listener = std::move(listener); }
    void flushEnded();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    std::shared_ptr<Contact> touching(b2Contact* contact);
    void copySensors(Contact& record, const b2Contact* contact) const;
    void copyNormal(Contact& record, b2Contact* contact) const;

    std::weak_ptr<ContactListener> _listener;
    std::uint64_t _nextSequence = 0;
    std::unordered_map<const b2Contact*, std::shared_ptr<Contact>> _touching;
    /// Ended this step. A contact that touches again before the flush (Box2D's sub-steps can end and restart one
    /// within a step) is taken back and reports neither.
    std::vector<std::pair<const b2Contact*, std::shared_ptr<Contact>>> _ended;
};

} // namespace platform::physics
