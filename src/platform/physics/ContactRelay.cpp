/*
 * Turns Box2D's contact callbacks into records that outlive Box2D's own contacts. BeginContact
 * files a record under the contact's address, the solve callbacks refresh it and pass it to the
 * listener, and EndContact moves it to a waiting list that flushEnded delivers. The listener is
 * held weakly, so records are kept up even when nobody listens.
 */
#include "platform/physics/ContactRelay.h"

#include "platform/physics/Box2dConversion.h"

#include <algorithm>

namespace platform::physics {
namespace {

std::shared_ptr<Fixture> handleOf(b2Fixture* fixture) {
    // The user data is the address that Body::createFixture stored; a fixture without one gives no
    // handle.
    auto* handle = handleFrom<Fixture>(fixture->GetUserData().pointer);
    return handle ? handle->shared_from_this() : nullptr;
}

bool sameFixtures(const Contact& record, b2Contact* contact) {
    // An address alone does not identify a contact, since Box2D reuses the memory, so both
    // fixtures must match as well.
    return record.fixtureA() == handleOf(contact->GetFixtureA()) &&
           record.fixtureB() == handleOf(contact->GetFixtureB());
}

} // namespace

std::shared_ptr<Object> Contact::ownerA() const {
    auto fixture = fixtureA();
    return fixture ? fixture->owner() : nullptr;
}

std::shared_ptr<Object> Contact::ownerB() const {
    auto fixture = fixtureB();
    return fixture ? fixture->owner() : nullptr;
}

void ContactRelay::copySensors(Contact& record, const b2Contact* contact) const {
    record._sensorA = contact->GetFixtureA()->IsSensor();
    record._sensorB = contact->GetFixtureB()->IsSensor();
}

void ContactRelay::copyNormal(Contact& record, b2Contact* contact) const {
    // A sensor's manifold is never computed: sensors have no normal.
    if (record.involvesSensor() || contact->GetManifold()->pointCount == 0)
        return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    record._normal = fromB2(manifold.normal);
}

void ContactRelay::BeginContact(b2Contact* contact) {
    // A contact that ended and began again before the flush takes up its old record and sequence
    // number. The listener hears neither the end nor the new beginning, so to it the contact never
    // broke.
    const auto resumed = std::find_if(_ended.begin(), _ended.end(), [&](const auto& entry) {
        return entry.first == contact && sameFixtures(*entry.second, contact);
    });
    if (resumed != _ended.end()) {
        resumed->second->_ended = false;
        _touching[contact] = resumed->second;
        _ended.erase(resumed);
        return;
    }
    auto record = std::make_shared<Contact>(_nextSequence++, handleOf(contact->GetFixtureA()),
                                            handleOf(contact->GetFixtureB()), false, false);
    // The sensor flags must come first, because copyNormal reads them from the record.
    copySensors(*record, contact);
    copyNormal(*record, contact);
    _touching[contact] = record;
    if (auto listener = _listener.lock())
        listener->beginContact(record);
}

void ContactRelay::EndContact(b2Contact* contact) {
    const auto found = _touching.find(contact);
    if (found == _touching.end())
        return;
    // The listener is not told yet; the address is kept beside the record so that BeginContact can
    // still resume it.
    found->second->_ended = true;
    _ended.emplace_back(contact, found->second);
    _touching.erase(found);
}

std::shared_ptr<Contact> ContactRelay::touching(b2Contact* contact) {
    const auto found = _touching.find(contact);
    return found == _touching.end() ? nullptr : found->second;
}

void ContactRelay::PreSolve(b2Contact* contact, const b2Manifold*) {
    auto record = touching(contact);
    if (!record)
        return;
    copySensors(*record, contact);
    copyNormal(*record, contact);
    if (auto listener = _listener.lock())
        listener->preSolve(record);
}

void ContactRelay::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    auto record = touching(contact);
    if (!record || !impulse)
        return;
    ContactImpulse copy;
    // A Box2D manifold has at most two points, which is also the size of the arrays in the copy.
    copy.count = std::min(impulse->count, 2);
    for (int i = 0; i < copy.count; ++i) {
        copy.normal[i] = impulse->normalImpulses[i];
        copy.tangent[i] = impulse->tangentImpulses[i];
    }
    record->_impulse = copy;
    if (auto listener = _listener.lock())
        listener->postSolve(record);
}

void ContactRelay::flushEnded() {
    // The list is moved out first, so that an end arriving while handlers run joins the next flush
    // instead of changing the list being walked.
    auto ended = std::move(_ended);
    _ended.clear();
    // Ends were stored in the order they happened: if contact 7 ended before contact 4, contact 4
    // is still delivered first.
    std::sort(ended.begin(), ended.end(),
              [](const auto& a, const auto& b) { return a.second->sequence() < b.second->sequence(); });
    auto listener = _listener.lock();
    for (const auto& entry : ended)
        if (listener)
            listener->endContact(entry.second);
}

} // namespace platform::physics
