/*
 * Filters the state container's objects by class and finds the block nearest to a point with a
 * linear scan.
 */
#include "world/blocks/BlockManager.h"

std::vector<std::shared_ptr<Block>> BlockManager::blockz() const {
    return _stateContainer->getObjectsOfClass<Block>();
}

std::vector<std::shared_ptr<LevelBlock>> BlockManager::levelBlocks() const {
    return _stateContainer->getObjectsOfClass<LevelBlock>();
}

std::optional<Distance> BlockManager::getClosestBlock(platform::Vec2 position, double maxDistance,
                                                      const std::function<bool(const Block&)>& onlyOfKind,
                                                      const std::vector<std::shared_ptr<Block>>* subset) const {
    // The registry is not queried when a subset is given; otherwise this local keeps the list
    // alive for the reference below.
    const auto all = subset ? std::vector<std::shared_ptr<Block>>{} : blockz();
    const auto& candidates = subset ? *subset : all;
    std::optional<Distance> best;
    for (const auto& block : candidates) {
        if (!block || (onlyOfKind && !onlyOfKind(*block)))
            continue;
        Distance distance = block->distanceFrom(position);
        // Both comparisons are strict, so a block at exactly maxDistance is refused.
        if ((!best || distance.distance() < best->distance()) && distance.distance() < maxDistance)
            best = std::move(distance);
    }
    return best;
}
