/*
 * Sorts the registry's level ids into worlds by file name and answers questions of order from
 * those lists. The constructor fills them once, building the registry if need be, and nothing
 * changes them afterwards. Position queries search the worlds in turn, whereas documents and names
 * come straight from the registry, by level id.
 */
#include "world/levels/LevelList.h"

#include "core/utils/LogUtils.h"
#include "world/levels/EmbedLevelList.h"

#include <stdexcept>

LevelList& LevelList::i() {
    static LevelList list;
    return list;
}

LevelList::LevelList() {
    EmbedLevelList::levelList();
    const auto& files = EmbedLevelList::fileNames();
    for (std::size_t id = 0; id < files.size(); ++id) {
        const std::string& name = files[id];
        // "w3..." goes to index 2, while "w5..." or a bare "w" belongs to no world. Characters
        // after the digit are not looked at, so "w12" counts as world 1.
        if (name.size() < 2 || name[0] != 'w' || name[1] < '1' || name[1] >= '1' + WORLD_COUNT)
            continue;
        _worlds[static_cast<std::size_t>(name[1] - '1')].push_back(static_cast<int>(id));
    }
}

const std::vector<int>& LevelList::getLevelIds(int worldId) const {
    if (worldId < 1 || worldId > WORLD_COUNT)
        throw std::out_of_range("No world " + std::to_string(worldId));
    return _worlds[static_cast<std::size_t>(worldId - 1)];
}

// In a world of ids 5, 6, 9, level 6 gives 9, and 9 gives `NEXT_IS_NEW_WORLD`.
int LevelList::getNextLevelId(int levelId) const {
    for (const auto& world : _worlds)
        for (std::size_t at = 0; at < world.size(); ++at)
            if (world[at] == levelId)
                return at + 1 < world.size() ? world[at + 1] : NEXT_IS_NEW_WORLD;
    return NOT_IN_A_WORLD;
}

int LevelList::getOrderInLevelList(int levelId, bool worldIndexed) const {
    int before = 0;
    for (const auto& world : _worlds) {
        // With 20 levels in the first world, the third level of the second gives 22, or 2 when
        // `worldIndexed`.
        for (std::size_t at = 0; at < world.size(); ++at)
            if (world[at] == levelId)
                return (worldIndexed ? 0 : before) + static_cast<int>(at);
        before += static_cast<int>(world.size());
    }
    return NOT_IN_A_WORLD;
}

int LevelList::getLevelsWorld(int levelId) const {
    for (std::size_t w = 0; w < _worlds.size(); ++w)
        for (int id : _worlds[w])
            if (id == levelId)
                return static_cast<int>(w);
    return NOT_IN_A_WORLD;
}

std::shared_ptr<const platform::Xml> LevelList::getLevelXml(int levelId) const {
    const auto& documents = EmbedLevelList::levelList();
    // Testing the sign first keeps a negative id from turning into a huge unsigned index.
    if (levelId <= 0 || static_cast<std::size_t>(levelId) >= documents.size()) {
        LogUtils::logError("Can't load out of bounds official levelId:" + std::to_string(levelId));
        return nullptr;
    }
    return documents[static_cast<std::size_t>(levelId)];
}

std::vector<std::string> LevelList::levelNames() const {
    // Copies the names of the whole registry, indexed by level id and not by order of play.
    return EmbedLevelList::levelNames();
}
