#pragma once

// Small sums and reads that several abilities share.

#include "platform/base/Geometry.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Tentacles.h"

namespace abilitySupport {

using platform::Vec2;

inline double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// The zero vector stays zero.
inline Vec2 unit(Vec2 v) {
    const double length = v.length();
    return length > 0 ? v / length : Vec2{};
}

inline double timeDilation() {
    return ArenaState::i().timeDilation;
}

/// Does nothing for DART, who has none.
template <class Change>
void withTentacles(Change change) {
    if (const auto& tentacles = ArenaState::i().tentacles())
        change(*tentacles);
}

} // namespace abilitySupport
