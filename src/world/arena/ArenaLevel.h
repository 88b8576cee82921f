#pragma once

#include "core/Character.h"
#include "platform/base/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

class Cannon;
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
/// number and the level's objects, each list in the level's order. The level layer fills it; a state built with
/// nothing plugged in gets an empty FIREBALL level with a cannon at (200, 200).
struct ArenaLevel {
    const Character* character = &Character::FIREBALL;
    platform::Vec2 wind{};
    int levelStyleId = 1;
    std::shared_ptr<Cannon> cannon;
    std::vector<std::shared_ptr<Target>> targets;
    std::vector<ArenaDecal> decals;
    std::vector<std::shared_ptr<LevelBlock>> levelPieces;

    /// Where the arena reads the current level from; replaced by the level layer and by tests.
    static std::function<ArenaLevel()>& source();
    static ArenaLevel current();
};
