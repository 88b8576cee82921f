#pragma once

#include "core/Distance.h"
#include "core/mvc/Manager.h"
#include "world/blocks/Block.h"
#include "world/blocks/levelBlocks/LevelBlock.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

/// Queries over a registry that holds blocks, in registry order.
class BlockManager : public Manager {
public:
    using Manager::Manager;

    std::vector<std::shared_ptr<Block>> blockz() const;
    std::vector<std::shared_ptr<LevelBlock>> levelBlocks() const;

    /// The nearest block strictly closer than `maxDistance`; on a tie the one listed first. `onlyOfKind` filters the
    /// candidates, which are `subset` when given, else every block.
    std::optional<Distance> getClosestBlock(platform::Vec2 position,
                                            double maxDistance = std::numeric_limits<double>::max(),
                                            const std::function<bool(const Block&)>& onlyOfKind = {},
                                            const std::vector<std::shared_ptr<Block>>* subset = nullptr) const;
};
