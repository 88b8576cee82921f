/*
 * Keeps boxed fixtures in two lists, arm links and everything else, and pairs only across them.
 * createProxy picks the list once, from the kind of the fixture's owner, and later calls find the
 * entry by the id it returned. updatePairs tests each link against each entry of the other list,
 * so its cost grows with the product of their sizes. Fixtures are held weakly: a proxy may outlive
 * its fixture until destroyProxy drops it, and such a proxy gives no pairs.
 */
#include "world/blocks/TentacleBroadPhase.h"

#include "platform/physics/Fixture.h"
#include "world/blocks/PhysicsObject.h"

#include <algorithm>
#include <utility>

namespace physics = platform::physics;
using platform::Vec2;

namespace {

// Edges are inclusive, so boxes that merely touch count as overlapping.
bool overlaps(const TentacleBroadPhase::Box& a, const TentacleBroadPhase::Box& b) {
    return a.lower.x <= b.upper.x && b.lower.x <= a.upper.x && a.lower.y <= b.upper.y && b.lower.y <= a.upper.y;
}

// A null fixture, or an owner that is not a PhysicsObject, goes with the others.
bool isLink(const std::shared_ptr<physics::Fixture>& fixture) {
    const auto* owner = fixture ? dynamic_cast<const PhysicsObject*>(fixture->owner().get()) : nullptr;
    return owner && owner->kind() == ObjectKind::tentacleArmSegment;
}

} // namespace

TentacleBroadPhase::ProxyId TentacleBroadPhase::createProxy(const Box& box,
                                                            const std::shared_ptr<physics::Fixture>& fixture) {
    const Vec2 margin{MARGIN, MARGIN};
    // Ids count up and are not handed out again after destroyProxy, so a stale id finds nothing
    // rather than a different fixture.
    const Proxy proxy{_nextId++, fixture, {box.lower - margin, box.upper + margin}};
    (isLink(fixture) ? _links : _others).push_back(proxy);
    return proxy.id;
}

void TentacleBroadPhase::destroyProxy(ProxyId proxy) {
    for (auto* list : {&_links, &_others})
        list->erase(std::remove_if(list->begin(), list->end(), [proxy](const Proxy& p) { return p.id == proxy; }),
                    list->end());
}

void TentacleBroadPhase::moveProxy(ProxyId proxy, const Box& box) {
    if (Proxy* found = find(proxy))
        found->box = box;
}

bool TentacleBroadPhase::testOverlap(ProxyId a, ProxyId b) const {
    const Proxy* first = find(a);
    const Proxy* second = find(b);
    return first && second && overlaps(first->box, second->box);
}

std::shared_ptr<physics::Fixture> TentacleBroadPhase::userData(ProxyId proxy) const {
    const Proxy* found = find(proxy);
    return found ? found->fixture.lock() : nullptr;
}

TentacleBroadPhase::Box TentacleBroadPhase::fatBox(ProxyId proxy) const {
    const Proxy* found = find(proxy);
    return found ? found->box : Box{};
}

void TentacleBroadPhase::updatePairs(
    const std::function<void(const std::shared_ptr<physics::Fixture>&, const std::shared_ptr<physics::Fixture>&)>&
        addPair) const {
    // Both vectors are walked in place, so addPair must not create or destroy proxies.
    for (const Proxy& link : _links)
        for (const Proxy& other : _others)
            if (overlaps(link.box, other.box)) {
                const auto linkFixture = link.fixture.lock();
                const auto otherFixture = other.fixture.lock();
                if (linkFixture && otherFixture)
                    addPair(linkFixture, otherFixture);
            }
}

// The pointer holds only until the next createProxy or destroyProxy, which may shift the entries.
const TentacleBroadPhase::Proxy* TentacleBroadPhase::find(ProxyId proxy) const {
    for (const auto* list : {&_links, &_others})
        for (const Proxy& p : *list)
            if (p.id == proxy)
                return &p;
    return nullptr;
}

TentacleBroadPhase::Proxy* TentacleBroadPhase::find(ProxyId proxy) {
    return const_cast<Proxy*>(std::as_const(*this).find(proxy));
}
