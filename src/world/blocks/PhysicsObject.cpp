#include "world/blocks/PhysicsObject.h"

#include "platform/physics/World.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/ShellTouchables.h"

#include <cmath>

using platform::Vec2;
namespace physics = platform::physics;

namespace {

constexpr double WIND_ANGULAR_DAMPING = 5;
constexpr double WIND_LINEAR_DAMPING = 0.5;

Vec2 toMetres(Vec2 pixels) {
    return pixels / PhysicsObject::PIXELS_PER_METRE;
}

Vec2 turned(Vec2 v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

PhysicsObject::PhysicsObject(double width, double height, std::optional<Vec2> pos)
    : _pos(std::make_shared<Vec2>(pos.value_or(Vec2{}))) {
    if (!std::isnan(width))
        _width = width;
    if (!std::isnan(height))
        _height = height;
}

void PhysicsObject::setPosVector(std::shared_ptr<Vec2> pos) {
    _pos = pos ? std::move(pos) : std::make_shared<Vec2>();
    if (_body)
        _body->setTransform(toMetres(*_pos), _body->angle());
}

void PhysicsObject::setAngle(double radians) {
    _rotation = radians;
    if (_body)
        _body->setTransform(_body->position(), radians);
}

void PhysicsObject::create(std::optional<physics::Filter> filter, std::optional<physics::Shape> shape) {
    _fixtures.clear();
    const physics::Filter usedFilter = filter.value_or(physics::Filter{});
    const physics::Shape usedShape =
        shape.value_or(physics::BoxShape{width() / PIXELS_PER_METRE, height() / PIXELS_PER_METRE});

    physics::BodyDef bodyDef;
    bodyDef.position = toMetres(*_pos);
    bodyDef.angle = _rotation;
    bodyDef.owner = weak_from_this();
    bodyDef.type = isStatic() ? physics::BodyType::staticBody : physics::BodyType::dynamicBody;
    // A level with wind would spin and drift loose objects for ever; those that choose no damping of their own
    // get enough to settle.
    if (dampening() == 0 && ArenaState::i().wind().length() > 0) {
        bodyDef.angularDamping = WIND_ANGULAR_DAMPING;
        bodyDef.linearDamping = WIND_LINEAR_DAMPING;
    } else {
        bodyDef.angularDamping = dampening();
        bodyDef.linearDamping = dampening();
    }
    _body = ArenaState::i().world().createBody(bodyDef);
    if (!_body)
        return;

    physics::FixtureDef fixtureDef;
    fixtureDef.shape = usedShape;
    fixtureDef.filter = usedFilter;
    fixtureDef.density = density();
    fixtureDef.friction = friction();
    fixtureDef.restitution = resitution();
    fixtureDef.sensor = isSensor();
    fixtureDef.flags = fixtureFlags();
    fixtureDef.owner = weak_from_this();
    if (auto fixture = _body->createFixture(fixtureDef))
        _fixtures.push_back(std::move(fixture));
    _mass = _body->mass();
}

void PhysicsObject::beginContact(const std::shared_ptr<ContactWrapper>&,
                                 const std::shared_ptr<PhysicsObject>& otherBody,
                                 const std::shared_ptr<physics::Fixture>&) {
    if (auto* water = dynamic_cast<WaterBody*>(otherBody.get()); water && _body)
        water->enrol(_body);
}

void PhysicsObject::endContact(const std::shared_ptr<ContactWrapper>&, const std::shared_ptr<PhysicsObject>& otherBody,
                               const std::shared_ptr<physics::Fixture>&) {
    if (auto* water = dynamic_cast<WaterBody*>(otherBody.get()); water && _body)
        water->withdraw(_body);
}

void PhysicsObject::update() {
    if (!_body || !_body->alive())
        return;
    const double angle = _body->angle();
    *_pos = (_body->position() + turned(_fixtureOffsetPos, angle)) * PIXELS_PER_METRE;
    _rotation = angle + _fixtureOffsetRot;
}

void PhysicsObject::kill() {
    if (_body) {
        // Owners go first, so that the contacts this ends reach the other side as contacts with terrain.
        for (const auto& fixture : _fixtures) {
            fixture->setOwner({});
            fixture->destroy();
        }
        _fixtures.clear();
        _body->setOwner({});
        _body->destroy();
        _body.reset();
    }
    _killed = true;
}

void PhysicsObject::reset() {
    _fixtures.clear();
    _body.reset();
}
