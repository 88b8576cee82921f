/*
 * Clears the collision mask of its fixtures, then counts updates down and removes itself.
 */
#include "world/blocks/Shockwave.h"

#include "world/arena/ArenaState.h"

void Shockwave::create(std::optional<platform::physics::Filter> filter, std::optional<platform::physics::Shape> shape) {
    Block::create(filter, shape);
    for (const auto& fixture : _fixtures) {
        auto quiet = fixture->filter();
        quiet.mask = 0;
        fixture->setFilter(quiet);
    }
}

void Shockwave::update() {
    Block::update();
    --_lifeCounter;
    // The counter starts at 30, so the 31st update brings -1.
    if (_lifeCounter < 0)
        ArenaState::i().remove(shared_from_this());
}
