#include "world/levels/LevelObjects.h"

#include <algorithm>

using namespace LevelObjects;

const char* LevelObjects::xmlName(PieceKind kind) {
    switch (kind) {
    case PieceKind::StaticBox: return "StaticBox";
    case PieceKind::Water: return "waterLevelPiece";
    case PieceKind::MovingBarrier: return "MovingBarrier";
    case PieceKind::TriggeredDoor: return "TriggeredDoor";
    case PieceKind::TentacleBlocker: return "TentacleBlocker";
    }
    return "";
}

platform::Vec2 LevelObjects::bodyHalfExtents(const Placement& placement, double kindWidth) {
    const double width = placement.width == KIND_SIZE ? kindWidth : placement.width;
    const double height = placement.height == KIND_SIZE ? width : placement.height;
    return {std::max(width, MIN_BODY_HALF_EXTENT), std::max(height, MIN_BODY_HALF_EXTENT)};
}
