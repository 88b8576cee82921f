#pragma once

#include "ShotTiming.h"

#include <algorithm>
#include <vector>

class LevelRun;
class ShotFarm;

/// How far each press and release of a shot may move, a frame at a time, before the shot ends differently: the
/// window of an edge counts the frames on which the shot still ends alike, its own included. A click moves its
/// press and release together. A window is probed only `PROBE` frames each way, so it reads at most 2 * PROBE + 1.
namespace TimingWindows {

inline constexpr int PROBE = 12;

/// The window of one edge: how many frames it may come earlier and later with the shot still ending alike.
struct Window {
    int earlier = 0;
    int later = 0;

    int width() const { return earlier + later + 1; }
    /// The frames it may stray either way.
    int margin() const { return std::min(earlier, later); }
};

/// One window per timed edge, in the shot's order, measured from the run's state at the shot's launch.
std::vector<Window> measureEach(LevelRun& run, const ShotTiming& shot, const ShotFarm& farm);
/// The windows' widths.
std::vector<int> measure(LevelRun& run, const ShotTiming& shot, const ShotFarm& farm);

/// The shot with every edge moved to the middle of its window, as far as the order of the edges allows.
ShotTiming centred(const ShotTiming& shot, const std::vector<Window>& windows, const std::vector<bool>& holds);

/// The shot with one edge moved by `delta` frames, or none when that breaks the order of the edges.
/// Edges count as in `measure`: per card its press, then, for a hold card, its release.
bool moved(const ShotTiming& shot, std::size_t edge, int delta, const std::vector<bool>& holds, ShotTiming& out);

} // namespace TimingWindows
