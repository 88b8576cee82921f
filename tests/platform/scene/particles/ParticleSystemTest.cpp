/*
 * Drives particle systems through simulated time and checks births, movement, completion and their
 * dealings with the shared pool. Nothing is drawn, so the systems get no texture. Random draws are
 * replaced by fixed ones and most steps are powers of two, which lets counts and ages be compared
 * exactly. Starting a system opens its emission, each step then ages the living and adds the
 * births due, and "complete" follows once emission is over and no particle is left.
 */
#include "platform/scene/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::create;
using platform::Event;
using platform::particles::EmitterConfig;
using platform::particles::EmitterType;
using platform::particles::ParticlePool;
using platform::particles::ParticleSystem;

namespace {

/// A draw of 0.5 moves no setting by its variance, so every particle follows the file's plain values.
double neutral() {
    return 0.5;
}

/// Eight particles over a life of one second: a birth every eighth of a second, exact in binary.
EmitterConfig steadyConfig() {
    EmitterConfig c;
    c.maxParticles = 8;
    c.particleLifespan = 1;
    c.startParticleSize = c.finishParticleSize = 4;
    return c;
}

// A test passes its own pool when it checks what is lent or shares it between systems. Otherwise
// each system gets a private one, large enough never to hold back a birth.
std::shared_ptr<ParticleSystem> makeSystem(const EmitterConfig& config, std::shared_ptr<ParticlePool> pool = nullptr,
                                           platform::particles::RandomSource random = neutral) {
    if (!pool)
        pool = std::make_shared<ParticlePool>(100);
    return create<ParticleSystem>(config, nullptr, std::move(pool), std::move(random));
}

void advance(ParticleSystem& system, double seconds, int frames) {
    for (int i = 0; i < frames; ++i)
        system.advanceTime(seconds);
}

/// Counts the "complete" events of a system.
std::shared_ptr<int> countCompletes(ParticleSystem& system) {
    // The listener shares ownership of the counter, so it stays valid however long the system
    // keeps the listener.
    auto count = std::make_shared<int>(0);
    system.addEventListener("complete", [count](Event&) { ++*count; });
    return count;
}

} // namespace

TEST(ParticleSystem, EmitsMaxParticlesPerLifespanAndGivesTheDeadBack) {
    auto pool = std::make_shared<ParticlePool>(100);
    auto system = makeSystem(steadyConfig(), pool);
    system->start();

    // Births fall on every eighth of a second from 0, so each quarter adds two. After a second
    // eight have been born and the first has died, leaving 7. From then on births and deaths
    // balance.
    const struct {
        int frames;
        std::size_t living;
    } checkpoints[] = {{1, 2}, {1, 4}, {1, 6}, {1, 7}, {8, 7}}; // the first, born at 0, dies at 1 s
    int elapsed = 0;
    for (const auto& [frames, living] : checkpoints) {
        advance(*system, 0.25, frames);
        elapsed += frames;
        EXPECT_EQ(system->numParticles(), living) << "after " << elapsed << " quarter seconds";
        // Whatever isn't living must be back in the pool, so a particle lost or returned twice
        // would show here.
        EXPECT_EQ(pool->available(), 100 - living);
        for (const auto* p : system->particles())
            EXPECT_LT(p->age, p->lifetime);
    }
}

