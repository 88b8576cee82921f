#include "Solver.h"

#include "LevelRun.h"
#include "ShotFarm.h"
#include "TimingWindows.h"
#include "Variations.h"
#include "core/Character.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"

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
    /// Larger is better: targets first, then the win, then stars (a win that leaves stars below any star); -1 for a
    /// shot that a shorter one equals.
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

/// A win that leaves stars standing ends the level without them, so any shot that takes a star comes first; it
/// is still worth more than a shot that takes nothing.
constexpr int EARLY_WIN = 5;

int valueOf(const ShotOutcome& outcome, std::uint64_t destroyedBefore, int starsBefore) {
    if (!outcome.allPressesPlayed)
        return -1;
    const int targets = std::popcount(outcome.destroyedTargets & ~destroyedBefore);
    const int stars = starsBefore - outcome.starsLeft;
    if (outcome.won && outcome.starsLeft > 0)
        return EARLY_WIN + stars;
    return targets * 1000 + (outcome.won ? 100 : 0) + stars * 10;
}

/// Evenly spread values over an axis, `count` of them, or every frame when the axis is that short.
std::vector<int> spread(Axis axis, int count) {
    const int span = axis.high - axis.low;
    std::vector<int> values;
    if (count <= 1 || span + 1 <= count) {
        for (int v = axis.low; v <= axis.high; ++v)
            values.push_back(v);
        return values;
    }
    values.reserve(static_cast<std::size_t>(count));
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

/// What every try of one shot shares: the run at the shot's launch, and what was gone before it.
struct ShotSearch {
    LevelRun& run;
    const ShotFarm& farm;
    std::uint64_t destroyedBefore;
    int starsBefore;
    /// The frames a press or release may stray in a player's hand.
    int reach;
};

/// The grid's step along an axis; 1 for an axis of one value.
int stepOf(const std::vector<int>& axisValues) {
    return axisValues.size() > 1 ? axisValues[1] - axisValues[0] : 1;
}

/// Plays every point of the grid and sorts them, best first.
std::vector<Tried> playGrid(const ShotSearch& search, const std::vector<std::vector<int>>& values,
                            const std::vector<bool>& holds) {
    std::vector<Tried> tried;
    std::vector<ShotTiming> shots;
    for (Params& params : gridOf(values)) {
        shots.push_back(timingOf(params, holds));
        tried.push_back({std::move(params), shots.back(), {}, -1, 0});
    }
    const auto outcomes = search.farm.playAll(search.run, shots);
    for (std::size_t i = 0; i < tried.size(); ++i) {
        tried[i].outcome = outcomes[i];
        tried[i].value = valueOf(outcomes[i], search.destroyedBefore, search.starsBefore);
    }
    estimateWindows(tried, values);
    std::sort(tried.begin(), tried.end(), better);
    return tried;
}

/// Five points round `centre` on each axis, at half the grid's step.
std::vector<std::vector<int>> refinedRound(const Params& centre, const std::vector<std::vector<int>>& values,
                                           const std::vector<Axis>& axes) {
    std::vector<std::vector<int>> finer;
    for (std::size_t axis = 0; axis < values.size(); ++axis) {
        const int step = std::max(1, stepOf(values[axis]) / 2);
        std::vector<int> around;
        for (int k = -2; k <= 2; ++k) {
            const int v = centre[axis] + k * step;
            if (v >= axes[axis].low && v <= axes[axis].high)
                around.push_back(v);
        }
        finer.push_back(std::move(around));
    }
    return finer;
}

/// The best timing of the deck's first `cards` cards, and the coarse grid's runners-up, join the finalists.
void searchPrefix(const ShotSearch& search, std::size_t cards, std::vector<Tried>& finalists) {
    std::vector<bool> holds;
    std::vector<Axis> axes;
    for (std::size_t card = 0; card < cards; ++card) {
        holds.push_back(search.run.isHoldCard(card));
        axes.push_back({1, card == 0 ? Solver::FIRST_CARD_REACH : Solver::NEXT_CARD_REACH});
        if (holds.back())
            axes.push_back({1, Solver::LONGEST_HOLD});
    }
    const int perAxis =
        axes.empty() ? 1 : std::max(2, static_cast<int>(std::floor(std::pow(Solver::GRID_BUDGET, 1.0 / axes.size()))));
    std::vector<std::vector<int>> values;
    values.reserve(axes.size());
    for (const Axis& axis : axes)
        values.push_back(spread(axis, perAxis));

    // Coarse, then ever finer grids round the best point, down to single frames.
    std::optional<Tried> best;
    for (int round = 0; round < 8; ++round) {
        const std::vector<Tried> tried = playGrid(search, values, holds);
        if (tried.empty() || tried.front().value <= 0)
            break;
        // The coarse grid's runners-up may lie in wider windows than the point that the refining follows.
        for (std::size_t i = 1; round == 0 && i < tried.size() && i <= Solver::RUNNERS_UP; ++i)
            if (tried[i].value > 0)
                finalists.push_back(tried[i]);
        if (!best || better(tried.front(), *best))
            best = tried.front();
        const bool singleFrames =
            std::all_of(values.begin(), values.end(), [](const std::vector<int>& axis) { return stepOf(axis) == 1; });
        if (singleFrames)
            break;
        values = refinedRound(best->params, values, axes);
    }
    if (best)
        finalists.push_back(*best);
}

/// A finalist as the player would meet it: centred in its windows, and whether chance leaves it alone.
struct Judged {
    Tried tried;
    int narrowest = 0;
    int margin = 0;
    bool chanceProof = false;

    /// Within reach first, then safe from chance, then the widest margin up to the reach, then the widest window.
    bool betterThan(const Judged& other, int reach) const {
        const bool held = chanceProof && margin >= reach, otherHeld = other.chanceProof && other.margin >= reach;
        if (held != otherHeld)
            return held;
        if (chanceProof != other.chanceProof)
            return chanceProof;
        if (std::min(margin, reach) != std::min(other.margin, reach))
            return std::min(margin, reach) > std::min(other.margin, reach);
        return narrowest > other.narrowest;
    }
};

/// Whether the shot ends alike with either random stream reseeded at its launch and without gibs, one at a time.
bool chanceProof(const ShotSearch& search, const ShotTiming& shot) {
    constexpr int SEEDS = 4;
    const auto outcomes = search.farm.map<ShotOutcome>(
        2 * SEEDS + 2,
        [&](std::size_t index) {
            const auto k = static_cast<std::uint32_t>(index);
            if (index == 2 * SEEDS + 1)
                WorldServices::i().fullParticles = [] { return false; };
            else if (index > SEEDS)
                WorldRandom::reseedUnseeded(2000 + k);
            else if (index > 0)
                WorldRandom::seeded().reseed(2000 + k);
            return search.run.play(shot);
        },
        ShotOutcome{});
    return std::all_of(outcomes.begin(), outcomes.end(),
                       [&](const ShotOutcome& outcome) { return outcome.sameEnd(outcomes.front()); });
}

Judged judge(const ShotSearch& search, const Tried& finalist) {
    std::vector<bool> holds;
    for (std::size_t card = 0; card < finalist.shot.cards.size(); ++card)
        holds.push_back(search.run.isHoldCard(card));
    Judged judged{finalist};
    auto windows = TimingWindows::measureEach(search.run, finalist.shot, search.farm);
    // A shot at the edge of its window is a frame from failing: the middle of it ends alike and stands wider.
    const ShotTiming centred = TimingWindows::centred(finalist.shot, windows, holds);
    if (const auto outcome = search.farm.playAll(search.run, {centred}).front();
        centred != finalist.shot && outcome.sameEnd(finalist.outcome)) {
        judged.tried.shot = centred;
        judged.tried.outcome = outcome;
        windows = TimingWindows::measureEach(search.run, centred, search.farm);
    }
    judged.narrowest = judged.margin = 2 * TimingWindows::PROBE + 1;
    for (const TimingWindows::Window& window : windows) {
        judged.narrowest = std::min(judged.narrowest, window.width());
        judged.margin = std::min(judged.margin, window.margin());
    }
    judged.chanceProof = chanceProof(search, judged.tried.shot);
    return judged;
}

/// The finalist a player is likeliest to repeat, of those that do best. When none of them is within reach, a shot
/// that takes less but holds comes first: the next shot takes the rest. `leastValue` is the least a shot must take.
Judged steadiestOf(const ShotSearch& search, std::vector<Tried> finalists, int leastValue) {
    constexpr int VALUES_TRIED = 3;
    std::sort(finalists.begin(), finalists.end(), better);
    std::optional<Judged> best;
    std::vector<ShotTiming> measured;
    int valuesTried = 0;
    for (auto group = finalists.begin(); group != finalists.end() && valuesTried < VALUES_TRIED;) {
        const int value = group->value;
        const auto end = std::find_if(group, finalists.end(), [&](const Tried& t) { return t.value != value; });
        if (value < leastValue)
            break;
        ++valuesTried;
        std::optional<Judged> chosen;
        for (auto finalist = group; finalist != end; ++finalist) {
            if (std::find(measured.begin(), measured.end(), finalist->shot) != measured.end())
                continue;
            measured.push_back(finalist->shot);
            Judged judged = judge(search, *finalist);
            if (!chosen || judged.betterThan(*chosen, search.reach))
                chosen = std::move(judged);
        }
        group = end;
        if (!chosen)
            continue;
        if (chosen->chanceProof && chosen->margin >= search.reach)
            return *chosen;
        if (!best)
            best = std::move(chosen);
    }
    return *best;
}

} // namespace

