#pragma once

#include "core/Character.h"
#include "core/FruitEnum.h"
#include "core/mvc/StateContainer.h"
#include "platform/base/Geometry.h"
#include "world/arena/ArenaLevel.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::physics {
class World;
}

class ArenaBlockManager;
class LevelGeometry;
class Cannon;
class ContactListener;
class CustomContactFilter;
class EnvironmentManager;
class PhysicsObject;
class Block;
class Cherry;
class DynamicLevelPiece;
class Fruit;
class FruitBlock;
class Replay;
class Shell;
class Target;
class Tentacles;

/// The one state of the level in play: the physics world (30 pixels to the metre, y downward), every registered
/// arena object sorted into typed lists, the cannon, the shell and its tentacles, the tick, the round timer, the shot
/// count and the time dilation.
///
/// `add` and `remove` are the only ways in and out; `remove` kills a physics object. Both run outside the physics
/// step: contact hooks only set flags that the next tick acts on. A reset rebuilds the round from the current level
/// in a new world; the tick, timers, shot count and dilations belong to the whole screen and survive it.
class ArenaState : public StateContainer {
    struct Key {};

public:
    /// Made only by `i`.
    explicit ArenaState(Key);
    ~ArenaState() override;

    /// The state, built from the current level on first use.
    static ArenaState& i();
    static std::shared_ptr<ArenaState> shared();
    /// Ends the state with its screen; the next `i` builds a fresh one.
    static void unload();
    /// The end of the application: the state goes, and so does the current level, so that a process that starts
    /// the game again builds its first arena from nothing. A screen still showing at the end never unloads.
    static void endRun();

    const Character* character = &Character::FIREBALL;
    bool hasFinishedLevel = false;
    int tick = 0;
    /// The factor of this tick's physics step: the level's dilation times the pause factor, 0 in a hit-stop.
    double timeDilation = 1;
    double levelTimeDilation = 1;
    int numShots = 0;
    std::optional<platform::Vec2> screenPos;
    int roundTimer = 0;

    void add(const std::shared_ptr<platform::Object>& object);
    void remove(const std::shared_ptr<platform::Object>& object);
    /// Rebuilds the round from the current level in a new world; no body exists until the next start.
    void reset() override;
    /// Empties the registry and the lists (editor only); the world and the held shell stay.
    void clear() override;

    platform::physics::World& world() const { return *_world; }
    const std::shared_ptr<ContactListener>& contactListener() const { return _contactListener; }
    const std::shared_ptr<EnvironmentManager>& environmentManager() const { return _environmentManager; }
    const std::shared_ptr<ArenaBlockManager>& blockManager() const { return _blockManager; }

    const std::shared_ptr<Cannon>& cannon() const { return _cannon; }
    const std::shared_ptr<Shell>& shell() const { return _shell; }
    /// The set following the current shell; always none for DART.
    const std::shared_ptr<Tentacles>& tentacles() const { return _tentacles; }

    const std::vector<std::shared_ptr<PhysicsObject>>& physicsObjects() const { return _physicsObjects; }
    const std::vector<std::shared_ptr<Target>>& targets() const { return _targets; }
    const std::vector<std::shared_ptr<Block>>& stars() const { return _stars; }
    const std::vector<std::shared_ptr<Block>>& coins() const { return _coins; }
    const std::vector<std::shared_ptr<Block>>& keyFrameBlocks() const { return _keyFrameBlocks; }
    const std::vector<std::shared_ptr<FruitBlock>>& fruits() const { return _fruits; }
    const std::vector<std::shared_ptr<Cherry>>& cherries() const { return _cherries; }
    const std::vector<std::shared_ptr<DynamicLevelPiece>>& dynamicLevelPieces() const { return _dynamicLevelPieces; }
    /// Fruit collected this round; nothing fills it yet, so it is handed on empty.
    const std::vector<CollectedFruit>& collectedFruit() const { return _collectedFruit; }
    /// The fruit blocks, then the cherries.
    std::vector<std::shared_ptr<Fruit>> allFruit() const;
    int numTargetsTotal() const { return static_cast<int>(_targets.size()); }
    int numTargetsRemaining() const;

    /// The current level's replay: the state keeps none of its own.
    std::shared_ptr<Replay> replay() const;
    void setReplay(std::shared_ptr<Replay> replay);

    /// The terrain of the level's static boxes, built once per state (at every reset while a level is edited).
    const LevelGeometry* terrain() const { return _terrain.get(); }
    /// One static body per island, of its coarse triangles, with no owner and no extra flags. The arena's start
    /// runs it after the level objects' bodies.
    void buildTerrain();
    /// Whether the segment between two world points cuts through the terrain or the loose pieces.
    bool isInsideLevelGeometry(platform::Vec2 start, platform::Vec2 end) const;

    /// The level's wind option and world number, as read at the last initialisation.
    platform::Vec2 wind() const { return _level.wind; }
    int levelStyleId() const { return _level.levelStyleId; }

protected:
    void setUp() override;

private:
    void init();
    void registerLevel();
    void dropManagers();
    void makeTerrain();
    void makeDynamicGeometry();
    double roundness() const;

    ArenaLevel _level;
    std::unique_ptr<platform::physics::World> _world;
    std::unique_ptr<LevelGeometry> _terrain;
    /// The loose pieces' outlines, rebuilt at every initialisation, for `isInsideLevelGeometry` only.
    std::unique_ptr<LevelGeometry> _dynamicGeometry;
    std::shared_ptr<ContactListener> _contactListener;
    std::shared_ptr<CustomContactFilter> _contactFilter;
    std::shared_ptr<EnvironmentManager> _environmentManager;
    std::shared_ptr<ArenaBlockManager> _blockManager;

    std::shared_ptr<Cannon> _cannon;
    std::shared_ptr<Shell> _shell;
    std::shared_ptr<Tentacles> _tentacles;
    std::vector<std::shared_ptr<PhysicsObject>> _physicsObjects;
    std::vector<std::shared_ptr<Target>> _targets;
    std::vector<std::shared_ptr<Block>> _stars;
    std::vector<std::shared_ptr<Block>> _coins;
    std::vector<std::shared_ptr<Block>> _keyFrameBlocks;
    std::vector<std::shared_ptr<FruitBlock>> _fruits;
    std::vector<std::shared_ptr<Cherry>> _cherries;
    std::vector<std::shared_ptr<DynamicLevelPiece>> _dynamicLevelPieces;
    std::vector<CollectedFruit> _collectedFruit;
};
