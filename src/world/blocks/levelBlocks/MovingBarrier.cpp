/*
 * Runs a barrier along a prismatic joint between its start and its target. Creation builds the
 * body and then the joint, each update compares the joint's translation with its limits and
 * reverses the motor, and a launch returns the body to the start. RIGHT stands for travel towards
 * the target and LEFT for the way back, whatever the rail's angle on screen.
 */
#include "world/blocks/levelBlocks/MovingBarrier.h"

#include "core/Config.h"
#include "platform/physics/World.h"
#include "world/arena/ArenaState.h"

namespace physics = platform::physics;
using platform::Vec2;

namespace {

/// Shorter travel than this (pixels) is taken as none: the rail would have no direction.
constexpr double MIN_TRAVEL = 1e-6;

} // namespace

MovingBarrier::MovingBarrier(Vec2 pos, double width, double height, double rotation, bool round, bool editorMode,
                             std::int32_t id, std::optional<Vec2> editableTargetPos)
    : LevelPiece(pos, width, height, rotation, round, editorMode, id), _startPos(pos) {
    // Without a given target the base class's default stays, 100 pixels to the right of the start.
    if (editableTargetPos)
        _targetPoint = *editableTargetPos;
}

bool MovingBarrier::hasTravel() const {
    return travel().length() > MIN_TRAVEL;
}

// LevelPiece::create asks this while building the body, so the body type and the decision to make
// a rail rest on the same test.
physics::BodyType MovingBarrier::bodyType() const {
    return hasTravel() ? physics::BodyType::dynamicBody : physics::BodyType::staticBody;
}

void MovingBarrier::create(std::optional<physics::Filter> filter, std::optional<physics::Shape> shape) {
    _joint.reset();
    LevelPiece::create(filter, shape);
    if (!_body || !hasTravel())
        return;
    auto& world = ArenaState::i().world();
    // The rail runs from the target back to the start, so its translation grows as the barrier nears the target.
    const Vec2 axis = (_startPos - _targetPoint) / travel().length();
    // The barrier is bodyA and the ground bodyB, hence the reversed axis: from start (0, 0) to
    // target (100, 0) it is (-1, 0), and translation still counts up from 0.
    physics::PrismaticJointDef def;
    def.bodyA = _body;
    def.bodyB = world.groundBody();
    def.anchor = _body->position();
    def.axis = axis;
    def.enableLimit = true;
    def.lowerTranslation = 0;
    def.upperTranslation = travel().length() / PIXELS_PER_METRE;
    def.enableMotor = true;
    // Scaling by mass gives large and small barriers the same greatest acceleration from the
    // motor.
    def.maxMotorForce = BARRIER_FORCE * _body->mass();
    def.motorSpeed = Config::MOVING_BARRIER_SPEED;
    _joint = world.createJoint(def);
    _directionMoving = &Direction::RIGHT;
}

void MovingBarrier::update() {
    LevelPiece::update();
    if (!_joint || !_joint->alive())
        return;
    const double translation = _joint->translation();
    // The direction is tested along with the position so that a barrier still inside the margin
    // after turning does not turn again. On a rail of 2 metres it turns back above 1.9 and below
    // 0.1.
    if (_directionMoving == &Direction::RIGHT && translation > _joint->upperLimit() - TURN_MARGIN)
        head(Direction::LEFT);
    else if (_directionMoving == &Direction::LEFT && translation < _joint->lowerLimit() + TURN_MARGIN)
        head(Direction::RIGHT);
}

void MovingBarrier::shellLaunched() {
    LevelPiece::shellLaunched();
    // The body has to be moved explicitly, since a new motor speed alone would send it on from
    // wherever it was.
    if (_body)
        _body->setTransform(_startPos / PIXELS_PER_METRE, _body->angle());
    head(Direction::RIGHT);
}

void MovingBarrier::reset() {
    LevelPiece::reset();
    _joint.reset();
}

void MovingBarrier::head(const Direction& direction) {
    _directionMoving = &direction;
    // A static barrier has no joint, so only the direction is recorded.
    if (_joint)
        _joint->setMotorSpeed(Direction::numberFromDir(&direction) * Config::MOVING_BARRIER_SPEED);
}
