/*
 * Builds a physics body from an object's pixel position and material getters, then copies the
 * body's pose back into pixels on `update`. Lengths are divided by 30 on the way in and multiplied
 * by 30 on the way out. `create` has to run before merging or mirroring has any effect, since
 * those paths return early without a body. After `mergeInto` the object shares another's body and
 * keeps an offset to it, which `update` applies until `breakApart` or `reset` clears it.
 */
#include "world/blocks/PhysicsObject.h"

#include "core/utils/Utils.h"
#include "platform/physics/World.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/ShellTouchables.h"
#include "world/levels/LevelObjects.h"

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
    // A null vector is replaced by a fresh one at the origin, because the other methods
    // dereference `_pos` without a test.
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

    physics::BodyDef bodyDef;
    bodyDef.position = toMetres(*_pos);
    bodyDef.angle = _rotation;
    // The owner link needs the object to be held by a shared_ptr already: called from a
    // constructor, this would yield an empty owner, which contacts read as terrain.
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
    bodyMade();

    physics::FixtureDef fixtureDef;
    fixtureDef.shape = shape ? std::move(*shape) : bodyBox(width(), height());
    fixtureDef.filter = usedFilter;
    fixtureDef.density = density();
    fixtureDef.friction = friction();
    fixtureDef.restitution = resitution();
    fixtureDef.sensor = isSensor();
    fixtureDef.flags = fixtureFlags();
    fixtureDef.owner = weak_from_this();
    if (auto fixture = _body->createFixture(fixtureDef))
        _fixtures.push_back(std::move(fixture));
    // Read after the fixture is attached, since the mass follows from its density and size; the
    // value is a snapshot that `mergeInto` does not refresh.
    _mass = _body->mass();
}

physics::BoxShape PhysicsObject::bodyBox(double halfWidth, double halfHeight) {
    const Vec2 extents = LevelObjects::bodyHalfExtents({{}, halfWidth, halfHeight, 0});
    return physics::BoxShape{extents.x / PIXELS_PER_METRE, extents.y / PIXELS_PER_METRE};
}

physics::CircleShape PhysicsObject::bodyCircle(double radius) {
    return physics::CircleShape{LevelObjects::bodyHalfExtents({{}, radius, radius, 0}).x / PIXELS_PER_METRE};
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

bool PhysicsObject::mergeInto(PhysicsObject& other) {
    const auto& target = other.body();
    // The last test also refuses an object merged with itself, whose own body would be destroyed
    // below while still in use.
    if (!_body || !_body->alive() || !target || !target->alive() || target == _body)
        return false;
    // Every fixture keeps its place in the world, now in the frame of the other body.
    std::vector<physics::FixtureDef> moved;
    // The definitions are worked out before anything is destroyed, because the conversions need
    // the old body at its present pose.
    for (const auto& fixture : _fixtures) {
        physics::FixtureDef def;
        def.density = fixture->density();
        def.friction = fixture->friction();
        def.restitution = fixture->restitution();
        def.sensor = fixture->sensor();
        def.filter = fixture->filter();
        def.flags = fixture->flags();
        def.owner = weak_from_this();
        if (fixture->kind() == physics::Fixture::Kind::circle) {
            def.shape = physics::CircleShape{fixture->circleRadius(), target->localPoint(_body->position())};
        } else if (fixture->kind() == physics::Fixture::Kind::polygon) {
            physics::PolygonShape polygon;
            for (const Vec2 vertex : fixture->polygonVertices())
                polygon.vertices.push_back(target->localPoint(_body->worldPoint(vertex)));
            def.shape = std::move(polygon);
        } else {
            continue;
        }
        moved.push_back(std::move(def));
    }
    // With the other body at (10, 5) metres and unturned, and this one at (12, 5), the offset is
    // (2, 0).
    _fixtureOffsetPos = target->localPoint(_body->position());
    _fixtureOffsetRot = _rotation - other.rotation();
    for (const auto& fixture : _fixtures)
        fixture->destroy();
    _fixtures.clear();
    _body->destroy();
    _body = target;
    for (const auto& def : moved)
        target->createFixture(def);
    // The shared body also lists the other object's fixtures, so the owner tells which ones to
    // keep; `breakApart` later destroys just these.
    for (const auto& fixture : target->fixtures())
        if (fixture->owner().get() == this)
            _fixtures.push_back(fixture);
    return true;
}

void PhysicsObject::breakApart() {
    if (!_body)
        return;
    for (const auto& fixture : _fixtures)
        fixture->destroy();
    _fixtures.clear();
    _body.reset();
    // Left in place, the old offsets would shift the new body's mirrored position and angle at the
    // next `update`.
    _fixtureOffsetPos = {};
    _fixtureOffsetRot = 0;
    // Rebuilds from `_pos` and `_rotation` as last mirrored, and through the virtual call, so a
    // subclass can apply its own filter and shape.
    create();
}

void PhysicsObject::update() {
    if (!_body || !_body->alive())
        return;
    // Continuing the merge example: once the body at (10, 5) has turned by half of pi, the offset
    // (2, 0) becomes (0, 2) and the object stands at (10, 7) metres, or (300, 210) pixels.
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
    _fixtureOffsetPos = {};
    _fixtureOffsetRot = 0;
    _killed = false;
}

bool isTerrainLike(const std::shared_ptr<PhysicsObject>& otherBody,
                   const std::shared_ptr<physics::Fixture>& otherFixture) {
    if (!otherBody)
        return true;
    return otherBody->kind() == ObjectKind::door && otherFixture && !otherFixture->sensor();
}

platform::physics::RevoluteJointDef PhysicsObject::pinnedTo(const PhysicsObject& other,
                                                            platform::Vec2 worldPoint) const {
    // Anchors come from the mirrored pixel poses: an unturned object at (100, 100) pinned at (130,
    // 100) gets the anchor (1, 0) in metres. Neither body is tested here, so the caller must know
    // that both exist.
    const auto inFrameOf = [worldPoint](platform::Vec2 origin, double angle) {
        return Utils::rotateVec(worldPoint - origin, -angle) / PIXELS_PER_METRE;
    };
    platform::physics::RevoluteJointDef def;
    def.bodyA = _body;
    def.bodyB = other.body();
    def.localAnchorA = inFrameOf(*_pos, _rotation);
    def.localAnchorB = inFrameOf(other.pos(), other.rotation());
    return def;
}
