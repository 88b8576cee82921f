/*
 * Passes calls on a body handle to the Box2D body behind it, turning the layer's doubles into
 * floats and dropping changes whose numbers would not stay finite. The engine pointer doubles as
 * the sign of life: once forgetEngine clears it, getters answer with a neutral value and setters
 * return. Velocity, damping and force calls reach Box2D at once, while type, transform and
 * destruction go through the world's whenUnlocked. New fixtures are checked, built and tied to
 * their handles in createFixture.
 */
#include "platform/physics/Body.h"

#include "platform/physics/Box2dConversion.h"
#include "platform/physics/World.h"

namespace platform::physics {
namespace {

// There is no default case, so a compiler that checks enum switches can point out a new BodyType
// left unhandled.
b2BodyType engineType(BodyType type) {
    switch (type) {
    case BodyType::dynamicBody: return b2_dynamicBody;
    case BodyType::kinematicBody: return b2_kinematicBody;
    case BodyType::staticBody: break;
    }
    return b2_staticBody;
}

/// Box2D keeps all of a shape's numbers in floats, in the body's frame.
void makeShape(const Shape& shape, const std::vector<Vec2>* hull, b2PolygonShape& polygon, b2CircleShape& circle,
               b2EdgeShape& edge) {
    // Fills just the engine shape that matches the variant and leaves the other two untouched, so
    // the caller must pick the same one. A polygon is built from the hull, not from its own
    // vertices.
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        polygon.SetAsBox(static_cast<float>(box->halfWidth), static_cast<float>(box->halfHeight), toB2(box->centre),
                         static_cast<float>(box->angle));
    } else if (const auto* c = std::get_if<CircleShape>(&shape)) {
        circle.m_radius = static_cast<float>(c->radius);
        circle.m_p = toB2(c->centre);
    } else if (const auto* e = std::get_if<EdgeShape>(&shape)) {
        edge.SetTwoSided(toB2(e->start), toB2(e->end));
    } else if (hull) {
        // The copy relies on the hull having no more points than this array, Box2D's own limit for
        // a polygon.
        b2Vec2 points[b2_maxPolygonVertices];
        for (std::size_t i = 0; i < hull->size(); ++i)
            points[i] = toB2((*hull)[i]);
        polygon.Set(points, static_cast<int32>(hull->size()));
    }
}

} // namespace

Body::Body(World& world, b2Body* body, std::weak_ptr<Object> owner)
    : _world(&world), _body(body), _owner(std::move(owner)) {}

void Body::forgetEngine() {
    // Callers may still hold fixture handles, so each is cut from the engine before the list lets
    // go of it; otherwise it could keep pointing at a fixture that Box2D frees with the body.
    for (auto& fixture : _fixtures)
        fixture->_fixture = nullptr;
    _fixtures.clear();
    _body = nullptr;
}

BodyType Body::type() const {
    if (!_body)
        return BodyType::staticBody;
    switch (_body->GetType()) {
    case b2_dynamicBody: return BodyType::dynamicBody;
    case b2_kinematicBody: return BodyType::kinematicBody;
    case b2_staticBody: break;
    }
    return BodyType::staticBody;
}

void Body::setType(BodyType type) {
    if (!_body)
        return;
    // The change may run after this call has returned, so it holds the body weakly and looks at
    // _body again: the handle may be gone or dead by then.
    _world->whenUnlocked([weak = weak_from_this(), type] {
        if (auto self = weak.lock(); self && self->_body)
            self->_body->SetType(engineType(type));
    });
}

Vec2 Body::position() const {
    return _body ? fromB2(_body->GetPosition()) : Vec2{};
}
double Body::angle() const {
    return _body ? _body->GetAngle() : 0;
}

void Body::setTransform(Vec2 position, double angle) {
    if (!_body || !isFinite(position) || !fitsFloat(angle))
        return;
    _world->whenUnlocked([weak = weak_from_this(), position, angle] {
        if (auto self = weak.lock(); self && self->_body)
            self->_body->SetTransform(toB2(position), static_cast<float>(angle));
    });
}

Vec2 Body::worldCenter() const {
    return _body ? fromB2(_body->GetWorldCenter()) : Vec2{};
}
// For a body at (2, 0) turned by a quarter turn, local (1, 0) is world (2, 1). A dead body has no
// frame, so the point comes back unchanged.
Vec2 Body::worldPoint(Vec2 local) const {
    return _body ? fromB2(_body->GetWorldPoint(toB2(local))) : local;
}
Vec2 Body::localPoint(Vec2 world) const {
    return _body ? fromB2(_body->GetLocalPoint(toB2(world))) : world;
}

