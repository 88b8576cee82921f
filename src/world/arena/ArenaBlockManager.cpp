/*
 * Answers questions about the arena's blocks by reading the lists that the arena state keeps, and
 * runs passes over them. Loading registers objects with the state first, so that creation and the
 * per-tick update then find them there. The fruit search combines two of those lists and skips
 * what has been collected.
 */
#include "world/arena/ArenaBlockManager.h"

#include "world/arena/ArenaState.h"
#include "world/blocks/levelBlocks/Fruit.h"
#include "world/blocks/levelBlocks/LevelPiece.h"

ArenaBlockManager::ArenaBlockManager(std::shared_ptr<ArenaState> arenaState) : BlockManager(std::move(arenaState)) {}

// The constructor accepts only an ArenaState, which is what makes this unchecked downcast valid.
ArenaState& ArenaBlockManager::arena() const {
    return static_cast<ArenaState&>(*_stateContainer);
}

void ArenaBlockManager::loadBlocks(const std::vector<std::shared_ptr<PhysicsObject>>& objects) {
    for (const auto& object : objects)
        arena().add(object);
}

void ArenaBlockManager::create(bool ghosting) {
    if (ghosting)
        return;
    for (const auto& block : levelBlocks())
        block->create();
}

void ArenaBlockManager::update() {
    // Plain auto copies the returned list; a reference would leave the loop on a list that changes
    // under it.
    const auto objects = arena().physicsObjects();
    for (const auto& object : objects)
        object->update();
}

std::vector<std::shared_ptr<StaticLevelPiece>> ArenaBlockManager::staticLevelPieces() const {
    return arena().getObjectsOfClass<StaticLevelPiece>();
}

const std::vector<std::shared_ptr<DynamicLevelPiece>>& ArenaBlockManager::dynamicLevelPieces() const {
    return arena().dynamicLevelPieces();
}

const std::vector<std::shared_ptr<PhysicsObject>>& ArenaBlockManager::physicsObjects() const {
    return arena().physicsObjects();
}

const std::vector<std::shared_ptr<FruitBlock>>& ArenaBlockManager::fruitBlocks() const {
    return arena().fruits();
}

const std::vector<std::shared_ptr<Cherry>>& ArenaBlockManager::cherries() const {
    return arena().cherries();
}

std::optional<platform::Vec2> ArenaBlockManager::closestFruit(platform::Vec2 pos, double maxDist) const {
    std::optional<platform::Vec2> closest;
    // Distances are compared squared, which saves the root: with maxDist 5 the limit is 25, and a
    // fruit at offset (3, 4) scores 25 and is not taken.
    double best = maxDist * maxDist;
    const auto consider = [&](const Fruit& fruit, platform::Vec2 at) {
        if (fruit.collectedBeforeThisRound() || fruit.collectedThisRound())
            return;
        const platform::Vec2 offset = at - pos;
        const double distance = offset.x * offset.x + offset.y * offset.y;
        if (distance < best) {
            best = distance;
            closest = at;
        }
    };
    for (const auto& fruit : fruitBlocks())
        consider(*fruit, fruit->pos());
    for (const auto& cherry : cherries())
        consider(*cherry, cherry->pos());
    return closest;
}
