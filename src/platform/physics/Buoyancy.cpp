/*
 * Works out how much of a body lies in a fluid and pushes it accordingly. For each enrolled body
 * that is dynamic and awake, apply gets the wet area and centroid from submergedArea, which cuts
 * the solid fixtures against the surface in world space, and turns them into buoyancy and drag.
 * The normal must have length one, since distances are measured along it. Bodies are held weakly,
 * so enrolment does not keep them alive.
 */
#include "platform/physics/Buoyancy.h"

#include "platform/physics/Body.h"
#include "platform/physics/Box2dConversion.h"
#include "platform/physics/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::physics {
namespace {

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// The part of a convex polygon on the fluid's side of the surface (Sutherland-Hodgman against one line).
SubmergedArea submergedPolygon(const std::vector<Vec2>& points, Vec2 normal, double offset) {
    std::vector<Vec2> clipped;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // Depths below the surface, zero or more being in the fluid. With normal (0, 1) and offset
        // 0.25, the unit square's edge from (1, 0) to (1, 1) has depths 0.25 and -0.75, so it is
        // cut a quarter of the way up, at (1, 0.25).
        const double da = offset - dot(normal, a), db = offset - dot(normal, b);
        if (da >= 0)
            clipped.push_back(a);
        if ((da >= 0) != (db >= 0))
            clipped.push_back(a + (b - a) * (da / (da - db)));
    }
    SubmergedArea result;
    double cx = 0, cy = 0;
    for (std::size_t i = 0; i < clipped.size(); ++i) {
        const Vec2 a = clipped[i], b = clipped[(i + 1) % clipped.size()];
        const double c = a.x * b.y - b.x * a.y;
        result.area += c / 2;
        cx += (a.x + b.x) * c;
        cy += (a.y + b.y) * c;
    }
    // A dry polygon has no area to divide by. The area still carries its sign here, so that the
    // winding cancels out of the centroid; the sign is dropped afterwards.
    if (std::abs(result.area) > 0)
        result.centroid = {cx / (6 * result.area), cy / (6 * result.area)};
    result.area = std::abs(result.area);
    return result;
}

/// A circular segment: its area and centroid follow from the centre's height d above the surface.
SubmergedArea submergedCircle(Vec2 centre, double radius, Vec2 normal, double offset) {
    const double d = dot(normal, centre) - offset;
    if (d >= radius)
        return {};
    if (d <= -radius)
        return {std::numbers::pi * radius * radius, centre};
    // The early returns keep d / radius strictly between -1 and 1. For radius 1 with the centre on
    // the surface, d is 0, chord (half the full chord) is 1, the area is pi / 2 and the centroid
    // lies about 0.42 below the centre.
    const double chord = std::sqrt(radius * radius - d * d);
    const double area = radius * radius * std::acos(d / radius) - d * chord;
    const double depth = 2 * chord * chord * chord / (3 * area);
    return {area, centre - normal * depth};
}

SubmergedArea submergedFixture(const b2Fixture& fixture, Vec2 normal, double offset) {
    const b2Transform& transform = fixture.GetBody()->GetTransform();
    if (fixture.GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(fixture.GetShape());
        return submergedCircle(fromB2(b2Mul(transform, circle->m_p)), circle->m_radius, normal, offset);
    }
    if (fixture.GetType() == b2Shape::e_polygon) {
        const auto* polygon = static_cast<const b2PolygonShape*>(fixture.GetShape());
        std::vector<Vec2> points;
        points.reserve(static_cast<std::size_t>(polygon->m_count));
        for (int32 i = 0; i < polygon->m_count; ++i)
            points.push_back(fromB2(b2Mul(transform, polygon->m_vertices[i])));
        return submergedPolygon(points, normal, offset);
    }
    // Edges enclose no area, so they displace nothing.
    return {};
}

} // namespace

SubmergedArea Buoyancy::submergedArea(const Body& body, Vec2 normal, double offset) {
    SubmergedArea total;
    Vec2 weighted;
    for (const auto& fixture : body.fixtures()) {
        if (!fixture->_fixture || fixture->sensor())
            continue;
        const SubmergedArea part = submergedFixture(*fixture->_fixture, normal, offset);
        total.area += part.area;
        // Each centroid counts by its area; where solid fixtures overlap, the shared part counts
        // once for each.
        weighted += part.centroid * part.area;
    }
    if (total.area > 0)
        total.centroid = weighted / total.area;
    return total;
}

void Buoyancy::add(const std::shared_ptr<Body>& body) {
    if (!body)
        return;
    for (auto& enrolment : _enrolled)
        if (enrolment.body.lock() == body) {
            // Two adds need two removes: the first takes the count from 2 to 1 and the body stays
            // enrolled.
            ++enrolment.count;
            return;
        }
    _enrolled.push_back({body, 1});
}

void Buoyancy::remove(const std::shared_ptr<Body>& body) {
    for (auto it = _enrolled.begin(); it != _enrolled.end(); ++it)
        if (it->body.lock() == body) {
            if (--it->count <= 0)
                _enrolled.erase(it);
            return;
        }
}

std::vector<std::shared_ptr<Body>> Buoyancy::bodies() const {
    std::vector<std::shared_ptr<Body>> result;
    for (const auto& enrolment : _enrolled)
        if (auto body = enrolment.body.lock(); body && body->alive())
            result.push_back(body);
    return result;
}

void Buoyancy::destroy() {
    if (!_world)
        return;
    auto& fluids = _world->_fluids;
    fluids.erase(std::remove_if(fluids.begin(), fluids.end(), [this](const auto& f) { return f.get() == this; }),
                 fluids.end());
    _world = nullptr;
}

void Buoyancy::apply(Vec2 gravity) const {
    for (const auto& body : bodies()) {
        // applyForce wakes its body, so pushing sleeping bodies would keep floating ones from ever
        // resting.
        if (body->type() != BodyType::dynamicBody || !body->awake())
            continue;
        const SubmergedArea submerged = submergedArea(*body, _def.normal, _def.offset);
        if (submerged.area <= 0)
            continue;
        // The push goes against gravity, not along the normal: gravity (0, 10), density 2 and area
        // 0.5 give a force of (0, -10).
        body->applyForce(gravity * (-_def.density * submerged.area), submerged.centroid);
        if (_def.linearDrag != 0) {
            const Vec2 velocity = fromB2(body->_body->GetLinearVelocityFromWorldPoint(toB2(submerged.centroid)));
            body->applyForce(velocity * (-_def.linearDrag * submerged.area), submerged.centroid);
        }
        // The lower bound on the mass keeps the divisor above zero.
        if (_def.angularDrag != 0)
            body->applyTorque(-body->_body->GetInertia() / std::max(body->mass(), 1e-9) * submerged.area *
                              body->angularVelocity() * _def.angularDrag);
    }
}

} // namespace platform::physics
