#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::physics {
class Fixture;
}

/// A pair finder that pairs only tentacle links with everything else: links never meet links, and two other
/// fixtures never meet each other. It answers the questions a broad phase is asked, with box queries, ray casts,
/// validation and rebalancing left empty; the physics world keeps its own broad phase, so nothing installs this one.
class TentacleBroadPhase {
public:
    /// An axis-aligned box in metres.
    struct Box {
        platform::Vec2 lower;
        platform::Vec2 upper;
    };
    using ProxyId = std::int32_t;
    /// How far a new proxy's box is widened on every side, in metres.
    static constexpr double MARGIN = 0.1;

    /// Files the fixture among the links or the rest, by the kind of its owner, with its box widened.
    ProxyId createProxy(const Box& box, const std::shared_ptr<platform::physics::Fixture>& fixture);
    void destroyProxy(ProxyId proxy);
    /// Replaces the proxy's box with the given one, not widened.
    void moveProxy(ProxyId proxy, const Box& box);
    bool testOverlap(ProxyId a, ProxyId b) const;
    int proxyCount() const { return static_cast<int>(_links.size() + _others.size()); }
    std::shared_ptr<platform::physics::Fixture> userData(ProxyId proxy) const;
    Box fatBox(ProxyId proxy) const;

    /// Reports every link with every other fixture whose box overlaps its own, the link's fixture first.
    void
    updatePairs(const std::function<void(const std::shared_ptr<platform::physics::Fixture>& link,
                                         const std::shared_ptr<platform::physics::Fixture>& other)>& addPair) const;

    void query(const std::function<bool(ProxyId)>&, const Box&) const {}
    void rayCast() const {}
    void validate() const {}
    void rebalance(int) {}

private:
    struct Proxy {
        ProxyId id;
        std::weak_ptr<platform::physics::Fixture> fixture;
        Box box;
    };
    const Proxy* find(ProxyId proxy) const;
    Proxy* find(ProxyId proxy);

    std::vector<Proxy> _links;
    std::vector<Proxy> _others;
    ProxyId _nextId = 0;
};
