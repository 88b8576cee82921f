#pragma once

#include "LevelDocument.h"

#include <string>
#include <vector>

/// What a level maker must fix before a level can be played or tuned: a document the game refuses, no cannon, no
/// targets, anything outside the arena, a cannon, target, star, coin or critter buried in a box, and terrain that
/// the player sees but cannot touch or that touches but cannot be seen, wholly or in part. Warnings are matters of
/// taste that the terrain punishes (boxes too thin to round well).
struct LintReport {
    std::vector<std::string> failures;
    std::vector<std::string> warnings;

    bool passed() const { return failures.empty(); }

    static LintReport of(const LevelDocument& document);
};
