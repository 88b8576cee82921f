#pragma once

#include "platform/base/RandomSource.h"

#include <cstdint>
#include <random>

/// The two random streams of play.
///
/// `seeded` is the generator that play's rules draw from (shrapnel, critters, prime choices); the arena resets it at
/// every level start, so that a replay repeats its run. `unseeded` is this layer's own stream for what the rules do
/// not depend on for their outcome (gib forces and lives, sound variants, arm wave delays and spins); nothing outside
/// the world draws from it, so a test that reseeds both at a level start gets the same run every time.
namespace WorldRandom {

platform::SeededRandom& seeded();
platform::RandomSource& unseeded();
/// Fixes the unseeded stream; until the first call it is seeded from the system's entropy.
void reseedUnseeded(std::uint64_t seed);

} // namespace WorldRandom
