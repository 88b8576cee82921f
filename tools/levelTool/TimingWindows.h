#pragma once

#include "ShotTiming.h"

#include <vector>

class LevelRun;
class ShotFarm;

/// How far each press and release of a shot may move, a frame at a time, before the shot ends differently: the
/// window of an edge counts the frames on which the shot still ends alike, its own included. A click moves its
/// press and release together. A window is probed only `PROBE` frames each way, so it reads at most 2 * PROBE + 1.
namespace TimingWindows {

inline constexpr int PROBE = 12;

/// One window per timed edge, in the shot's order, measured from the run's state at the shot's launch.
std::vector<int> measure(LevelRun& run, const ShotTiming& shot, const ShotFarm& farm);

/// The shot with one edge moved by `delta` frames, or none when that breaks the order of the edges.
/// Edges count as in `measure`: per card its press, then, for a hold card, its release.
bool moved(const ShotTiming& shot, std::size_t edge, int delta, const std::vector<bool>& holds, ShotTiming& out);

} // namespace TimingWindows
