#pragma once

#include "core/mvc/Manager.h"

class ArenaState;
class ArenaEvent;

/// Hands every contact that the arena's listener announces to both objects involved (fixture A's owner first), and
/// raises "levelFinished" in every tick in which every target is destroyed and no shell flies.
class EnvironmentManager : public Manager {
public:
    explicit EnvironmentManager(std::shared_ptr<ArenaState> arenaState);

    /// The win check, once a tick.
    void update();

    void onBeginContact(ArenaEvent& event);
    void onEndContact(ArenaEvent& event);

protected:
    void setUp() override;

private:
    ArenaState& arena() const;
};
