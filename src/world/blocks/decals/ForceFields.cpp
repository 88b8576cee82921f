/*
 * Computes the pushes of wind and repulsors and turns the ball spinner's picture. The repulsor
 * applies its own impulse to the shell in update, while the wind only offers its vector for others
 * to read.
 */
#include "world/blocks/decals/ForceFields.h"

#include "core/Config.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Shell.h"

#include <cmath>

using platform::Vec2;

Vec2 Wind::windVector() const {
    _windVector = Vec2{std::cos(_rotation), std::sin(_rotation)} * Config::WIND_STRENGTH;
    return _windVector;
}

void Wind::create(std::optional<platform::physics::Filter> filter, std::optional<platform::physics::Shape> shape) {
    PhysicalDecal::create(filter, shape);
    windVector();
}

std::optional<Vec2> Repulsor::pushAt(Vec2 shellPos) const {
    const Vec2 away = shellPos - *_pos;
    const double distance = away.length();
    // Runs from 1 at the centre to 0 at the range, so half the range gives 0.5; at the range
    // itself there is no push.
    const double closeness = (Config::REPULSOR_RANGE - distance) / Config::REPULSOR_RANGE;
    if (closeness <= 0)
        return std::nullopt;
    // A shell exactly at the centre has no direction to go, so it gets a zero impulse instead of a
    // division by zero.
    const Vec2 direction = distance > 0 ? away / distance : Vec2{};
    return direction * (Config::REPULSOR_STRENGTH * std::pow(closeness, Config::REPULSOR_EXPONENT));
}

void Repulsor::update() {
    PhysicalDecal::update();
    const auto& shell = ArenaState::i().shell();
    if (!shell || !shell->body())
        return;
    if (const auto push = pushAt(shell->pos()))
        shell->body()->applyLinearImpulseToCenter(*push);
}

void BallSpinner::update() {
    PhysicalDecal::update();
    _circleRot += TURN_PER_TICK;
    // The count starts at 0, so the first update replaces the placed angle with a twentieth of a
    // turn.
    _rotation = _circleRot;
}
