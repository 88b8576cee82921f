/*
 * Picks the launcher's skin from the arena's current character and builds its body through the
 * base create, swapping the filter but keeping any shape passed in.
 */
#include "world/blocks/levelBlocks/Cannon.h"

#include "world/arena/ArenaState.h"
#include "world/arena/CollisionCategories.h"

std::string_view Cannon::skinClass() const {
    return ArenaState::i().character == &Character::FIREBALL ? "CannonSkin" : "CannonDartSkin";
}

void Cannon::create(std::optional<platform::physics::Filter>, std::optional<platform::physics::Shape> shape) {
    platform::physics::Filter filter;
    filter.category = CollisionCategories::DEFAULT;
    filter.mask = 0;
    LevelBlock::create(filter, shape);
}
