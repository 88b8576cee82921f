#pragma once

#include "platform/base/Xml.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

/// The official order of play: four worlds of twenty levels, each world the registry's files named "w" and the
/// world's digit, in registry order. On the map and in the saves a world splits into islands of five levels.
///
/// Answers for levels in no world: `getNextLevelId` -1 (and -2 after a world's last level), the position
/// queries -1.
class LevelList {
public:
    static constexpr int WORLD_COUNT = 4;
    static constexpr int NEXT_IS_NEW_WORLD = -2;
    static constexpr int NOT_IN_A_WORLD = -1;

    static LevelList& i();

    /// World numbers count from 1; any other throws `std::out_of_range`.
    const std::vector<int>& getLevelIds(int worldId) const;
    int getNextLevelId(int levelId) const;
    int getOrderInLevelList(int levelId, bool worldIndexed = false) const;
    int getLevelsWorld(int levelId) const;
    /// The registry's document, or null (logged) for an id of 0 or below or past the registry: the blank level 0
    /// is never played by id.
    std::shared_ptr<const platform::Xml> getLevelXml(int levelId) const;
    std::vector<std::string> levelNames() const;

    LevelList();

private:
    std::array<std::vector<int>, WORLD_COUNT> _worlds;
};
