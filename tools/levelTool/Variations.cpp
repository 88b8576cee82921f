/*
 * Builds slightly altered playings of a solution and reports those that miss the expected finish.
 * `failing` learns from a short-lived run which cards are holds, lets `of` build the list, and has
 * the farm call `play` for each index. Verdicts are matched to variations by that index alone, so
 * the list must not change in between.
 */
#include "Variations.h"

#include "ShotFarm.h"
#include "TimingWindows.h"
#include "core/cookies/GameCookie.h"

#include <algorithm>

namespace {

/// A variation's verdict, handed back from its copy: the finish state it reached.
struct Verdict {
    // The text sits inside the struct, since a std::string may point to memory that only its own
    // process can read. It holds 15 characters and the terminator; a finish name must fit in that
    // to compare equal in `failing`.
    char finish[16] = "lost";
};

Verdict play(const LevelDocument& document, const Solution& solution, const Variation& variation) {
    LevelRun run(document, *solution.character, variation.settings);
    for (const ShotTiming& shot : variation.shots) {
        // A variation may win before its last shot, and the remaining shots are then left out.
        if (run.won())
            break;
        run.play(shot);
    }
    Verdict verdict;
    const std::string finish = run.finishState();
    // `copy` writes no terminator, so the next line adds it: at index 4 for a four-letter finish,
    // at 15 at the latest.
    finish.copy(verdict.finish, sizeof verdict.finish - 1);
    verdict.finish[std::min(finish.size(), sizeof verdict.finish - 1)] = '\0';
    return verdict;
}

// `to_string` brings its own minus sign, so only the plus is added: 1 becomes "+1", -1 stays "-1".
std::string signedFrames(int delta) {
    return (delta > 0 ? "+" : "") + std::to_string(delta);
}

} // namespace

int Variations::reachOf(const LevelDocument& document) {
    return document.fileName.starts_with("w1") ? 2 : 1;
}

// One shot with a single click card and a reach of 1 gives at most 2 moves, 16 seeds and 1 without
// gibs, 19 in all.
std::vector<Variation> Variations::of(const Solution& solution, const std::vector<bool>& holds, int reach) {
    std::vector<Variation> variations;
    for (std::size_t shot = 0; shot < solution.shots.size(); ++shot) {
        // The edges in the order that the timing windows count them: per card its press, then a hold's release.
        std::size_t edge = 0;
        for (std::size_t card = 0; card < solution.shots[shot].cards.size(); ++card) {
            const bool hold = card < holds.size() && holds[card];
            for (const bool release : {false, true}) {
                if (release && !hold)
                    continue;
                for (int delta = -reach; delta <= reach; ++delta) {
                    ShotTiming moved;
                    if (delta == 0 || !TimingWindows::moved(solution.shots[shot], edge, delta, holds, moved))
                        continue;
                    Variation variation{"shot " + std::to_string(shot + 1) + " card " + std::to_string(card + 1) +
                                            (release ? " release " : " press ") + signedFrames(delta),
                                        {},
                                        solution.shots};
                    variation.shots[shot] = moved;
                    variations.push_back(std::move(variation));
                }
                // Counts the edge even when each of its moves was refused, but not the skipped
                // release of a click; otherwise later indices would move the wrong edge.
                ++edge;
            }
        }
    }
    for (int k = 1; k <= SEEDS; ++k) {
        // Away from the usual seed, which the proof was found with.
        const auto seed = static_cast<std::uint32_t>(1000 + k);
        Variation seeded{"seed " + std::to_string(k), {}, solution.shots};
        // Each variation changes one stream's seed and leaves the other at its default, so a
        // failure points to a single stream.
        seeded.settings.seededSeed = seed;
        variations.push_back(std::move(seeded));
        Variation unseeded{"unseeded seed " + std::to_string(k), {}, solution.shots};
        unseeded.settings.unseededSeed = seed;
        variations.push_back(std::move(unseeded));
    }
    Variation noGibs{"gibs off", {}, solution.shots};
    noGibs.settings.gibs = false;
    variations.push_back(std::move(noGibs));
    return variations;
}

std::vector<Variation> Variations::failing(const LevelDocument& document, const Solution& solution,
                                           const ShotFarm& farm) {
    std::vector<bool> holds;
    {
        // The enclosing braces destroy this run before the farm starts playing.
        const LevelRun run(document, *solution.character);
        for (std::size_t card = 0; card < run.cardCount(); ++card)
            holds.push_back(run.isHoldCard(card));
    }
    const std::vector<Variation> all = of(solution, holds, reachOf(document));
    const auto verdicts = farm.map<Verdict>(
        all.size(), [&](std::size_t index) { return play(document, solution, all[index]); }, Verdict{});
    // A named finish must be met exactly, so even a different win fails. Without a name, whatever
    // is neither unwon nor the default verdict's "lost" passes.
    auto passed = [&](const Verdict& verdict) {
        const std::string finish = verdict.finish;
        return solution.finish.empty() ? finish != GameCookie::UNWON && finish != Verdict{}.finish
                                       : finish == solution.finish;
    };
    std::vector<Variation> failed;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!passed(verdicts[i])) {
            failed.push_back(all[i]);
            // The finish is added to the copy in `failed`, giving for example "gibs off (lost)".
            failed.back().what += std::string(" (") + verdicts[i].finish + ")";
        }
    return failed;
}
