#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// A source of uniform reals in [0, 1). The game has two: the seeded one that play draws from, which every level
/// start resets so that a replay repeats its run exactly, and an unseeded one for what changes nothing in the
/// simulation (sound variants, gib spin, text variants). Both are handed in, so tests can choose either.
class RandomSource {
public:
    RandomSource() = default;
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;
    virtual ~RandomSource() = default;

    virtual double next() = 0;
};

/// The seeded generator of play: the Lehmer generator x' = 48271 x mod (2^31 - 1). All of it is exact 64-bit
/// integer arithmetic and one division of two exactly representable doubles, so every platform, compiler and
/// optimisation level draws the same sequence. The period is 2^31 - 2, far more than a level draws.
class SeededRandom final : public RandomSource {
public:
    static constexpr std::uint32_t kModulus = 2147483647;
    static constexpr std::uint32_t kMultiplier = 48271;
    static constexpr std::uint32_t kDefaultSeed = 1;

    /// Seeds are taken modulo 2^31 - 1; the one state the generator cannot leave, 0, becomes 1.
    explicit SeededRandom(std::uint32_t seed = kDefaultSeed);

    /// Back to the seed of construction (or of the last `reseed`).
    void reset();
    void reseed(std::uint32_t seed);

    /// (state - 1) / (2^31 - 2) after one step: from 0 up to, but never, 1.
    double next() override;
    /// The raw state after one step, 1 to 2^31 - 2.
    std::uint32_t nextInteger();

private:
    std::uint32_t _seed;
    std::uint32_t _state;
};

/// The unseeded source: a 64-bit Mersenne twister seeded once from the operating system's entropy, giving 53
/// random bits a draw.
class UnseededRandom final : public RandomSource {
public:
    UnseededRandom();
    double next() override;

private:
    std::mt19937_64 _engine;
};

} // namespace platform
