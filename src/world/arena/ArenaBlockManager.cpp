#include "world/arena/ArenaBlockManager.h"

#include "world/arena/ArenaState.h"

ArenaBlockManager::ArenaBlockManager(std::shared_ptr<ArenaState> arenaState) : BlockManager(std::move(arenaState)) {}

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
    const auto objects = arena().physicsObjects();
    for (const auto& object : objects)
        object->update();
}
