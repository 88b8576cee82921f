/*
 * Couples the liquid surface to a buoyancy controller in the physics world. create makes the
 * controller and an oversized sensor, and enrol and withdraw add and remove the bodies it acts on.
 * Each update moves the surface first, then looks through the enrolled bodies for circles newly
 * under the water line and turns their speed into a splash. kill and reset both let go of the
 * controller; without one, enrolling, withdrawing and the scan do nothing.
 */
#include "world/blocks/levelBlocks/WaterLevelPiece.h"

#include "core/Config.h"
#include "platform/physics/World.h"
#include "world/arena/ArenaState.h"

#include <algorithm>

namespace physics = platform::physics;
using platform::Vec2;

void WaterLevelPiece::enrol(const std::shared_ptr<physics::Body>& body) {
    if (_buoyancyController)
        _buoyancyController->add(body);
}

void WaterLevelPiece::withdraw(const std::shared_ptr<physics::Body>& body) {
    if (_buoyancyController)
        _buoyancyController->remove(body);
}

void WaterLevelPiece::splash(Vec2 splashPos, double splashForce) {
    // Only the upper end is limited: a speed of 25 adds 10, a speed of 4 adds 4.
    ViscousBlock::splash(splashPos, std::min(splashForce, MAX_SPLASH_FORCE));
}

void WaterLevelPiece::create(std::optional<physics::Filter> filter, std::optional<physics::Shape> shape) {
    const double top = (pos().y - height()) / PIXELS_PER_METRE;
    physics::BuoyancyDef def;
    def.normal = {0, -1};
    // Measured along the upward normal, the surface at y = top lies at -top.
    def.offset = -top;
    def.density = Config::WATER_BOYANCY;
    _buoyancyController = ArenaState::i().world().createBuoyancy(def);
    if (!shape)
        shape = bodyBox(width() + SENSOR_SIDE_MARGIN, height() + SENSOR_TOP_MARGIN);
    ViscousBlock::create(filter, shape);
    _waterLineY = top - WATER_LINE_RISE;
}

void WaterLevelPiece::update() {
    ViscousBlock::update();
    splashRoundBodies();
}

void WaterLevelPiece::splashRoundBodies() {
    if (!_buoyancyController)
        return;
    std::vector<std::shared_ptr<physics::Fixture>> underLine;
    for (const auto& body : _buoyancyController->bodies()) {
        for (const auto& fixture : body->fixtures()) {
            if (!fixture->alive() || fixture->kind() != physics::Fixture::Kind::circle)
                continue;
            const auto [lower, upper] = fixture->bounds();
            const Vec2 centre = (lower + upper) / 2;
            // Both sides are in metres with y growing downward. A circle at or above the line is
            // left out of the new list, so it splashes again the next time it sinks.
            if (centre.y <= _waterLineY)
                continue;
            underLine.push_back(fixture);
            if (std::find(_fixturesInWater.begin(), _fixturesInWater.end(), fixture) == _fixturesInWater.end())
                splash(centre * PIXELS_PER_METRE, body->linearVelocity().length());
        }
    }
    _fixturesInWater = std::move(underLine);
}

void WaterLevelPiece::kill() {
    if (_buoyancyController)
        _buoyancyController->destroy();
    _buoyancyController.reset();
    ViscousBlock::kill();
}

void WaterLevelPiece::reset() {
    // The old fluid goes with the old world.
    _buoyancyController.reset();
    _fixturesInWater.clear();
    ViscousBlock::reset();
}
