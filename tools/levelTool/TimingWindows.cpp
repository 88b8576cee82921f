/*
 * Shifts single presses and releases of a shot, has the shifted copies played, and reads from
 * their outcomes how far each one may stray. An edge is known by its index in the list that
 * `edgesOf` builds, so the measuring, moving and centring must all be given the same `holds`.
 * `measureEach` gathers its probes into one batch for the farm, while `centred` plays nothing and
 * relies on windows measured before.
 */
#include "TimingWindows.h"

#include "LevelRun.h"
#include "ShotFarm.h"

#include <algorithm>

namespace {

struct EdgeRef {
    std::size_t card;
    bool release;
};

// Cards past the end of `holds` count as clicks. Two cards with `holds` {false, true} give three
// edges: press 0, press 1, release 1.
std::vector<EdgeRef> edgesOf(const ShotTiming& shot, const std::vector<bool>& holds) {
    std::vector<EdgeRef> edges;
    for (std::size_t card = 0; card < shot.cards.size(); ++card) {
        edges.push_back({card, false});
        if (card < holds.size() && holds[card])
            edges.push_back({card, true});
    }
    return edges;
}

/// Where a probe `delta` frames off the shot sits in its edge's row of slots.
std::size_t probeSlot(int delta) {
    const int fromEarliest = delta + TimingWindows::PROBE;
    return static_cast<std::size_t>(fromEarliest);
}

// `last` starts at 0, so the first press comes at frame 1 or later. A release may share its
// press's frame, but the next press must come strictly after it: 5-5 then 6-8 passes, 5-5 then 5-8
// does not.
bool inOrder(const ShotTiming& shot) {
    int last = 0;
    for (const CardTiming& card : shot.cards) {
        if (card.press <= last || card.release < card.press)
            return false;
        last = card.release;
    }
    return true;
}

} // namespace

bool TimingWindows::moved(const ShotTiming& shot, std::size_t edge, int delta, const std::vector<bool>& holds,
                          ShotTiming& out) {
    const auto edges = edgesOf(shot, holds);
    if (edge >= edges.size())
        return false;
    // `out` is filled before the order is checked, so after a refused move it holds the disordered
    // shot; use it only on true.
    out = shot;
    CardTiming& card = out.cards[edges[edge].card];
    const bool hold = edges[edge].card < holds.size() && holds[edges[edge].card];
    if (edges[edge].release)
        card.release += delta;
    else {
        card.press += delta;
        if (!hold)
            card.release += delta;
    }
    return inOrder(out);
}

std::vector<int> TimingWindows::measure(LevelRun& run, const ShotTiming& shot, const ShotFarm& farm) {
    std::vector<int> widths;
    for (const Window& window : measureEach(run, shot, farm))
        widths.push_back(window.width());
    return widths;
}

ShotTiming TimingWindows::centred(const ShotTiming& shot, const std::vector<Window>& windows,
                                  const std::vector<bool>& holds) {
    ShotTiming result = shot;
    for (std::size_t edge = 0; edge < windows.size(); ++edge) {
        // Edges move one at a time: the later ones keep their frames, so a later edge's window still holds.
        ShotTiming moved;
        // Half the difference, rounded towards zero: 2 earlier and 7 later gives a shift of 2. A
        // refused shift shrinks by a frame until one fits, and at 0 the edge stays put.
        for (int shift = (windows[edge].later - windows[edge].earlier) / 2; shift != 0; shift -= shift > 0 ? 1 : -1)
            if (TimingWindows::moved(result, edge, shift, holds, moved)) {
                result = moved;
                break;
            }
    }
    return result;
}

std::vector<TimingWindows::Window> TimingWindows::measureEach(LevelRun& run, const ShotTiming& shot,
                                                              const ShotFarm& farm) {
    std::vector<bool> holds;
    for (std::size_t card = 0; card < shot.cards.size(); ++card)
        holds.push_back(run.isHoldCard(card));
    const std::size_t edgeCount = edgesOf(shot, holds).size();

    // The shot itself first, then every probe; a probe that breaks the order stands for a different end.
    std::vector<ShotTiming> batch{shot};
    // A slot left at -1 was never played: delta 0, or a move that breaks the order.
    std::vector<std::vector<int>> slots(edgeCount, std::vector<int>(2 * PROBE + 1, -1));
    for (std::size_t edge = 0; edge < edgeCount; ++edge)
        for (int delta = -PROBE; delta <= PROBE; ++delta) {
            ShotTiming probe;
            if (delta != 0 && moved(shot, edge, delta, holds, probe)) {
                // The batch size before the push is the index the probe is about to get.
                slots[edge][probeSlot(delta)] = static_cast<int>(batch.size());
                batch.push_back(probe);
            }
        }
    const auto outcomes = farm.playAll(run, batch);

    std::vector<Window> windows;
    for (std::size_t edge = 0; edge < edgeCount; ++edge) {
        auto alike = [&](int delta) {
            const int slot = slots[edge][probeSlot(delta)];
            return slot >= 0 && outcomes[static_cast<std::size_t>(slot)].sameEnd(outcomes[0]);
        };
        Window window;
        // Counting stops at the first frame that ends differently, so with +1, +2 and +4 alike but
        // not +3, `later` is 2.
        while (window.later < PROBE && alike(window.later + 1))
            ++window.later;
        while (window.earlier < PROBE && alike(-window.earlier - 1))
            ++window.earlier;
        windows.push_back(window);
    }
    return windows;
}
