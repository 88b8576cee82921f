#pragma once

#include "platform/base/Geometry.h"

#include <memory>
#include <vector>

namespace platform::physics {

class Body;
class World;

/// The area of a body's solid fixtures below a surface, with its centroid, in world metres.
struct SubmergedArea {
    double area = 0;
    Vec2 centroid{};
};

/// A still fluid below an unbounded surface line. The surface is the points p with dot(normal, p) = offset; the fluid
/// lies on the side against the normal. Only enrolled bodies feel it.
struct BuoyancyDef {
    Vec2 normal{0, -1};
    double offset = 0;
    double density = 1;
    double linearDrag = 0;
    double angularDrag = 0;
};

/// Before every step the world pushes each enrolled, awake, dynamic body by minus gravity times density times its
/// submerged area, at that area's centroid. A body may be enrolled several times (one per fixture contact); it feels
/// the fluid once and leaves when every enrolment has been withdrawn.
class Buoyancy {
public:
    void add(const std::shared_ptr<Body>& body);
    void remove(const std::shared_ptr<Body>& body);
    std::vector<std::shared_ptr<Body>> bodies() const;
    const BuoyancyDef& def() const { return _def; }
    /// Takes the fluid out of the world.
    void destroy();

    static SubmergedArea submergedArea(const Body& body, Vec2 normal, double offset);

    explicit Buoyancy(World& world, const BuoyancyDef& def) : _world(&world), _def(def) {}

private:
    friend class World;
    void apply(Vec2 gravity) const;

    struct Enrolment {
        std::weak_ptr<Body> body;
        int count;
    };
    World* _world;
    BuoyancyDef _def;
    std::vector<Enrolment> _enrolled;
};

} // namespace platform::physics
