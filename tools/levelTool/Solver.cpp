#include "Solver.h"

#include "LevelRun.h"
#include "ShotFarm.h"
#include "TimingWindows.h"
#include "core/Character.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace {

/// One way of timing a prefix of the deck: per card the frames since the last edge before its press, and for a
/// hold card the frames it is held.
using Params = std::vector<int>;

struct Axis {
    int low;
    int high;
};

struct Tried {
    Params params;
    ShotTiming shot;
    ShotOutcome outcome;
    /// Larger is better: targets first, then the win, then stars; -1 for a shot that a shorter one equals.
    int value = -1;
    /// The narrowest run of grid points around it that end alike, in frames.
    int window = 0;
};

ShotTiming timingOf(const Params& params, const std::vector<bool>& holds) {
    ShotTiming shot;
    int frame = 0;
    std::size_t at = 0;
    for (const bool hold : holds) {
        const int press = frame + params[at++];
        const int release = hold ? press + params[at++] : press;
        shot.cards.push_back({press, release});
        frame = release;
    }
    return shot;
}

int valueOf(const ShotOutcome& outcome, std::uint64_t destroyedBefore, int starsBefore) {
    if (!outcome.allPressesPlayed)
        return -1;
    const int targets = std::popcount(outcome.destroyedTargets & ~destroyedBefore);
    return targets * 1000 + (outcome.won ? 100 : 0) + (starsBefore - outcome.starsLeft);
}

/// Evenly spread values over an axis, `count` of them, or every frame when the axis is that short.
std::vector<int> spread(Axis axis, int count) {
    const int span = axis.high - axis.low;
    if (count <= 1 || span + 1 <= count) {
        std::vector<int> all;
        for (int v = axis.low; v <= axis.high; ++v)
            all.push_back(v);
        return all;
    }
    std::vector<int> values;
    for (int k = 0; k < count; ++k)
        values.push_back(axis.low + static_cast<int>(std::lround(static_cast<double>(span) * k / (count - 1))));
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

/// Every combination of the axes' values.
std::vector<Params> gridOf(const std::vector<std::vector<int>>& values) {
    std::vector<Params> grid{{}};
    for (const auto& axis : values) {
        std::vector<Params> longer;
        for (const Params& start : grid)
            for (const int v : axis) {
                Params p = start;
                p.push_back(v);
                longer.push_back(std::move(p));
            }
        grid = std::move(longer);
    }
    return grid;
}

/// The narrowest, over the axes, of the run of grid neighbours that end like each point, in frames.
void estimateWindows(std::vector<Tried>& tried, const std::vector<std::vector<int>>& values) {
    std::map<Params, std::size_t> at;
    for (std::size_t i = 0; i < tried.size(); ++i)
        at.emplace(tried[i].params, i);
    for (Tried& point : tried) {
        int narrowest = 1000;
        for (std::size_t axis = 0; axis < values.size(); ++axis) {
            const auto& axisValues = values[axis];
            const auto here = std::find(axisValues.begin(), axisValues.end(), point.params[axis]) - axisValues.begin();
            auto alikeAt = [&](std::ptrdiff_t index) {
                if (index < 0 || index >= static_cast<std::ptrdiff_t>(axisValues.size()))
                    return false;
                Params p = point.params;
                p[axis] = axisValues[static_cast<std::size_t>(index)];
                const auto found = at.find(p);
                return found != at.end() && tried[found->second].outcome.sameEnd(point.outcome);
            };
            std::ptrdiff_t low = here, high = here;
            while (alikeAt(low - 1))
                --low;
            while (alikeAt(high + 1))
                ++high;
            const int step = axisValues.size() > 1 ? axisValues[1] - axisValues[0] : 1;
            narrowest = std::min(narrowest, static_cast<int>(high - low + 1) * std::max(1, step));
        }
        point.window = values.empty() ? 2 * TimingWindows::PROBE + 1 : narrowest;
    }
}

bool better(const Tried& a, const Tried& b) {
    return a.value != b.value ? a.value > b.value : a.window > b.window;
}

} // namespace

Solver::Solver(const LevelDocument& document, const Character& character, const ShotFarm& farm, std::ostream& log)
    : _document(document), _character(character), _farm(farm), _log(log) {}

