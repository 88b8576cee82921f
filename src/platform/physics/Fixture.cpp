/*
 * Changes a live Box2D fixture through its handle and reads its geometry back. The setters here do
 * nothing once the engine's fixture is gone; otherwise they store the value in _def, which the
 * plain getters read, and pass it on to Box2D. Work that must wait for the end of a step goes
 * through World::whenUnlocked as a closure holding a weak pointer, which looks for the engine's
 * objects again when it runs because they may have gone meanwhile.
 */
#include "platform/physics/Fixture.h"

#include "platform/physics/Body.h"
#include "platform/physics/Box2dConversion.h"
#include "platform/physics/World.h"

#include <algorithm>

namespace platform::physics {

Fixture::Fixture(std::weak_ptr<Body> body, b2Fixture* fixture, FixtureDef def, Kind kind)
    : _body(std::move(body)), _fixture(fixture), _def(std::move(def)), _kind(kind) {}

// SetDensity alone leaves the body's mass as it was; ResetMassData makes the new density count.
void Fixture::setDensity(double density) {
    if (!_fixture || !fitsFloat(density) || density < 0)
        return;
    _def.density = density;
    _fixture->SetDensity(static_cast<float>(density));
    if (auto body = _body.lock())
        body->_world->whenUnlocked([weak = body->weak_from_this()] {
            if (auto self = weak.lock(); self && self->_body)
                self->_body->ResetMassData();
        });
}

// Box2D mixes the friction of two fixtures when their contact is created, so a contact that
// already exists keeps its old value.
void Fixture::setFriction(double friction) {
    if (!_fixture || !fitsFloat(friction))
        return;
    _def.friction = friction;
    _fixture->SetFriction(static_cast<float>(friction));
}

void Fixture::setRestitution(double restitution) {
    if (!_fixture || !fitsFloat(restitution))
        return;
    _def.restitution = restitution;
    _fixture->SetRestitution(static_cast<float>(restitution));
}

// An unchanged flag returns early, which spares the refiltering and the waking of neighbours.
void Fixture::setSensor(bool sensor) {
    if (!_fixture || sensor == _def.sensor)
        return;
    _def.sensor = sensor;
    _fixture->SetSensor(sensor);
    auto body = _body.lock();
    if (!body)
        return;
    // Water is told apart by its sensor flag, so the pair rules must be asked again; Box2D allows that only
    // between steps.
    body->_world->whenUnlocked([weak = weak_from_this()] {
        auto self = weak.lock();
        if (!self || !self->_fixture)
            return;
        self->_fixture->Refilter();
        b2Body* engineBody = self->_fixture->GetBody();
        engineBody->SetAwake(true);
        // The list covers the contacts of the whole body, so those of its other fixtures are
        // skipped.
        for (b2ContactEdge* edge = engineBody->GetContactList(); edge; edge = edge->next)
            if (edge->contact->GetFixtureA() == self->_fixture || edge->contact->GetFixtureB() == self->_fixture)
                edge->other->SetAwake(true);
    });
}

void Fixture::setFilter(const Filter& filter) {
    if (!_fixture)
        return;
    _def.filter = filter;
    auto body = _body.lock();
    if (!body)
        return;
    // The filter is captured by value because the caller's reference may be gone when the closure
    // runs. Until then filter() already gives the new rules while the engine still uses the old
    // ones.
    body->_world->whenUnlocked([weak = weak_from_this(), filter] {
        auto self = weak.lock();
        if (!self || !self->_fixture)
            return;
        b2Filter engineFilter;
        engineFilter.categoryBits = filter.category;
        engineFilter.maskBits = filter.mask;
        engineFilter.groupIndex = filter.group;
        self->_fixture->SetFilterData(engineFilter);
    });
}

namespace {

// The type test must come before the cast, which is unchecked.
std::vector<Vec2> polygonPoints(const b2Fixture* fixture, bool normals) {
    if (!fixture || fixture->GetType() != b2Shape::e_polygon)
        return {};
    const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(polygon->m_count));
    for (int32 i = 0; i < polygon->m_count; ++i)
        points.push_back(fromB2(normals ? polygon->m_normals[i] : polygon->m_vertices[i]));
    return points;
}

} // namespace

std::vector<Vec2> Fixture::polygonVertices() const {
    return polygonPoints(_fixture, false);
}
std::vector<Vec2> Fixture::polygonNormals() const {
    return polygonPoints(_fixture, true);
}

// Box2D gives polygons a small skin radius in the same field, so the type is tested first.
double Fixture::circleRadius() const {
    return _fixture && _fixture->GetType() == b2Shape::e_circle ? _fixture->GetShape()->m_radius : 0;
}

std::pair<Vec2, Vec2> Fixture::bounds() const {
    if (!_fixture)
        return {};
    // This is the box Box2D caches for its broad phase, so it may be larger than the shape's tight
    // bounds.
    b2AABB box = _fixture->GetAABB(0);
    for (int32 child = 1; child < _fixture->GetShape()->GetChildCount(); ++child)
        box.Combine(_fixture->GetAABB(child));
    return {fromB2(box.lowerBound), fromB2(box.upperBound)};
}

void Fixture::destroy() {
    auto body = _body.lock();
    if (!_fixture || !body)
        return;
    // A second destroy() queued in the same step finds _fixture null and stops. The local self
    // keeps the handle alive while it is taken out of the body's list.
    body->_world->whenUnlocked([weak = weak_from_this()] {
        auto self = weak.lock();
        auto owner = self ? self->_body.lock() : nullptr;
        if (!self || !self->_fixture || !owner || !owner->_body)
            return;
        owner->_body->DestroyFixture(self->_fixture);
        self->_fixture = nullptr;
        auto& list = owner->_fixtures;
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
    });
}

} // namespace platform::physics
