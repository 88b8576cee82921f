/*
 * Maps each level record to the class for its kind and hands over placement, id and, where the
 * kind travels or triggers, the target point. The list builder runs every record through the
 * single builder and leaves out those that yield nothing.
 */
#include "world/blocks/levelBlocks/LevelPieceFactory.h"

#include "world/blocks/levelBlocks/MovingBarrier.h"
#include "world/blocks/levelBlocks/TriggeredDoor.h"
#include "world/blocks/levelBlocks/WaterLevelPiece.h"

using LevelObjects::PieceKind;

std::shared_ptr<LevelPiece> LevelPieceFactory::build(const LevelObjects::Piece& piece, bool editorMode) {
    // The binding goes by member order, so these names must follow the order in which the
    // placement declares its fields.
    const auto& [pos, width, height, rotation] = piece.placement;
    switch (piece.kind) {
    case PieceKind::StaticBox:
        return platform::create<StaticLevelPiece>(pos, width, height, rotation, false, editorMode, piece.id);
    case PieceKind::Water:
        return platform::create<WaterLevelPiece>(pos, width, height, rotation, false, editorMode, piece.id);
    case PieceKind::MovingBarrier:
        return platform::create<MovingBarrier>(pos, width, height, rotation, false, editorMode, piece.id, piece.target);
    case PieceKind::TriggeredDoor:
        return platform::create<TriggeredDoor>(pos, width, height, rotation, false, editorMode, piece.id, piece.target);
    // This constructor has no roundness parameter, so the editor flag comes straight after the
    // rotation.
    case PieceKind::TentacleBlocker:
        return platform::create<TentacleBlocker>(pos, width, height, rotation, editorMode, piece.id);
    }
    // Reached only when the kind holds a value outside the cases above.
    return nullptr;
}

// A record that builds to null is skipped, so the result can be shorter than the input and indices
// need not match.
std::vector<std::shared_ptr<LevelBlock>> LevelPieceFactory::buildAll(std::span<const LevelObjects::Piece> pieces) {
    std::vector<std::shared_ptr<LevelBlock>> built;
    built.reserve(pieces.size());
    for (const auto& piece : pieces)
        if (auto levelPiece = build(piece))
            built.push_back(std::move(levelPiece));
    return built;
}
