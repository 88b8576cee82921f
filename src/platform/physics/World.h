#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/Buoyancy.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Joints.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class b2World;

namespace platform::physics {

class ContactRelay;

struct WorldDef {
    Vec2 gravity{0, 10};
    /// Polygons thinner than this (metres) are refused, since Box2D aborts on slivers. Terrain triangles under
    /// 0.15 px high were the ones that did it.
    double minShapeThickness = 0.005;
    /// At one position iteration a jointed arm trailing a falling body opens its joints by metres in a long fall;
    /// three keep the gaps to a few pixels. Steps asked for with fewer run with this many.
    int minPositionIterations = 3;
};

/// A rigid-body world over Box2D, in metres, radians and seconds. Warm starting, sleeping and continuous collision
/// are on. The world owns every body, fixture, joint and fluid; the handles it gives out go dead with it.
class World {
public:
    explicit World(const WorldDef& def = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Vec2 gravity() const;
    /// Wakes every body: a resting body would otherwise ignore the new gravity.
    void setGravity(Vec2 gravity);

    /// Applies the fluids, then steps; a step of zero or a non-finite length is skipped, as Box2D divides by it.
    void step(double seconds, int velocityIterations, int positionIterations);
    /// Delivers the contacts that ended since the last flush, in the order in which they began.
    void flushEndedContacts();
    bool stepping() const;

    /// None during a step or for a non-finite definition.
    std::shared_ptr<Body> createBody(const BodyDef& def);
    /// One empty static body for anchoring joints.
    const std::shared_ptr<Body>& groundBody() const { return _ground; }

    std::shared_ptr<RevoluteJoint> createJoint(const RevoluteJointDef& def);
    std::shared_ptr<PrismaticJoint> createJoint(const PrismaticJointDef& def);
    std::shared_ptr<DistanceJoint> createJoint(const DistanceJointDef& def);

    std::shared_ptr<Buoyancy> createBuoyancy(const BuoyancyDef& def);

    /// Held weakly; the game's listener lives as long as it wants.
    void setContactListener(std::weak_ptr<ContactListener> listener);
    /// A last word on pairs that both the standard filter and the extra flags let touch.
    void setContactFilter(std::function<bool(const Fixture&, const Fixture&)> filter);

    double minShapeThickness() const { return _def.minShapeThickness; }

    /// Runs `change` now, or after the step when Box2D is locked.
    void whenUnlocked(std::function<void()> change);

private:
    friend class Body;
    friend class Fixture;
    friend class Joint;
    friend class Buoyancy;
    class Filter;
    class Goodbyes;

    template <class Handle>
    std::shared_ptr<Handle> keepJoint(b2Joint* joint);
    void forgetBody(Body& body);
    void forgetJoint(b2Joint* joint);
    void runDeferred();

    WorldDef _def;
    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactRelay> _relay;
    std::unique_ptr<Filter> _filter;
    std::unique_ptr<Goodbyes> _goodbyes;
    std::unordered_map<const Body*, std::shared_ptr<Body>> _bodies;
    std::unordered_map<const b2Joint*, std::shared_ptr<Joint>> _joints;
    std::vector<std::shared_ptr<Buoyancy>> _fluids;
    std::vector<std::function<void()>> _deferred;
    std::shared_ptr<Body> _ground;
};

/// Clears Box2D's process-wide counters and switches, so nothing of an old world carries into the next. Run at every
/// arena reset and when the arena is unloaded.
void resetSharedPhysicsState();

} // namespace platform::physics
