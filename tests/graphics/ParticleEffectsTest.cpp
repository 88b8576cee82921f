/*
 * Exercises particle systems from parsing an emitter document to the removal of a finished system,
 * with time advanced by hand. SetUp gives the ParticleManager singleton a private scheduler, the
 * same small document for each emitter and one loaded picture for its effects. Tests of single
 * particles build a system directly and step it; the others call the manager's effects and count
 * its running systems. Options are global and some are read while a document is parsed, so a test
 * sets them first.
 */
#include "EffectsFixture.h"
#include "graphics/TextureList.h"
#include "graphics/particles/ParticleManager.h"
#include "graphics/particles/SparkParticleSystem.h"
#include "platform/scene/Scheduler.h"
#include "world/blocks/PhysicsObject.h"

#include <cmath>
#include <numbers>

using graphics_testing::EffectsTest;
using platform::Vec2;

namespace {

/// An emitter document of our format with the given extra elements.
std::shared_ptr<pugi::xml_document> emitterDocument(const std::string& extras = "", double maxParticles = 100) {
    // The document is returned whole because pugixml elements are only handles into it. A caller
    // that keeps a system built from an element keeps this pointer as well.
    auto document = std::make_shared<pugi::xml_document>();
    // The expectations rest on these values: a life of one second and a size that goes from 20 to
    // 10, which on the 10 pixel picture is a scale from 2 to 1.
    const std::string text = "<particleEmitterConfig><particleLifeSpan value=\"1\"/><startParticleSize value=\"20\"/>"
                             "<finishParticleSize value=\"10\"/><angle value=\"90\"/><speed value=\"10\"/>"
                             "<maxParticles value=\"" +
                             std::to_string(maxParticles) + "\"/><duration value=\"-1\"/>" + extras +
                             "</particleEmitterConfig>";
    document->load_string(text.c_str());
    return document;
}

class ParticleEffectsTest : public EffectsTest {
protected:
    std::shared_ptr<platform::Texture> picture = solidTexture(10, 10, 0xffffffff);
    std::shared_ptr<platform::Scheduler> clock = std::make_shared<platform::Scheduler>();

    void SetUp() override {
        EffectsTest::SetUp();
        auto& manager = ParticleManager::i();
        // Without this the manager's systems would not move when frames advances the clock.
        manager.scheduler = clock;
        for (const auto& name : ParticleManager::emitterFiles())
            manager.emitter(name)->xml = emitterDocument();
        // Every particle picture of the catalogue, loaded.
        auto& list = TextureList::i();
        // Each handle is replaced by a wrapper of its own, so a test can take the texture from one
        // effect and leave the others playable, though all share one picture.
        for (auto* handle : {&list.thrustParticle, &list.killTargetParticle, &list.killTargetParticle2,
                             &list.tentacleParticle, &list.activatePowerParticle, &list.bouncerHitParticle,
                             &list.getStarParticle, &list.doorFuseParticle, &list.fireCannonParticle}) {
            *handle = std::make_shared<TextureWrapper>("particle.png");
            (*handle)->texture = picture;
        }
    }
    std::size_t running() const { return ParticleManager::i().runningSystems().size(); }
    // Steps at 30 frames a second, so 30 calls use up the one second that a particle lives.
    void frames(int count) {
        for (int n = 0; n < count; ++n)
            clock->advanceTime(1.0 / 30);
    }
};

} // namespace

TEST_F(ParticleEffectsTest, FewerParticlesKeepAFifthOfTheFileAndAtLeastFour) {
    // Fractions are cut off, not rounded: a fifth of 29.65 is 5.93 and gives 5. The minimum of
    // four applies last, so 10 gives 4 rather than 2, and a file that asks for 3 gets 4, more than
    // with full particles.
    const struct {
        double inFile;
        int full, reduced;
    } cases[] = {{100, 100, 20}, {29.65, 29, 5}, {10, 10, 4}, {3, 3, 4}};
    for (const auto& [inFile, full, reduced] : cases) {
        for (bool fullParticles : {true, false}) {
            setOption(GraphicsCookie::FULL_PARTICLES, fullParticles);
            // The option takes effect during parsing, so it has to be set before this call; a
            // configuration already parsed keeps its number. The temporary document lives until
            // the end of the statement, long enough for the parse.
            const auto config = ImprovedParticleSystem::parseConfig(emitterDocument("", inFile)->document_element());
            EXPECT_EQ(config.maxParticles, fullParticles ? full : reduced) << inFile;
        }
    }
}

