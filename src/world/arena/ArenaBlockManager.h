#pragma once

#include "world/blocks/BlockManager.h"

#include <optional>

class ArenaState;
class Cherry;
class DynamicLevelPiece;
class FruitBlock;
class StaticLevelPiece;

/// The arena's block queries, with the two passes of a run: creating the level objects' bodies at the start, and
/// updating every physics object once a tick after the physics step.
class ArenaBlockManager : public BlockManager {
public:
    explicit ArenaBlockManager(std::shared_ptr<ArenaState> arenaState);

    /// Every registered level block: cannon, targets, decals and pieces.
    std::vector<std::shared_ptr<LevelBlock>> levelPieces() const { return levelBlocks(); }
    /// The terrain's boxes, in registration order.
    std::vector<std::shared_ptr<StaticLevelPiece>> staticLevelPieces() const;
    const std::vector<std::shared_ptr<DynamicLevelPiece>>& dynamicLevelPieces() const;
    const std::vector<std::shared_ptr<PhysicsObject>>& physicsObjects() const;
    const std::vector<std::shared_ptr<FruitBlock>>& fruitBlocks() const;
    const std::vector<std::shared_ptr<Cherry>>& cherries() const;
    void loadBlocks(const std::vector<std::shared_ptr<PhysicsObject>>& objects);

    /// Bodies for every level block, in registration order, unless ghosting.
    void create(bool ghosting = false);
    /// Updates a copy of the physics-object list taken first, so that objects may leave or join during the pass;
    /// one that joins is first updated in the next tick.
    void update();

    /// Where the nearest fruit not yet collected lies, strictly within `maxDist`; fruit blocks win ties with
    /// cherries.
    std::optional<platform::Vec2> closestFruit(platform::Vec2 pos, double maxDist) const;
    void keyDown() {}

private:
    ArenaState& arena() const;
};
