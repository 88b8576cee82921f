#pragma once

#include "platform/base/Geometry.h"

#include <memory>

class b2Joint;
class b2RevoluteJoint;
class b2PrismaticJoint;
class b2DistanceJoint;

namespace platform::physics {

class Body;
class World;

/// Common part of the joint handles: the world owns the joint, and the handle goes dead when the joint, either body or
/// the world is destroyed.
class Joint {
public:
    virtual ~Joint() = default;
    bool alive() const { return _joint != nullptr; }
    /// Destroys the joint (after the step, when called from inside one).
    void destroy();

protected:
    Joint(World& world, b2Joint* joint) : _world(&world), _joint(joint) {}

private:
    friend class World;
    World* _world;

protected:
    b2Joint* _joint;
};

/// Both local anchors are given in metres; the reference angle is always 0, so the angle is simply body B's angle
/// minus body A's whatever the bodies' angles at creation.
struct RevoluteJointDef {
    std::shared_ptr<Body> bodyA{};
    std::shared_ptr<Body> bodyB{};
    Vec2 localAnchorA{};
    Vec2 localAnchorB{};
    bool enableLimit = false;
    double lowerAngle = 0;
    double upperAngle = 0;
    bool enableMotor = false;
    double motorSpeed = 0;
    double maxMotorTorque = 0;
    bool collideConnected = false;
};

class RevoluteJoint : public Joint {
public:
    double angle() const;
    double speed() const;
    void setMotorSpeed(double speed);
    double motorSpeed() const;
    void setMaxMotorTorque(double torque);
    double maxMotorTorque() const;
    void enableMotor(bool enable);
    void setLimits(double lower, double upper);
    void enableLimit(bool enable);

    RevoluteJoint(World& world, b2Joint* joint) : Joint(world, joint) {}

private:
    b2RevoluteJoint* get() const;
};

/// Built from a world anchor and a world axis: translation 0 at creation, growing as body B moves along the axis
/// relative to body A.
struct PrismaticJointDef {
    std::shared_ptr<Body> bodyA{};
    std::shared_ptr<Body> bodyB{};
    Vec2 anchor{};
    Vec2 axis{1, 0};
    bool enableLimit = false;
    double lowerTranslation = 0;
    double upperTranslation = 0;
    bool enableMotor = false;
    double motorSpeed = 0;
    double maxMotorForce = 0;
    bool collideConnected = false;
};

class PrismaticJoint : public Joint {
public:
    double translation() const;
    double lowerLimit() const;
    double upperLimit() const;
    void setLimits(double lower, double upper);
    void setMotorSpeed(double speed);
    double motorSpeed() const;
    void setMaxMotorForce(double force);

    PrismaticJoint(World& world, b2Joint* joint) : Joint(world, joint) {}

private:
    b2PrismaticJoint* get() const;
};

/// A rigid rod between two world anchors: its length is their distance at creation unless given. One such joint holds
/// a rope exactly where a chain of pins drifts at one solver iteration.
struct DistanceJointDef {
    std::shared_ptr<Body> bodyA{};
    std::shared_ptr<Body> bodyB{};
    Vec2 anchorA{};
    Vec2 anchorB{};
    double length = -1;
    bool collideConnected = true;
};

class DistanceJoint : public Joint {
public:
    double length() const;
    double currentLength() const;
    void setLength(double length);

    DistanceJoint(World& world, b2Joint* joint) : Joint(world, joint) {}

private:
    b2DistanceJoint* get() const;
};

} // namespace platform::physics