TEST(ParticleSystem, StepsGravityRadialAndVarianceDraws) {
    EmitterConfig falling = steadyConfig();
    // One particle over four seconds means the next birth is due only at 4 s, so a single particle
    // can be followed throughout.
    falling.maxParticles = 1;
    falling.particleLifespan = 4;
    falling.gravity = {0, 100};
    falling.speed = 40;
    falling.angle = 0;
    auto system = makeSystem(falling);
    system->setEmitterPosition({10, 20});
    system->start();
    system->advanceTime(0.25); // born and aged a quarter second: v = (40, 25), moved by v / 4
    system->advanceTime(0.25); // v = (40, 50)
    ASSERT_EQ(system->numParticles(), 1u);
    const auto* p = system->particles()[0];
    EXPECT_DOUBLE_EQ(p->velocity.y, 50);
    EXPECT_DOUBLE_EQ(p->position.x, 10 + 40 * 0.5);
    // Velocity is updated before position, giving 20 + 6.25 + 12.5 = 38.75. Moving first would
    // give only 26.25.
    EXPECT_DOUBLE_EQ(p->position.y, 20 + 25 * 0.25 + 50 * 0.25);

    // A radial particle sits on a circle round the emitter, shrinking from the maximum to the minimum radius.
    EmitterConfig radial = falling;
    // The copied gravity and speed stay set, but a radial particle's place comes from radius and
    // angle alone.
    radial.emitterType = EmitterType::Radial;
    radial.maxRadius = 100;
    radial.minRadius = 20;
    radial.rotatePerSecond = 90;
    radial.angle = 0;
    auto circling = makeSystem(radial);
    circling->start();
    circling->advanceTime(2); // half its life: radius 60, turned by 180 degrees
    // The circle follows the emitter's present position, not that of the birth. The radius shrinks
    // by 80 over 4 s, or 20 a second, so after 3 s it is 40.
    circling->setEmitterPosition({500, 0});
    circling->advanceTime(1); // radius 40, 270 degrees, round the moved emitter
    ASSERT_EQ(circling->numParticles(), 1u);
    const auto* q = circling->particles()[0];
    EXPECT_NEAR(q->position.x, 500, 1e-9);
    EXPECT_NEAR(q->position.y, -40, 1e-9);

    // Draws of 0 and just below 1 move the lifetime to the ends of its variance.
    EmitterConfig varied = steadyConfig();
    varied.particleLifespanVariance = 0.5;
    for (const double draw : {0.0, 0.999}) {
        auto system2 = makeSystem(varied, nullptr, [draw] { return draw; });
        system2->start();
        // Shorter than the gap between births even for the shortest lifetime, 0.5 / 8 = 0.0625 s,
        // so there is exactly one particle to look at.
        system2->advanceTime(0.01);
        ASSERT_EQ(system2->numParticles(), 1u);
        // A draw of 0 gives a lifetime of 0.5 and one of 0.999 gives 1.499.
        EXPECT_NEAR(system2->particles()[0]->lifetime, 1 + 0.5 * (draw * 2 - 1), 1e-12) << draw;
    }
}

TEST(ParticleSystem, ATimedEmissionCompletesOnceAfterItsLastParticle) {
    EmitterConfig config = steadyConfig();
    config.duration = 0.25;
    auto system = makeSystem(config);
    auto completes = countCompletes(*system);

    system->start(ParticleSystem::configuredDuration);
    // The births at 0 and 0.125 s fit into the quarter second; the one due at 0.25 s is already
    // too late.
    advance(*system, 0.125, 2);
    EXPECT_FALSE(system->isEmitting()) << "the file's quarter second is over";
    const auto born = system->numParticles();
    EXPECT_EQ(born, 2u);
    // Now at 0.875 s, just before the first particle reaches its full second.
    advance(*system, 0.125, 5);
    EXPECT_EQ(system->numParticles(), born) << "no births after the emission";
    EXPECT_EQ(*completes, 0) << "particles still live";
    // The two die at 1 and 1.125 s, so the second of these steps empties the system and completes
    // the run.
    advance(*system, 0.125, 2);
    EXPECT_EQ(system->numParticles(), 0u);
    EXPECT_EQ(*completes, 1);
    advance(*system, 0.125, 4);
    EXPECT_EQ(*completes, 1) << "once per run";

    // An explicit length replaces the configured one. Its only particle is born at 0 and dies at 1
    // s, within the 1.25 s advanced here.
    system->start(0.125);
    advance(*system, 0.125, 10);
    EXPECT_EQ(*completes, 2) << "a new run completes again";
}

TEST(ParticleSystem, StoppingEndsEmissionAndClearingCompletesAtOnce) {
    auto pool = std::make_shared<ParticlePool>(100);
    auto endless = makeSystem(steadyConfig(), pool);
    auto completes = countCompletes(*endless);
    endless->start(ParticleSystem::endless);
    // Ten seconds are many lifespans, long enough for the system to settle at its steady count of
    // 7.
    advance(*endless, 0.25, 40);
    EXPECT_EQ(*completes, 0) << "an endless emission never ends by itself";

    endless->stop();
    const auto living = endless->numParticles();
    endless->advanceTime(0.25);
    // The ages run from 0.125 to 0.875 s. A quarter second later the two oldest stand at 1 and
    // 1.125 s and are gone, and no births replace them.
    EXPECT_EQ(endless->numParticles(), living - 2) << "stopped without clearing, the living play out";
    EXPECT_EQ(*completes, 0);

    endless->stop(true);
    EXPECT_EQ(endless->numParticles(), 0u);
    EXPECT_EQ(pool->available(), 100u);
    // Clearing completes the run at once, even though emission had already been stopped before.
    EXPECT_EQ(*completes, 1);
    endless->stop(true);
    EXPECT_EQ(*completes, 1) << "a second clearing stop is harmless";
}