Vec2 Body::linearVelocity() const {
    return _body ? fromB2(_body->GetLinearVelocity()) : Vec2{};
}
void Body::setLinearVelocity(Vec2 velocity) {
    if (_body && isFinite(velocity))
        _body->SetLinearVelocity(toB2(velocity));
}
double Body::angularVelocity() const {
    return _body ? _body->GetAngularVelocity() : 0;
}
void Body::setAngularVelocity(double velocity) {
    if (_body && fitsFloat(velocity))
        _body->SetAngularVelocity(static_cast<float>(velocity));
}
double Body::linearDamping() const {
    return _body ? _body->GetLinearDamping() : 0;
}
void Body::setLinearDamping(double damping) {
    if (_body && fitsFloat(damping))
        _body->SetLinearDamping(static_cast<float>(damping));
}
double Body::angularDamping() const {
    return _body ? _body->GetAngularDamping() : 0;
}
void Body::setAngularDamping(double damping) {
    if (_body && fitsFloat(damping))
        _body->SetAngularDamping(static_cast<float>(damping));
}
bool Body::bullet() const {
    return _body && _body->IsBullet();
}
void Body::setBullet(bool bullet) {
    if (_body)
        _body->SetBullet(bullet);
}
bool Body::awake() const {
    return _body && _body->IsAwake();
}
void Body::setAwake(bool awake) {
    if (_body)
        _body->SetAwake(awake);
}
double Body::mass() const {
    return _body ? _body->GetMass() : 0;
}

// The point is in world space. Box2D adds forces up for the next step and by default clears them
// after it, so a lasting push has to be applied before each step. The final argument wakes a
// sleeping body.
void Body::applyForce(Vec2 force, Vec2 point) {
    if (_body && isFinite(force) && isFinite(point))
        _body->ApplyForce(toB2(force), toB2(point), true);
}
void Body::applyForceToCenter(Vec2 force) {
    if (_body && isFinite(force))
        _body->ApplyForceToCenter(toB2(force), true);
}
void Body::applyTorque(double torque) {
    if (_body && fitsFloat(torque))
        _body->ApplyTorque(static_cast<float>(torque), true);
}
// Unlike a force, an impulse changes the velocity at once, whatever the length of the step.
void Body::applyLinearImpulse(Vec2 impulse, Vec2 point) {
    if (_body && isFinite(impulse) && isFinite(point))
        _body->ApplyLinearImpulse(toB2(impulse), toB2(point), true);
}
void Body::applyLinearImpulseToCenter(Vec2 impulse) {
    if (_body && isFinite(impulse))
        _body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}
void Body::applyAngularImpulse(double impulse) {
    if (_body && fitsFloat(impulse))
        _body->ApplyAngularImpulse(static_cast<float>(impulse), true);
}

std::shared_ptr<Fixture> Body::createFixture(const FixtureDef& def) {
    // The checks come before any Box2D call, since it asserts on a negative density or a locked
    // world. Zero density passes and adds no mass.
    if (!_body || _world->stepping() || !fitsFloat(def.density) || def.density < 0 || !fitsFloat(def.friction) ||
        !fitsFloat(def.restitution) || !isSafeShape(def.shape, _world->minShapeThickness()))
        return nullptr;
    std::optional<std::vector<Vec2>> hull;
    if (const auto* polygon = std::get_if<PolygonShape>(&def.shape))
        hull = safePolygonHull(polygon->vertices, _world->minShapeThickness());
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    makeShape(def.shape, hull ? &*hull : nullptr, polygon, circle, edge);

    b2FixtureDef engineDef;
    const bool isCircle = std::holds_alternative<CircleShape>(def.shape);
    const bool isEdge = std::holds_alternative<EdgeShape>(def.shape);
    const b2Shape* shape = &polygon;
    if (isCircle)
        shape = &circle;
    else if (isEdge)
        shape = &edge;
    // Box2D clones the shape inside CreateFixture, so pointing at a local is enough.
    engineDef.shape = shape;
    engineDef.density = static_cast<float>(def.density);
    engineDef.friction = static_cast<float>(def.friction);
    engineDef.restitution = static_cast<float>(def.restitution);
    engineDef.isSensor = def.sensor;
    engineDef.filter.categoryBits = def.filter.category;
    engineDef.filter.maskBits = def.filter.mask;
    engineDef.filter.groupIndex = def.filter.group;

    // The handle must be in place before Box2D can call back about the fixture.
    auto fixture = std::make_shared<Fixture>(weak_from_this(), nullptr, def,
                                             isCircle ? Fixture::Kind::circle
                                             : isEdge ? Fixture::Kind::edge
                                                      : Fixture::Kind::polygon);
    // Box2D stores a bare address and does not own the handle; the entry in _fixtures keeps it
    // alive while the body lives. Contact callbacks turn the address back into a shared pointer,
    // which works only for an object that a shared pointer already owns.
    engineDef.userData.pointer = reinterpret_cast<uintptr_t>(fixture.get());
    fixture->_fixture = _body->CreateFixture(&engineDef);
    _fixtures.push_back(fixture);
    return fixture;
}

void Body::destroy() {
    if (!_body)
        return;
    _world->whenUnlocked([weak = weak_from_this()] {
        if (auto self = weak.lock(); self && self->_body)
            self->_world->forgetBody(*self);
    });
}

} // namespace platform::physics
