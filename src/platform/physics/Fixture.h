#pragma once

#include "platform/base/Object.h"
#include "platform/physics/CollisionRule.h"
#include "platform/physics/Shapes.h"

#include <memory>
#include <optional>
#include <vector>

class b2Fixture;

namespace platform::physics {

class Body;

struct FixtureDef {
    Shape shape{};
    double density = 1;
    double friction = 0.2;
    double restitution = 0;
    bool sensor = false;
    Filter filter{};
    /// None for terrain and other fixtures that the extra flags must not judge (see FixtureFlags).
    std::optional<FixtureFlags> flags{};
    std::weak_ptr<Object> owner{};
};

/// A handle to one fixture. It outlives the engine's fixture: once the fixture or its body is destroyed the handle is
/// dead, its setters do nothing and its getters give their last values. The owner is held weakly; an object that
/// clears it before destroying the fixture makes the contacts that the destruction ends look like terrain contacts.
class Fixture : public std::enable_shared_from_this<Fixture> {
public:
    enum class Kind { polygon, circle, edge };

    bool alive() const { return _fixture != nullptr; }
    std::shared_ptr<Body> body() const { return _body.lock(); }
    Kind kind() const { return _kind; }

    double density() const { return _def.density; }
    /// Also recomputes the body's mass.
    void setDensity(double density);
    double friction() const { return _def.friction; }
    void setFriction(double friction);
    double restitution() const { return _def.restitution; }
    void setRestitution(double restitution);
    bool sensor() const { return _def.sensor; }
    /// Wakes the bodies that touch it: a door that opens must let a resting shell fall through.
    void setSensor(bool sensor);
    const Filter& filter() const { return _def.filter; }
    void setFilter(const Filter& filter);
    const std::optional<FixtureFlags>& flags() const { return _def.flags; }

    /// A polygon's vertices and outward edge normals in the body's frame, in the engine's order (edge i runs from
    /// vertex i to vertex i + 1); empty for other shapes.
    std::vector<Vec2> polygonVertices() const;
    std::vector<Vec2> polygonNormals() const;
    /// A circle's radius; 0 for other shapes.
    double circleRadius() const;

    /// The bounding box in world metres, as lower and upper corners.
    std::pair<Vec2, Vec2> bounds() const;

    std::shared_ptr<Object> owner() const { return _def.owner.lock(); }
    void setOwner(std::weak_ptr<Object> owner) { _def.owner = std::move(owner); }

    /// Destroys the engine's fixture (after the step, when called from inside one).
    void destroy();

    Fixture(std::weak_ptr<Body> body, b2Fixture* fixture, FixtureDef def, Kind kind);

private:
    friend class Body;
    friend class World;
    friend class Buoyancy;

    std::weak_ptr<Body> _body;
    b2Fixture* _fixture;
    FixtureDef _def;
    Kind _kind;
};

} // namespace platform::physics