Solver::Solver(const LevelDocument& document, const Character& character, const ShotFarm& farm, std::ostream& log,
               const RunSettings& settings)
    : _document(document), _character(character), _farm(farm), _log(log), _settings(settings) {}

std::optional<Solution> Solver::solve() {
    LevelRun run(_document, _character, _settings);
    Solution solution{&_character, {}, 2 * TimingWindows::PROBE + 1, {}};
    const bool dart = &_character == &Character::DART;
    const std::size_t usable = dart && run.cardCount() > 0 ? run.cardCount() - 1 : run.cardCount();
    const int shotLimit = run.targetCount() + run.starsLeft() + 2;

    std::uint64_t destroyed = 0;
    while (!run.won() && static_cast<int>(solution.shots.size()) < shotLimit) {
        const std::size_t number = solution.shots.size() + 1;
        const ShotSearch search{run, _farm, destroyed, run.starsLeft(), Variations::reachOf(_document)};
        std::vector<Tried> finalists;
        for (std::size_t cards = 0; cards <= usable; ++cards)
            searchPrefix(search, cards, finalists);
        if (finalists.empty()) {
            _log << "  shot " << number << ": no timing takes another target or star\n";
            return std::nullopt;
        }
        // DART completes a level only with a target every shot.
        const Judged judged = steadiestOf(search, std::move(finalists), dart ? 1000 : 1);
        const Tried& chosen = judged.tried;
        const int window = judged.narrowest;
        const ShotOutcome outcome = run.play(chosen.shot);
        // A copy plays exactly as this process would; if not, the proof will not play back, and this says why.
        if (!outcome.sameEnd(chosen.outcome) || outcome.ticks != chosen.outcome.ticks)
            _log << "  shot " << number << " played here ends unlike its copy: ticks " << outcome.ticks << " vs "
                 << chosen.outcome.ticks << "\n";
        _log << "  shot " << number << ": " << chosen.shot.cards.size() << " cards, "
             << std::popcount(outcome.destroyedTargets & ~destroyed) << " targets, window " << window << ", margin "
             << judged.margin << (judged.chanceProof ? "" : ", spoilt by chance") << ", " << outcome.ticks
             << " ticks\n";
        destroyed = outcome.destroyedTargets;
        solution.shots.push_back(chosen.shot);
        solution.narrowestWindow = std::min(solution.narrowestWindow, window);
    }
    if (!run.won())
        return std::nullopt;
    solution.finish = run.finishState();
    return solution;
}
