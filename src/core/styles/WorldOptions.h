#pragma once

#include "platform/base/Geometry.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

/// The per-world part of the graphics configuration: the background used without parallax, the island
/// texture set, how round the island outlines are, and the drifting clouds. Absent attributes read as the
/// empty text or 0; a world without a `clouds` element has no cloud layer.
class WorldOptions {
public:
    struct Cloud {
        std::string texture;
        double numClouds = 0;
        double angularVelMin = 0, angularVelMax = 0;
        double sizeMin = 0, sizeMax = 0;
        platform::Vec2 velMin, velMax;
    };

    explicit WorldOptions(const pugi::xml_node& world);

    std::string bgNoParalaxTexture;
    std::string islandType;
    double roundness = 0;
    std::optional<Cloud> cloud;
};
