/*
 * Holds the seeded generator to exact numbers, so that a run can be repeated from its seed, and
 * checks the unseeded one by its statistics. SeededRandom multiplies its state by 48271 modulo
 * 2^31 - 1, and next() turns that state into a double.
 */
#include "platform/base/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using platform::SeededRandom;
using platform::UnseededRandom;

TEST(SeededRandom, DrawsTheLehmerSequence) {
    SeededRandom random;
    // From seed 1 the first state is the multiplier itself. Changing the recurrence would change
    // every run that depends on a seed.
    for (std::uint32_t expected : {48271u, 182605794u, 1291394886u, 1914720637u, 2078669041u})
        EXPECT_EQ(random.nextInteger(), expected);
    // The generator's published check value: the 10000th state from seed 1.
    random.reset();
    std::uint32_t state = 0;
    for (int i = 0; i < 10000; ++i)
        state = random.nextInteger();
    EXPECT_EQ(state, 399268537u);

    SeededRandom seeded(12345);
    for (double expected : {0.2774901197082271, 0.7255846762336647, 0.6979126433822445})
        EXPECT_EQ(seeded.next(), expected);
}

TEST(SeededRandom, ResetAndReseedRepeatTheRun) {
    SeededRandom random(99);
    std::vector<double> first(50);
    std::generate(first.begin(), first.end(), [&] { return random.next(); });
    random.reset();
    for (double value : first)
        EXPECT_EQ(random.next(), value);

    // 0 would stick, and seeds wrap at the modulus, so these all start where seed 1 does.
    for (std::uint32_t seed : {0u, SeededRandom::kModulus, SeededRandom::kModulus + 1}) {
        SeededRandom same(seed);
        EXPECT_EQ(same.nextInteger(), 48271u) << seed;
    }
}

TEST(SeededRandom, CoversZeroButNeverOne) {
    constexpr std::uint32_t kInverseOfMultiplier = 1899818559; // the state whose next state is 1
    SeededRandom random(kInverseOfMultiplier);
    // State 1 is the lowest there is and maps to exactly 0.
    EXPECT_EQ(random.next(), 0.0);
    // Negating a state modulo the modulus negates its successor, so the state before 1 gives the
    // one before -1, the highest state.
    random.reseed(SeededRandom::kModulus - kInverseOfMultiplier); // the state before 2^31 - 2
    const double highest = random.next();
    EXPECT_LT(highest, 1.0);
    EXPECT_GT(highest, 0.9999999995);
}

TEST(UnseededRandom, IsUniformInUnitIntervalAndDiffersPerInstance) {
    UnseededRandom one;
    UnseededRandom two;
    double sum = 0;
    int same = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const double a = one.next();
        ASSERT_GE(a, 0.0);
        ASSERT_LT(a, 1.0);
        sum += a;
        // The second source is drawn on each pass, so equal positions are compared.
        same += a == two.next();
    }
    // The mean of 20000 uniform draws strays by about 0.002, so 0.02 leaves ample room for chance.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
    EXPECT_LT(same, 5);
}
