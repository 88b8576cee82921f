/*
 * Passes reads and changes from the joint handles to the Box2D joints behind them. World creates
 * each handle with its joint and clears _joint when the joint goes, so the methods test that
 * pointer first: getters then give 0 and setters do nothing. Setters also drop values that fail
 * fitsFloat, leaving the engine's old setting in force.
 */
#include "platform/physics/Joints.h"

#include "platform/physics/Box2dConversion.h"
#include "platform/physics/World.h"

namespace platform::physics {

void Joint::destroy() {
    if (!_joint)
        return;
    // The handle may be gone by the time a deferred destruction runs; the world's table says whether the joint is.
    World* world = _world;
    // Copied out because the closure must not touch this handle, which may be freed before it
    // runs.
    b2Joint* joint = _joint;
    world->whenUnlocked([world, joint] {
        // Two destroy() calls in one step queue two closures; the second finds no entry and
        // returns, so the joint is destroyed once.
        if (!world->_joints.count(joint))
            return;
        // The handle goes dead before the engine frees the joint, so it never points at freed
        // memory. DestroyJoint does not notify the destruction listener, hence the explicit call.
        world->forgetJoint(joint);
        world->_world->DestroyJoint(joint);
    });
}

// The cast is unchecked: it relies on World::keepJoint pairing this class with a joint made from a
// b2RevoluteJointDef.
b2RevoluteJoint* RevoluteJoint::get() const {
    return static_cast<b2RevoluteJoint*>(_joint);
}
// Radians, not wrapped to one turn: after a turn and a quarter it reads about 7.85.
double RevoluteJoint::angle() const {
    return _joint ? get()->GetJointAngle() : 0;
}
double RevoluteJoint::speed() const {
    return _joint ? get()->GetJointSpeed() : 0;
}
double RevoluteJoint::motorSpeed() const {
    return _joint ? get()->GetMotorSpeed() : 0;
}
double RevoluteJoint::maxMotorTorque() const {
    return _joint ? get()->GetMaxMotorTorque() : 0;
}
// The speed has an effect only while the motor is enabled, and the motor reaches it only as far as
// its maximum torque allows.
void RevoluteJoint::setMotorSpeed(double speed) {
    if (_joint && fitsFloat(speed))
        get()->SetMotorSpeed(static_cast<float>(speed));
}
void RevoluteJoint::setMaxMotorTorque(double torque) {
    if (_joint && fitsFloat(torque))
        get()->SetMaxMotorTorque(static_cast<float>(torque));
}
void RevoluteJoint::enableMotor(bool enable) {
    if (_joint)
        get()->EnableMotor(enable);
}
// Box2D asserts that lower does not exceed upper, so a reversed pair such as 0.5 and -0.5 is
// dropped whole and the old limits stay.
void RevoluteJoint::setLimits(double lower, double upper) {
    if (_joint && fitsFloat(lower) && fitsFloat(upper) && lower <= upper)
        get()->SetLimits(static_cast<float>(lower), static_cast<float>(upper));
}
void RevoluteJoint::enableLimit(bool enable) {
    if (_joint)
        get()->EnableLimit(enable);
}

b2PrismaticJoint* PrismaticJoint::get() const {
    return static_cast<b2PrismaticJoint*>(_joint);
}
double PrismaticJoint::translation() const {
    return _joint ? get()->GetJointTranslation() : 0;
}
double PrismaticJoint::lowerLimit() const {
    return _joint ? get()->GetLowerLimit() : 0;
}
double PrismaticJoint::upperLimit() const {
    return _joint ? get()->GetUpperLimit() : 0;
}
double PrismaticJoint::motorSpeed() const {
    return _joint ? get()->GetMotorSpeed() : 0;
}
// This moves the limits but does not switch them on; PrismaticJointDef::enableLimit decided that
// at creation.
void PrismaticJoint::setLimits(double lower, double upper) {
    if (_joint && fitsFloat(lower) && fitsFloat(upper) && lower <= upper)
        get()->SetLimits(static_cast<float>(lower), static_cast<float>(upper));
}
void PrismaticJoint::setMotorSpeed(double speed) {
    if (_joint && fitsFloat(speed))
        get()->SetMotorSpeed(static_cast<float>(speed));
}
void PrismaticJoint::setMaxMotorForce(double force) {
    if (_joint && fitsFloat(force))
        get()->SetMaxMotorForce(static_cast<float>(force));
}

b2DistanceJoint* DistanceJoint::get() const {
    return static_cast<b2DistanceJoint*>(_joint);
}
double DistanceJoint::length() const {
    return _joint ? get()->GetLength() : 0;
}
// The distance between the two anchors as the bodies stand now, whereas length() is the joint's
// set length.
double DistanceJoint::currentLength() const {
    return _joint ? get()->GetCurrentLength() : 0;
}
void DistanceJoint::setLength(double length) {
    if (!_joint || !fitsFloat(length) || length < 0)
        return;
    get()->SetLength(static_cast<float>(length));
    get()->SetMinLength(static_cast<float>(length));
    get()->SetMaxLength(static_cast<float>(length));
}

} // namespace platform::physics
