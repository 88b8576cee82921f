/*
 * Moves one cloud a frame and, when its position leaves the area, draws a new entry point.
 * Re-entry depends on the current velocity and takes two draws, first for the edge and then for
 * the place along it.
 */
#include "graphics/background/ForegroundThing.h"

#include "core/Config.h"

#include <cmath>

namespace {

/// A whole number from 0 up to, not including, `size`.
double wholeBelow(double size, const ForegroundThing::Random& random) {
    return std::floor(random() * std::floor(size));
}

} // namespace

ForegroundThing::ForegroundThing(std::shared_ptr<platform::Texture> texture, platform::Vec2 position,
                                 platform::Vec2 velocity, double angularVelocity, platform::Rect area, Random random)
    : Image(std::move(texture)), originalVel(velocity), vel(velocity), _angularVelocity(angularVelocity), _area(area),
      _random(std::move(random)) {
    x = position.x;
    y = position.y;
    touchable = false;
}

bool ForegroundThing::insideArea() const {
    // Tests the position alone, so the picture may overhang an edge. Left and top count as inside,
    // right and bottom do not.
    return _area.x <= x && x < _area.right() && _area.y <= y && y < _area.bottom();
}

void ForegroundThing::update() {
    x += vel.x;
    y += vel.y;
    rotation += _angularVelocity;
    if (!insideArea())
        randomisePos();
}

void ForegroundThing::randomisePos() {
    const double speed = vel.length();
    const double denominator = std::abs(vel.y) + speed;
    // A cloud standing still counts as sideways.
    const double sideways = denominator > 0 ? std::abs(vel.x) / denominator : 1;
    // A velocity of (3, 4) gives sideways = 3 / (4 + 5), so about two draws in three choose top or
    // bottom. Level motion gives 1, which no draw below 1 exceeds.
    const double p = _random();
    const auto& bounds = Config::ARENA_BOUNDS;
    if (p > sideways) {
        x = _area.x + wholeBelow(_area.width, _random);
        y = vel.y < 0 ? bounds.bottom() + 1 : bounds.y - 1;
    } else {
        x = vel.x > 0 ? _area.x + 1 : _area.right() - 1;
        y = _area.bottom() - wholeBelow(_area.height, _random);
    }
}
