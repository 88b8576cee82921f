#pragma once

#include "core/mvc/Manager.h"

#include <memory>
#include <vector>

class ArenaState;
class ArenaEvent;
class LevelPiece;

/// Hands every contact that the arena's listener announces to both objects involved (fixture A's owner first), and
/// raises "levelFinished" in every tick in which every target is destroyed and no shell flies.
class EnvironmentManager : public Manager {
public:
    explicit EnvironmentManager(std::shared_ptr<ArenaState> arenaState);

    /// The win check, once a tick.
    void update();
    std::vector<std::shared_ptr<LevelPiece>> levelPieces() const;

    void onBeginContact(ArenaEvent& event);
    void onEndContact(ArenaEvent& event);

protected:
    void setUp() override;

private:
    ArenaState& arena() const;
};
