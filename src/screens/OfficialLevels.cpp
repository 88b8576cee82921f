/*
 * Answers the routing's questions about built-in levels by passing them to the level registry, to
 * a fresh loader for each load, or to the editor's menu for working levels.
 */
#include "screens/OfficialLevels.h"

#include "screens/levelEditor/LevelEditor.h"
#include "screens/levelEditor/WorkingLevelsMenu.h"
#include "world/levels/LevelList.h"
#include "world/levels/LevelLoader.h"

std::vector<int> OfficialLevels::levelIds(int world) {
    // Worlds count from 1; a number outside the range gives an empty list and never reaches the
    // registry.
    if (world < 1 || world > LevelList::WORLD_COUNT)
        return {};
    return LevelList::i().getLevelIds(world);
}

int OfficialLevels::nextLevelId(int levelId) {
    return LevelList::i().getNextLevelId(levelId);
}

void OfficialLevels::load(int levelId, const Character& character,
                          std::function<void(std::optional<LoadedLevel>)> done) {
    auto loader = platform::create<LevelLoader>(levelId, character);
    // Only the character's address is captured and passed on, so the Character must outlive both
    // the load and the LoadedLevel.
    loader->load([done = std::move(done), levelId, &character](const std::shared_ptr<Level>& level) {
        if (!level) {
            done(std::nullopt);
            return;
        }
        LoadedLevel loaded;
        loaded.level = level;
        loaded.levelId = levelId;
        loaded.character = &character;
        loaded.itemName = level->itemName();
        done(std::move(loaded));
    });
}

void OfficialLevels::loadNextWorkingLevel(const std::string& previousFileName) {
    WorkingLevelsMenu::loadNextLevel(LevelEditor::toolsConfig().workingDirectory(), previousFileName);
}
