/*
 * Turns a level's description into the objects the arena plays with and remembers the result for
 * the last level asked for. A caller normally asks for the current level, which comes from the
 * replaceable source if one is set and otherwise from the cached conversion. Results are returned
 * by value, but the copies share the same cannon, targets, decals and pieces.
 */
#include "world/arena/ArenaLevel.h"

#include "world/blocks/decals/DecalFactory.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/blocks/levelBlocks/LevelPieceFactory.h"
#include "world/blocks/levelBlocks/targets/TargetFactory.h"
#include "world/levels/Level.h"

namespace {

// The weak pointer does not keep the level alive, and once the level is gone it locks to null, so
// a new level is never mistaken for the old one.
struct Made {
    std::weak_ptr<Level> level;
    ArenaLevel arena;
};

Made& lastMade() {
    static Made made;
    return made;
}

ArenaLevel make(const Level& level) {
    ArenaLevel arena;
    arena.character = level.character ? level.character : &Character::FIREBALL;
    arena.wind = level.levelOptions.wind();
    arena.levelStyleId = level.levelStyleId;
    arena.cannon = platform::create<Cannon>(level.cannon.pos, level.cannon.rotation);
    for (const auto& target : level.targets)
        if (target.character)
            arena.targets.push_back(
                TargetFactory::makeTarget(target.pos, target.rotation, *target.character, level.levelStyleId));
    for (const auto& piece : level.levelPieces) {
        // A static box is listed twice over: as terrain here and, if the builder returns a block,
        // as a level piece below.
        if (piece.kind == LevelObjects::PieceKind::StaticBox) {
            const auto& p = piece.placement;
            arena.terrain.push_back({p.pos, p.width, p.height, p.rotation, false});
        }
        const auto& build = ArenaLevel::pieceBuilder();
        if (auto block = build ? build(piece) : LevelPieceFactory::build(piece))
            arena.levelPieces.push_back(std::move(block));
    }
    const auto& build = ArenaLevel::decalBuilder();
    for (const auto& decal : level.decals)
        if (auto made = build ? build(decal) : DecalFactory::buildDecal(decal))
            arena.decals.push_back(std::move(*made));
    return arena;
}

} // namespace

std::function<ArenaLevel()>& ArenaLevel::source() {
    static std::function<ArenaLevel()> source;
    return source;
}

// Read only while a level is being made, so a builder set later does not alter the level already
// cached.
std::function<std::shared_ptr<LevelBlock>(const LevelObjects::Piece&)>& ArenaLevel::pieceBuilder() {
    static std::function<std::shared_ptr<LevelBlock>(const LevelObjects::Piece&)> builder;
    return builder;
}

std::function<std::optional<ArenaDecal>(const LevelObjects::Decal&)>& ArenaLevel::decalBuilder() {
    static std::function<std::optional<ArenaDecal>(const LevelObjects::Decal&)> builder;
    return builder;
}

ArenaLevel ArenaLevel::fromLevel(const std::shared_ptr<Level>& level) {
    auto& made = lastMade();
    if (!level)
        return {};
    if (made.level.lock() != level) {
        made.arena = make(*level);
        made.level = level;
    }
    return made.arena;
}

ArenaLevel ArenaLevel::current() {
    ArenaLevel level = source() ? source()() : fromLevel(Level::i());
    // Covers a missing level too, whose view comes back without a cannon.
    if (!level.cannon)
        level.cannon = platform::create<Cannon>(platform::Vec2{200, 200}, 0.0);
    return level;
}
