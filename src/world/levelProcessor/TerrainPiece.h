#pragma once

#include "platform/base/Geometry.h"

/// What the terrain needs of a static level piece: its centre in pixels, half-extents, rotation in radians, and
/// whether it is a round piece (a circle of radius `width`), which stays out of the islands.
struct TerrainPiece {
    platform::Vec2 pos;
    double width = 60;
    double height = 60;
    double rotation = 0;
    bool round = false;
};
