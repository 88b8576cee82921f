#pragma once

#include <cstdint>
#include <optional>

namespace platform::physics {

/// Box2D's own filter: a shared non-zero group decides alone (positive touch, negative never); otherwise each
/// fixture's category must be in the other's mask.
struct Filter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;
    std::int16_t group = 0;
};

/// The two extra flags that level objects give their fixtures. Terrain and the ball's ground sensor carry none.
///
/// They are read after the standard filter, and only to keep the tentacle arms apart from the rest:
/// - a fixture with only the second flag is an arm segment on a moving body and a blocker (a tentacle blocker or the
///   inner box of a static piece) on a static body;
/// - blockers touch only arm segments, so the shell flies through them;
/// - arm segments touch only terrain, water (a sensor with neither flag) and fixtures whose second flag is true.
/// Everything else follows the standard filter. Doors, barriers and water carry neither flag, so "both share a flag"
/// would leave the shell flying through doors.
struct FixtureFlags {
    bool first = true;
    bool second = false;
};

/// What the rule needs to know of one fixture of a pair.
struct CollisionTraits {
    std::optional<FixtureFlags> flags{};
    bool onStaticBody = false;
    bool sensor = false;
};

/// Whether the extra flags let two fixtures touch, for a pair that the standard filter already lets through.
bool extraFlagsAllow(const CollisionTraits& a, const CollisionTraits& b);

bool standardFilterAllows(const Filter& a, const Filter& b);

} // namespace platform::physics