std::optional<Solution> Solver::solve() {
    LevelRun run(_document, _character);
    Solution solution{&_character, {}, 2 * TimingWindows::PROBE + 1, {}};
    const bool dart = &_character == &Character::DART;
    const std::size_t usable = dart && run.cardCount() > 0 ? run.cardCount() - 1 : run.cardCount();
    const int shotLimit = run.targetCount() + run.starsLeft() + 2;

    std::uint64_t destroyed = 0;
    while (!run.won() && static_cast<int>(solution.shots.size()) < shotLimit) {
        const int starsBefore = run.starsLeft();
        std::vector<Tried> finalists;
        for (std::size_t cards = 0; cards <= usable; ++cards) {
            std::vector<bool> holds;
            std::vector<Axis> axes;
            for (std::size_t card = 0; card < cards; ++card) {
                holds.push_back(run.isHoldCard(card));
                axes.push_back({1, card == 0 ? FIRST_CARD_REACH : NEXT_CARD_REACH});
                if (holds.back())
                    axes.push_back({1, LONGEST_HOLD});
            }
            const int perAxis =
                axes.empty() ? 1 : std::max(2, static_cast<int>(std::floor(std::pow(GRID_BUDGET, 1.0 / axes.size()))));
            std::vector<std::vector<int>> values;
            for (const Axis& axis : axes)
                values.push_back(spread(axis, perAxis));

            // Coarse, then ever finer grids round the best point, down to single frames.
            std::optional<Tried> best;
            for (int round = 0; round < 8; ++round) {
                std::vector<Tried> tried;
                std::vector<ShotTiming> shots;
                for (Params& params : gridOf(values)) {
                    shots.push_back(timingOf(params, holds));
                    tried.push_back({std::move(params), shots.back(), {}, -1, 0});
                }
                const auto outcomes = _farm.playAll(run, shots);
                for (std::size_t i = 0; i < tried.size(); ++i) {
                    tried[i].outcome = outcomes[i];
                    tried[i].value = valueOf(outcomes[i], destroyed, starsBefore);
                }
                estimateWindows(tried, values);
                std::sort(tried.begin(), tried.end(), better);
                if (tried.empty() || tried.front().value <= 0)
                    break;
                const Tried& top = tried.front();
                // The coarse grid's runners-up may lie in wider windows than the point that the refining follows.
                for (std::size_t i = 1; round == 0 && i < tried.size() && i <= Solver::RUNNERS_UP; ++i)
                    if (tried[i].value > 0)
                        finalists.push_back(tried[i]);
                if (!best || better(top, *best))
                    best = top;
                int widest = 1;
                for (const auto& axisValues : values)
                    if (axisValues.size() > 1)
                        widest = std::max(widest, axisValues[1] - axisValues[0]);
                if (widest == 1)
                    break;
                // Five points a step apart round the best, at half the step.
                for (std::size_t axis = 0; axis < values.size(); ++axis) {
                    const int step = values[axis].size() > 1 ? std::max(1, (values[axis][1] - values[axis][0]) / 2) : 1;
                    std::vector<int> around;
                    for (int k = -2; k <= 2; ++k) {
                        const int v = best->params[axis] + k * step;
                        if (v >= axes[axis].low && v <= axes[axis].high)
                            around.push_back(v);
                    }
                    values[axis] = around;
                }
            }
            if (best)
                finalists.push_back(*best);
        }
        if (finalists.empty()) {
            _log << "  shot " << solution.shots.size() + 1 << ": no timing takes another target or star\n";
            return std::nullopt;
        }
        // The exact windows decide between the timings that do equally well.
        std::sort(finalists.begin(), finalists.end(), better);
        const int topValue = finalists.front().value;
        std::optional<Tried> chosen;
        int chosenWindow = 0;
        std::vector<ShotTiming> measured;
        for (const Tried& finalist : finalists) {
            if (finalist.value != topValue ||
                std::find(measured.begin(), measured.end(), finalist.shot) != measured.end())
                continue;
            measured.push_back(finalist.shot);
            const auto windows = TimingWindows::measure(run, finalist.shot, _farm);
            const int narrowest =
                windows.empty() ? 2 * TimingWindows::PROBE + 1 : *std::min_element(windows.begin(), windows.end());
            if (!chosen || narrowest > chosenWindow) {
                chosen = finalist;
                chosenWindow = narrowest;
            }
        }
        const ShotOutcome outcome = run.play(chosen->shot);
        if (!outcome.sameEnd(chosen->outcome) || outcome.ticks != chosen->outcome.ticks)
            _log << "  shot " << solution.shots.size() + 1 << " played here ends unlike its copy: ticks "
                 << outcome.ticks << " vs " << chosen->outcome.ticks << "\n";
        _log << "  shot " << solution.shots.size() + 1 << ": " << chosen->shot.cards.size() << " cards, "
             << std::popcount(outcome.destroyedTargets & ~destroyed) << " targets, window " << chosenWindow << ", "
             << outcome.ticks << " ticks\n";
        destroyed = outcome.destroyedTargets;
        solution.shots.push_back(chosen->shot);
        solution.narrowestWindow = std::min(solution.narrowestWindow, chosenWindow);
    }
    if (!run.won())
        return std::nullopt;
    solution.finish = run.finishState();
    return solution;
}
