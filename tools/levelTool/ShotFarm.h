#pragma once

#include "ShotTiming.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

class LevelRun;

/// Plays many shots or runs side by side, each in a copy of this process (a fork).
///
/// The arena and the level are singletons, so two worlds cannot share one process; a fork copies the whole world
/// as it stands, and since a run repeats exactly, the copy plays the shot just as the original would. The original
/// is left untouched, ready for the next batch.
class ShotFarm {
public:
    /// At most `workers` copies run at once; 0 takes one per core.
    explicit ShotFarm(int workers = 0);

    int workers() const { return _workers; }
    /// Shots and runs played so far by all copies.
    std::size_t played() const { return _played; }
    /// One outcome per timing of the run's next shot, in order. A copy that dies plays a shot that did nothing (no
    /// press counted).
    std::vector<ShotOutcome> playAll(LevelRun& run, const std::vector<ShotTiming>& shots) const;

    /// `work(i)` for every i below `count`, each in its own copy, in order; `lost` stands for a copy that died.
    /// `Result` is plain data, handed back through a pipe.
    template <typename Result>
    std::vector<Result> map(std::size_t count, const std::function<Result(std::size_t)>& work,
                            const Result& lost) const {
        static_assert(std::is_trivially_copyable_v<Result>);
        std::vector<Result> results(count, lost);
        inCopies(
            count, sizeof(Result),
            [&](std::size_t index, std::byte* out) {
                const Result result = work(index);
                std::memcpy(out, &result, sizeof result);
            },
            [&](std::size_t index, const std::byte* in) { std::memcpy(&results[index], in, sizeof(Result)); });
        return results;
    }

private:
    /// Runs `work` in copies, at most `_workers` at once; `take` receives each report that arrives.
    void inCopies(std::size_t count, std::size_t resultSize, const std::function<void(std::size_t, std::byte*)>& work,
                  const std::function<void(std::size_t, const std::byte*)>& take) const;

    int _workers;
    mutable std::size_t _played = 0;
};
