#pragma once

#include "platform/base/Object.h"
#include "platform/physics/Fixture.h"

#include <memory>
#include <vector>

class b2Body;

namespace platform::physics {

class World;

enum class BodyType { staticBody, kinematicBody, dynamicBody };

struct BodyDef {
    BodyType type = BodyType::staticBody;
    Vec2 position{};
    double angle = 0;
    Vec2 linearVelocity{};
    double angularVelocity = 0;
    double linearDamping = 0;
    double angularDamping = 0;
    bool bullet = false;
    std::weak_ptr<Object> owner{};
};

/// A handle to one rigid body, in metres, radians and seconds. The world owns the body; the handle goes dead when the
/// body or its world is destroyed, and then does nothing. Values that are not finite are ignored, since Box2D aborts
/// on NaN. Changes that Box2D forbids during a step (type, transform, destruction) are held until the step ends.
class Body : public std::enable_shared_from_this<Body> {
public:
    bool alive() const { return _body != nullptr; }

    BodyType type() const;
    void setType(BodyType type);
    Vec2 position() const;
    double angle() const;
    /// Moves the body without changing its velocity.
    void setTransform(Vec2 position, double angle);
    Vec2 worldCenter() const;
    Vec2 worldPoint(Vec2 local) const;
    Vec2 localPoint(Vec2 world) const;

    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    double angularVelocity() const;
    void setAngularVelocity(double velocity);
    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);
    bool bullet() const;
    void setBullet(bool bullet);
    bool awake() const;
    void setAwake(bool awake);
    double mass() const;

    void applyForce(Vec2 force, Vec2 point);
    void applyForceToCenter(Vec2 force);
    void applyTorque(double torque);
    void applyLinearImpulse(Vec2 impulse, Vec2 point);
    void applyLinearImpulseToCenter(Vec2 impulse);
    void applyAngularImpulse(double impulse);

    /// None when the shape would make Box2D abort (see Shapes.h), the body is dead or the world is stepping.
    std::shared_ptr<Fixture> createFixture(const FixtureDef& def);
    const std::vector<std::shared_ptr<Fixture>>& fixtures() const { return _fixtures; }

    std::shared_ptr<Object> owner() const { return _owner.lock(); }
    void setOwner(std::weak_ptr<Object> owner) { _owner = std::move(owner); }

    /// Destroys the body with its fixtures and joints (after the step, when called from inside one).
    void destroy();

    Body(World& world, b2Body* body, std::weak_ptr<Object> owner);

private:
    friend class World;
    friend class Buoyancy;
    friend class Fixture;

    void forgetEngine();

    World* _world;
    b2Body* _body;
    std::weak_ptr<Object> _owner;
    std::vector<std::shared_ptr<Fixture>> _fixtures;
};

} // namespace platform::physics
