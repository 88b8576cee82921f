#pragma once

#include "world/blocks/levelBlocks/LevelPiece.h"
#include "world/levels/LevelObjects.h"

#include <memory>
#include <span>
#include <vector>

/// Turns the level file's piece records into the pieces of play: every piece read from a file is a box with editor
/// mode off, and barriers and doors take the record's target point.
namespace LevelPieceFactory {

std::shared_ptr<LevelPiece> build(const LevelObjects::Piece& piece, bool editorMode = false);
/// In the records' order.
std::vector<std::shared_ptr<LevelBlock>> buildAll(std::span<const LevelObjects::Piece> pieces);

} // namespace LevelPieceFactory
