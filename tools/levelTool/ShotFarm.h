#pragma once

#include "ShotTiming.h"

#include <vector>

class LevelRun;

/// Plays many timings of the next shot side by side, each in a copy of this process made at the shot's launch.
///
/// The arena and the level are singletons, so two worlds cannot share one process; a fork copies the whole world
/// as it stands, and since a run repeats exactly, the copy plays the shot just as the original would. The original
/// is left untouched, ready for the next batch.
class ShotFarm {
public:
    /// At most `workers` copies run at once; 0 takes one per core.
    explicit ShotFarm(int workers = 0);

    int workers() const { return _workers; }
    /// Shots played so far by all copies.
    std::size_t played() const { return _played; }
    /// One outcome per timing, in order. A copy that dies plays a shot that did nothing (no press counted).
    std::vector<ShotOutcome> playAll(LevelRun& run, const std::vector<ShotTiming>& shots) const;

private:
    int _workers;
    mutable std::size_t _played = 0;
};
