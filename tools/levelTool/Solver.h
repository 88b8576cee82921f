#pragma once

#include "LevelDocument.h"
#include "LevelRun.h"
#include "Solutions.h"

#include <optional>
#include <ostream>

class Character;
class ShotFarm;

/// Finds presses and releases that win a level, one shot at a time.
///
/// Each shot takes the greatest number of targets it can (a shot that only clears a star from the arc counts
/// too), then the most stars, then the widest timing window: a
/// player's thumb is never frame-exact, and a line that works only on one frame is no line to teach. For each way
/// of playing a prefix of the deck (launch only, launch and the first card, ...), the timings are laid on a coarse
/// grid, the best point is refined a frame step at a time, and it and the grid's runners-up are measured exactly; the
/// winner is played on, and the next shot searched from there. DART never plays the explosion: without shrapnel, it can
/// only waste the shell.
class Solver {
public:
    /// Tries per prefix of the deck on the coarse grid.
    static constexpr int GRID_BUDGET = 1500;
    /// Points of the coarse grid, after the best, whose windows are measured exactly.
    static constexpr std::size_t RUNNERS_UP = 4;
    /// Frames to the first card, to a later card, and the longest hold. The first levels run at half speed, so a
    /// flight there takes twice the frames.
    static constexpr int FIRST_CARD_REACH = 150;
    static constexpr int NEXT_CARD_REACH = 120;
    static constexpr int LONGEST_HOLD = 45;

    Solver(const LevelDocument& document, const Character& character, const ShotFarm& farm, std::ostream& log,
           const RunSettings& settings = {});

    /// None when some shot can take no further target or star.
    std::optional<Solution> solve();

private:
    const LevelDocument& _document;
    const Character& _character;
    const ShotFarm& _farm;
    std::ostream& _log;
    RunSettings _settings;
};
