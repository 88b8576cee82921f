#pragma once

#include "LevelDocument.h"
#include "Solutions.h"
#include "platform/base/Geometry.h"

#include <string>
#include <vector>

class ShotFarm;

/// A solution played from the level's start in a fresh arena, as the game would play it.
struct Playback {
    std::string finish;
    /// The narrowest timing window of any press or release; none measured without a farm.
    int narrowestWindow = 0;
    /// Why the solution no longer proves the level; empty when it does.
    std::vector<std::string> problems;
    /// The shell's path per shot, in world pixels.
    std::vector<std::vector<platform::Vec2>> paths;

    bool passed() const { return problems.empty(); }

    /// With a farm, each shot's windows are measured too.
    static Playback of(const LevelDocument& document, const Solution& solution, const ShotFarm* farm);
};
