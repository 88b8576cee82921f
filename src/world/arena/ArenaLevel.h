#pragma once

#include "core/Character.h"
#include "platform/base/Geometry.h"
#include "world/levelProcessor/TerrainPiece.h"
#include "world/levels/LevelObjects.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Cannon;
class Level;
class Target;
class LevelBlock;

/// A decal of the level with the character it is meant for (none for both), as the arena chooses by it.
struct ArenaDecal {
    std::shared_ptr<LevelBlock> decal;
    const Character* forCharacter = nullptr;
    /// A large coin: only FIREBALL rounds have stars.
    bool isStar = false;
};

/// What the arena takes from the current level at every initialisation: the character, the wind option, the world
/// number, the level's objects and the static boxes that make its terrain, each list in the level's order.
///
/// By default it is made from the current `Level`: the cannon and the targets here, the pieces and decals by their
/// factories, or by the builders set in their place. The objects are made once per level
/// and handed out again at every reset, since a destroyed target stays destroyed through a reset.
struct ArenaLevel {
    const Character* character = &Character::FIREBALL;
    platform::Vec2 wind{};
    int levelStyleId = 1;
    std::shared_ptr<Cannon> cannon;
    std::vector<std::shared_ptr<Target>> targets;
    std::vector<ArenaDecal> decals;
    std::vector<std::shared_ptr<LevelBlock>> levelPieces;
    std::vector<TerrainPiece> terrain;

    /// Where the arena reads the current level from when it is not the current `Level`; tests set it.
    static std::function<ArenaLevel()>& source();
    static std::function<std::shared_ptr<LevelBlock>(const LevelObjects::Piece&)>& pieceBuilder();
    static std::function<std::optional<ArenaDecal>(const LevelObjects::Decal&)>& decalBuilder();

    static ArenaLevel current();
    /// The arena's view of a level, made on the first call for that level and the same objects after.
    static ArenaLevel fromLevel(const std::shared_ptr<Level>& level);
};