TEST_F(ParticleEffectsTest, ParticlesGrowOverTheScaleUpTimeThenRunStraightToTheFinishSize) {
    // With a growing time of 0.5, age 0.25 is halfway up to 20, so size 10 and scale 1. At 0.75
    // the fall has used 0.25 of its 0.5 seconds, so size 15 and scale 1.5. When growing fills the
    // whole life, the fall lasts no time and a plain division would be 0 / 0.
    const struct {
        const char* extras;
        double age, scale;
    } cases[] = {
        {"", 0.5, 1.5},                              // no growing phase: the straight rule from birth
        {"<scaleUpTime value=\"0.5\"/>", 0.25, 1},   // halfway up to the start size of 20
        {"<scaleUpTime value=\"0.5\"/>", 0.75, 1.5}, // halfway from 20 down to 10
        {"<scaleUpTime value=\"1\"/>", 1.0, 2},      // nothing left after growing: finite, at the start size
        {"<scaleUpTime value=\"bad\"/>", 0.5, 1.5},  // not a number counts as 0
    };
    for (const auto& [extras, age, scale] : cases) {
        auto document = emitterDocument(extras);
        auto system = platform::create<ImprovedParticleSystem>(document->document_element(), picture, nullptr, nullptr);
        auto* particle = system->addParticle();
        ASSERT_NE(particle, nullptr);
        // The step is 0.1 shorter than the age checked, because a particle from addParticle
        // already counts as 0.1 seconds old.
        system->advanceTime(age - 0.1);
        EXPECT_TRUE(std::isfinite(particle->scale)) << extras;
        EXPECT_NEAR(particle->scale, scale, 1e-9) << extras << " at " << age;
    }
}

TEST_F(ParticleEffectsTest, SlowRatesTakeShareOfRotationAtBirthAndOfSpeedEveryStep) {
    auto document = emitterDocument("<rotationSlowRate value=\"0.5\"/><speedSlowRate value=\"0.1\"/>"
                                    "<rotationEnd value=\"360\"/>");
    auto system = platform::create<ImprovedParticleSystem>(document->document_element(), picture, nullptr, nullptr);
    auto* particle = system->addParticle();
    ASSERT_NE(particle, nullptr);
    // 360 degrees over a life of one second is 2 pi a second; the rate of 0.5 takes half of it
    // once, at birth.
    EXPECT_NEAR(particle->rotationDelta, std::numbers::pi, 1e-9);
    const double speed = particle->velocity.length();
    // A step of no length still costs a tenth of the speed, so the slowing goes by steps and not
    // by time. At 30 steps a second about 4 % of the speed is left after one second.
    system->advanceTime(0.0);
    EXPECT_NEAR(particle->velocity.length(), speed * 0.9, 1e-9);
}

TEST_F(ParticleEffectsTest, ASparkBandIsEmptyAtBirthAndDeathAndSweepsDownInBetween) {
    auto plain = emitterDocument("<showRange value=\"0\"/>");
    SparkParticleSystem still(plain->document_element(), picture, nullptr, nullptr);
    // A range of 0 still shows a band 0.1 wide in mid-life. At birth both ends meet at 1 and at
    // death both meet at 0.001, so nothing shows at either moment.
    const struct {
        double age;
        double low, high;
    } cases[] = {{0, 1, 1}, {0.5, 0.45, 0.55}, {1, 0.001, 0.001}};
    for (const auto& [age, low, high] : cases) {
        const auto band = still.bandFor(age, 1);
        EXPECT_NEAR(band.low, low, 1e-9) << age;
        EXPECT_NEAR(band.high, high, 1e-9) << age;
    }
    auto animated = emitterDocument("<showRange value=\"0.2\"/><animationSpeed value=\"1\"/>");
    SparkParticleSystem running(animated->document_element(), picture, nullptr, nullptr);
    // With an animation speed the sweep follows the age in seconds, not the share of the life of
    // 9. One round takes 1 plus the range of 0.2, so 1.7 is 0.5 into the second round and gives
    // the same band.
    EXPECT_NEAR(running.bandFor(0.5, 9).low, 0.5, 1e-9);
    EXPECT_NEAR(running.bandFor(1.7, 9).low, 0.5, 1e-9) << "starts again from the top after 1.2";
}

TEST_F(ParticleEffectsTest, AFollowingSystemPointsItsExhaustBackAndEndsWhenTheObjectIsKilled) {
    // The object stands away from the starting point (0, 0), so the position checked after the
    // frames can only have come from following it.
    auto object = std::make_shared<PhysicsObject>(10, 10, Vec2{40, 30});
    auto system = ParticleManager::i().startParticleSystem(ParticleManager::i().lowerParticleCanvas,
                                                           ParticleManager::i().emitter("targetEmit"),
                                                           TextureList::i().getStarParticle, {0, 0}, -1, object);
    ASSERT_NE(system, nullptr);
    frames(3);
    EXPECT_EQ(system->emitterPosition(), (Vec2{40, 30}));
    // Without a body the angle stays as started: 0, whatever the document says.
    EXPECT_EQ(system->emitAngle(), 0);
    EXPECT_GT(system->numParticles(), 0u);

    object->kill();
    // The kill is noticed at the system's next step. It then stops emitting and lets go of the
    // object, while particles already out live on.
    frames(1);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_EQ(system->followObject(), nullptr);
    // 40 frames are 1.33 seconds, longer than the one second that the last particle has left at
    // most.
    frames(40);
    EXPECT_EQ(running(), 0u) << "the system removed itself after its last particle";
    EXPECT_EQ(system->parent(), nullptr);
}

