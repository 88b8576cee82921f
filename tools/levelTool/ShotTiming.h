#pragma once

#include <cstdint>
#include <vector>

/// When the player presses and releases for one card of a shot, in frames since the shot's launch. Frames are the
/// arena's ticks, which stand still in hit-stops. A click card has its release in the frame of its press.
struct CardTiming {
    int press = 1;
    int release = 1;

    bool operator==(const CardTiming&) const = default;
};

/// One shot: the launch (frame 0), then the deck's next cards in order. A shot ends when its shell is gone and
/// its shrapnel has had time to land, or at the win.
struct ShotTiming {
    std::vector<CardTiming> cards;

    bool operator==(const ShotTiming&) const = default;
};

/// What one shot did. Plain data, so that a worker process can hand it back through a pipe.
struct ShotOutcome {
    /// Bit i: the level's target i is destroyed once the shot has ended.
    std::uint64_t destroyedTargets = 0;
    int starsLeft = 0;
    bool won = false;
    /// Every press came while the shell still flew; otherwise a shorter shot does the same.
    bool allPressesPlayed = true;
    int ticks = 0;

    /// Two timings that end alike lie in one timing window.
    bool sameEnd(const ShotOutcome& other) const {
        return destroyedTargets == other.destroyedTargets && starsLeft == other.starsLeft && won == other.won &&
               allPressesPlayed == other.allPressesPlayed;
    }
};
