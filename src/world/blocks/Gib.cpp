/*
 * Builds a fragment with a random life, pushes it along its rotation when its body is created, and
 * removes it when its counter runs out.
 */
#include "world/blocks/Gib.h"

#include "core/utils/Utils.h"
#include "platform/base/NumberText.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"

Gib::Gib(platform::Vec2 pos, double rotation, double size, double force) : Block(0, size, size, pos, rotation) {
    _collisionGroup = 2;
    if (force < 0) {
        const double r = WorldRandom::unseeded().next();
        _force = FORCE * (0.5 + 0.5 * r);
    } else {
        _force = force;
    }
    const double lifeDraw = WorldRandom::unseeded().next();
    // A draw of 0.5 gives 40 * (0.6 + 0.2) = 32 ticks.
    _lifeCounter = platform::NumberText::toInt(LIFETIME * (0.6 + LIFETIMEVARIATION * lifeDraw));
}

void Gib::create(std::optional<platform::physics::Filter> filter, std::optional<platform::physics::Shape> shape) {
    Block::create(filter, shape.value_or(platform::physics::CircleShape{width() / PIXELS_PER_METRE}));
    if (_body)
        _body->applyLinearImpulseToCenter(Utils::vectorOfAngle(_rotation) * _force);
    WorldServices::follow("gibParticles", self<PhysicsObject>());
}

void Gib::update() {
    Block::update();
    --_lifeCounter;
    // Removal waits for the counter to fall below zero, so a life of 32 ends on the 33rd update.
    if (_lifeCounter < 0)
        ArenaState::i().remove(shared_from_this());
}
