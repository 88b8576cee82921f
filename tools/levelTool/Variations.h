#pragma once

#include "LevelDocument.h"
#include "LevelRun.h"
#include "Solutions.h"

#include <string>
#include <vector>

class ShotFarm;

/// A proof played a little differently, as a player's thumb and the level's chance would play it: one press or one
/// release a frame or two early or late, other seeds of either random stream, or no gibs. One thing varies at a time.
struct Variation {
    /// What varied, as the check reports it: "shot 2 card 1 release -1", "seed 3", "unseeded seed 3", "gibs off".
    std::string what;
    RunSettings settings;
    std::vector<ShotTiming> shots;
};

namespace Variations {

/// Seeds tried for each random stream.
inline constexpr int SEEDS = 8;

/// How many frames a press or release may stray: two in the first world, where players are new, else one.
int reachOf(const LevelDocument& document);

/// Every variation of `solution`; `holds` tells, per card after the launch, whether its release counts. Moves that
/// would put a press before the previous release are no input a single button can give, and are left out.
std::vector<Variation> of(const Solution& solution, const std::vector<bool>& holds, int reach);

/// The variations under which `solution` no longer wins with its finish (any win, when it names none), each with
/// the finish it reached after its `what`, and each played from the level's start in a
/// copy of this process. No run of the level may be alive here.
std::vector<Variation> failing(const LevelDocument& document, const Solution& solution, const ShotFarm& farm);

} // namespace Variations
