/*
 * Makes screens through the factory registered for a kind, and gathers a loaded level's details
 * for the routing.
 */
#include "screens/ScreenRoutes.h"

#include "core/utils/Utils.h"
#include "screens/Menu.h"
#include "world/levels/Level.h"

std::shared_ptr<Menu> ScreenFactories::make(ScreenKind kind, const ScreenArgs& args) const {
    // A lookup with find adds no empty factory for an unknown kind, as operator[] would.
    auto found = _factories.find(kind);
    if (found == _factories.end()) {
        Utils::logError("No screen to make of kind " + std::string(kindName(kind)));
        return nullptr;
    }
    return found->second(args);
}

// The level must not be null: its fields are read without a check.
LoadedLevel LoadedLevel::of(const std::shared_ptr<Level>& level) {
    LoadedLevel loaded;
    loaded.level = level;
    loaded.levelId = level->levelId;
    loaded.character = level->character;
    loaded.itemName = level->itemName();
    loaded.loadedFromWorkingDir = level->isLoadedFromWorkingDir;
    loaded.levelFileName = level->levelFileName;
    return loaded;
}
