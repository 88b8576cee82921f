#pragma once

#include "screens/ScreenRoutes.h"

/// The routing's view of the levels built into the game: the registry gives each world's order, and the loader
/// reads a level for play. A level that is missing or cannot be read reaches the routing as nothing, so the
/// routing takes its failure path instead of playing an empty level.
class OfficialLevels : public LevelSource {
public:
    std::vector<int> levelIds(int world) override;
    int nextLevelId(int levelId) override;
    void load(int levelId, const Character& character, std::function<void(std::optional<LoadedLevel>)> done) override;
    /// The working level after the named file, or the world map after the last.
    void loadNextWorkingLevel(const std::string& previousFileName) override;
};
