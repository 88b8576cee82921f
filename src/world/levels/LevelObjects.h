#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

class Character;
class LevelStyle;

/// The objects of a level as its document places them, before the arena turns them into bodies and skins.
///
/// Positions are world pixels (y downward), sizes half-extents, rotations radians. The reader has already checked
/// every number: all are finite, sizes lie in [0, MAX_HALF_EXTENT] and positions within MAX_COORDINATE, so what
/// is built from them never hands the physics engine a value it refuses.
namespace LevelObjects {

/// Beyond this a document is taken as corrupt: no level is a hundred thousand pixels across, and larger numbers
/// only ever came from broken files.
inline constexpr double MAX_COORDINATE = 100000;
/// The terrain keeps a box's smaller half-extent in four decimal places.
inline constexpr double MAX_HALF_EXTENT = 9999;

/// A decal's width or height that means "the kind's own".
inline constexpr double KIND_SIZE = -1;
/// The physics engine refuses a box without size; a piece drawn as nothing still gets a body this big.
inline constexpr double MIN_BODY_HALF_EXTENT = 0.5;

/// Kinds of level piece, in the order in which the reader lists them.
enum class PieceKind { StaticBox, Water, MovingBarrier, TriggeredDoor, TentacleBlocker };

/// The element name of a kind in level documents.
const char* xmlName(PieceKind kind);

struct Placement {
    platform::Vec2 pos;
    double width = 0;
    double height = 0;
    double rotation = 0;
};

struct Piece {
    PieceKind kind = PieceKind::StaticBox;
    Placement placement;
    /// The barrier's travel target or the door's trigger point; the other kinds have none.
    std::optional<platform::Vec2> target;
    /// Every piece read from a document has id 1.
    int id = 1;
};

/// One target per character: a document target without a character gives one for each.
struct Target {
    platform::Vec2 pos;
    double rotation = 0;
    const Character* character = nullptr;
};

/// A decal of a kind in the graphics configuration. A width of -1 takes the kind's default width; a height of -1
/// is kept for the decal's own sizing. No character means the decal belongs to every character.
struct Decal {
    std::string name;
    Placement placement;
    const Character* forCharacter = nullptr;
};

/// A cherry as a list of cherries places it; the arena's `Cherry` is made from it.
struct Cherry {
    platform::Vec2 pos;
    int32_t id = 0;
    const LevelStyle* levelStyle = nullptr;
};

/// One card of the deck between the launch and the final explosion: the ability's type number and its angle.
struct Ability {
    int32_t type = 0;
    double angle = 0;
};

/// The half-extents a body of this placement gets: -1 takes the kind's width (a height of -1 follows the width),
/// and nothing is smaller than `MIN_BODY_HALF_EXTENT`.
platform::Vec2 bodyHalfExtents(const Placement& placement, double kindWidth = 0);

} // namespace LevelObjects