TEST(ParticleSystem, ACompleteListenerMayDropTheLastReference) {
    EmitterConfig config = steadyConfig();
    config.duration = 0.125;
    auto system = makeSystem(config);
    std::weak_ptr<ParticleSystem> watch = system;
    // The shared pointer becomes null inside the listener, so the steps go through a plain one.
    // The loop tests the weak pointer before each step and never touches a destroyed system.
    auto* raw = system.get();
    // Captures the test's own pointer by reference. A copy would make the system keep itself alive
    // through its listener, and it could never expire.
    system->addEventListener("complete", [&system](Event&) { system.reset(); });
    system->start(ParticleSystem::configuredDuration);
    for (int i = 0; i < 20 && !watch.expired(); ++i)
        raw->advanceTime(0.125);
    EXPECT_TRUE(watch.expired());
}

TEST(ParticleSystem, BirthsAreSkippedWhileThePoolIsEmptyOrTheSystemFull) {
    auto pool = std::make_shared<ParticlePool>(5);
    auto first = makeSystem(steadyConfig(), pool);
    auto second = makeSystem(steadyConfig(), pool);
    first->start();
    second->start();
    // Births are due at 0 to 0.625 s, and none of the particles dies within the three quarters, so
    // the pool is drained and stays so.
    advance(*first, 0.25, 3); // six due, five lent
    EXPECT_EQ(first->numParticles(), 5u);
    advance(*second, 0.25, 2);
    EXPECT_EQ(second->numParticles(), 0u) << "the pool is empty";
    EXPECT_EQ(second->spawnParticle(), nullptr);

    first->stop(true);
    // The five particles returned would allow more than two births, but those skipped while the
    // pool was empty aren't made up for.
    second->advanceTime(0.25);
    EXPECT_EQ(second->numParticles(), 2u) << "births resume when particles come back";

    EmitterConfig small = steadyConfig();
    small.maxParticles = 3;
    auto capped = makeSystem(small);
    capped->start();
    // Births a third of a second apart and steps of 0.1 s aren't exact in binary, so the count is
    // only held to its upper limit.
    advance(*capped, 0.1, 30);
    EXPECT_EQ(capped->capacity(), 3u);
    EXPECT_LE(capped->numParticles(), 3u);
    EXPECT_EQ(capped->spawnParticle() == nullptr, capped->numParticles() == 3u);
}

TEST(ParticleSystem, APausedSchedulerFreezesIt) {
    auto system = makeSystem(steadyConfig());
    platform::Scheduler scheduler;
    scheduler.add(system);
    system->start();
    // From here only the scheduler moves the system, so what is seen is what reaches it through
    // the scheduler.
    scheduler.advanceTime(0.25);
    ASSERT_EQ(system->numParticles(), 2u);
    const double age = system->particles()[0]->age;

    scheduler.setPaused(true);
    scheduler.advanceTime(0.5);
    EXPECT_EQ(system->numParticles(), 2u);
    EXPECT_EQ(system->particles()[0]->age, age);

    scheduler.setPaused(false);
    // Paused time is dropped, not saved up: the half second adds neither births nor age, and this
    // step brings just its own two births.
    scheduler.advanceTime(0.25);
    EXPECT_EQ(system->numParticles(), 4u);
    EXPECT_EQ(system->particles()[0]->age, age + 0.25);
}

namespace {

/// Slows every particle at each step and paints the vertices afterwards, as the game's own effects do.
class SlowedSystem : public ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;
    // Painting has to follow the base step, which writes the vertices anew and would overwrite
    // anything painted earlier.
    void advanceTime(double seconds) override {
        ParticleSystem::advanceTime(seconds);
        for (auto& vertex : vertices())
            vertex.g = 0.25f;
    }

protected:
    // The base step moves the particle at its present velocity first, so the halving takes effect
    // from the next step. It applies per call, whatever the length of the step.
    void advanceParticle(platform::particles::Particle& particle, double seconds) override {
        ParticleSystem::advanceParticle(particle, seconds);
        particle.velocity = particle.velocity * 0.5;
    }
};

} // namespace

TEST(ParticleSystem, SubclassStepsShapeNewbornsAndTheLiving) {
    EmitterConfig config = steadyConfig();
    config.speed = 64;
    auto system = create<SlowedSystem>(config, nullptr, std::make_shared<ParticlePool>(10), neutral);
    system->start();
    system->advanceTime(0.125); // one birth, stepped at once by the subclass
    ASSERT_EQ(system->numParticles(), 1u);
    EXPECT_DOUBLE_EQ(system->particles()[0]->velocity.x, 32);
    // The older particle goes from 64 to 32 to 16. A second one is born in this step, and four
    // vertices each make the 8 expected below.
    system->advanceTime(0.125);
    EXPECT_DOUBLE_EQ(system->particles()[0]->velocity.x, 16);
    ASSERT_EQ(system->vertices().size(), 8u);
    for (const auto& vertex : system->vertices())
        EXPECT_EQ(vertex.g, 0.25f);
}