TEST_F(ParticleEffectsTest, TheParticleOptionsGateEffectsAndTurningThemOffClearsTheScreen) {
    auto& manager = ParticleManager::i();
    manager.killTarget({10, 10});
    EXPECT_EQ(running(), 2u) << "two independent systems at one point";
    // The effect also starts when there is no object to follow.
    manager.tentacleParticle(nullptr);
    manager.activatePowerParticles({0, 0});
    manager.bouncerHitParticles({0, 0});
    EXPECT_EQ(running(), 5u);

    // Reducing the particles leaves the five running systems alone. The next three effects belong
    // to the full setting and start nothing, so only getStar adds one and the count is 6.
    setOption(GraphicsCookie::FULL_PARTICLES, false);
    manager.tentacleParticle(nullptr);
    manager.activatePowerParticles({0, 0});
    manager.bouncerHitParticles({0, 0});
    manager.getStar({0, 0});
    EXPECT_EQ(running(), 6u);

    // Switching particles off clears the running systems and their canvas at once, with no frame
    // in between.
    setOption(GraphicsCookie::ANY_PARTICLES, false);
    EXPECT_EQ(running(), 0u);
    EXPECT_EQ(manager.middleParticleCanvas->numChildren(), 0);
    manager.killTarget({10, 10});
    // A caller that keeps the returned fuse has to expect null while particles are off.
    EXPECT_EQ(manager.doorOpenFuse({0, 0}), nullptr);
    EXPECT_EQ(running(), 0u);
}

TEST_F(ParticleEffectsTest, ANewThrustEndsTheRunningOneWhoseParticlesLiveOut) {
    auto& manager = ParticleManager::i();
    // Ending a thrust when none has been started must do nothing.
    manager.endRocketThrust();
    auto shell = std::make_shared<PhysicsObject>(10, 10, Vec2{0, 0});
    manager.startRocketThrust(shell);
    ASSERT_EQ(running(), 1u);
    const auto first = manager.runningSystems()[0];
    frames(5);
    // Starting again ends the earlier thrust even for the same object. Both systems stay listed
    // until the old one's particles have died, hence a count of 2.
    manager.startRocketThrust(shell);
    EXPECT_EQ(running(), 2u);
    EXPECT_FALSE(first->isEmitting());
    EXPECT_GT(first->numParticles(), 0u);
    manager.fireCannon({5, 5}, 1.25);
    // The newest system is last in the list. Its angle is the one passed in, not the 90 of the
    // document.
    EXPECT_DOUBLE_EQ(manager.runningSystems().back()->emitAngle(), 1.25);
}

TEST_F(ParticleEffectsTest, MissingDocumentsAndPicturesStartNothingAndAPictureIsLoggedOnce) {
    auto& manager = ParticleManager::i();
    manager.emitter("getStar")->xml = nullptr;
    manager.getStar({0, 0});
    TextureList::i().killTargetParticle->texture = nullptr;
    manager.killTarget({0, 0});
    manager.killTarget({0, 0});
    // One kill starts two systems. Each of the two calls loses the one without a texture and keeps
    // the other, which makes 2.
    EXPECT_EQ(running(), 2u) << "the second picture of the kill still plays";
    std::size_t mentions = 0;
    // Searching on from one past the last hit counts every mention; the two kills together may
    // leave only one.
    for (auto at = log.find("Particle picture not loaded"); at != std::string::npos;
         at = log.find("Particle picture not loaded", at + 1))
        ++mentions;
    EXPECT_EQ(mentions, 1u) << log;
}

TEST_F(ParticleEffectsTest, EmitterFilesAreReadByNameAndABrokenOneIsLoggedAndLeftEmpty) {
    // The base fixture points the install folder at the scratch folder, so these two are the only
    // emitter files that load can find.
    write("textures/particles/rocketThrust.pex", std::string("<particleEmitterConfig><speed value=\"5\"/>"
                                                             "</particleEmitterConfig>"));
    write("textures/particles/explosion.pex", std::string("<particleEmitterConfig><speed value=\"fast\"/>"
                                                          "</particleEmitterConfig>"));
    auto& manager = ParticleManager::i();
    // SetUp has filled every emitter, so both are emptied first; otherwise the old documents would
    // hide whether the files were read.
    manager.emitter("rocketThrust")->xml = nullptr;
    manager.emitter("explosion")->xml = nullptr;
    manager.load();
    // The documents arrive through the completions stage, so the emitters must not be checked
    // before it has run.
    runCompletions();
    EXPECT_NE(manager.emitter("rocketThrust")->xml, nullptr);
    EXPECT_EQ(manager.emitter("explosion")->xml, nullptr);
    // There is no file for this one, and the document from SetUp is still in place: a failed read
    // does not clear what an emitter already holds.
    EXPECT_NE(manager.emitter("BLOOD")->xml, nullptr);
    EXPECT_NE(log.find("textures/particles/explosion.pex"), std::string::npos);
    EXPECT_NE(log.find("textures/particles/gibEmit.pex"), std::string::npos) << "a missing file is named";
}
