/*
 * Takes particles from a small pool until it is empty, checking that each is lent once and that a
 * returned one can be lent again, and confirms the default size.
 */
#include "platform/scene/particles/ParticlePool.h"

#include <gtest/gtest.h>

#include <set>

using platform::particles::Particle;
using platform::particles::ParticlePool;

TEST(ParticlePool, LendsEachParticleOnceAndNeverGrows) {
    ParticlePool pool(3);
    std::set<Particle*> lent;
    for (int i = 0; i < 3; ++i)
        lent.insert(pool.take());
    EXPECT_EQ(lent.size(), 3u);
    EXPECT_FALSE(lent.contains(nullptr));
    EXPECT_EQ(pool.take(), nullptr) << "an empty pool lends nothing";
    EXPECT_EQ(pool.size(), 3u);

    // With the pool empty, the returned particle is the only candidate for the next loan.
    Particle* back = *lent.begin();
    pool.give(back);
    EXPECT_EQ(pool.available(), 1u);
    EXPECT_EQ(pool.take(), back) << "a returned particle is lent again";
}

TEST(ParticlePool, HoldsTheGamesBudgetByDefault) {
    ParticlePool pool;
    EXPECT_EQ(pool.size(), 10000u);
    EXPECT_EQ(pool.available(), 10000u);
}
