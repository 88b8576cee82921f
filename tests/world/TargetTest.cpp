/*
 * Checks how targets are hit, destroyed, counted and rebuilt, and how long the gibs and shockwaves
 * around them last. A touch in one tick only marks the target; the next tick destroys its body and
 * updates the arena's count, while a direct kill() takes effect at once. The tests keep their own
 * shared pointer to each target, so it can still be read after its body is gone. Sounds, particle
 * settings and kill notices pass through replaceable hooks in WorldServices, which the tests set
 * after building the run.
 */
#include "ArenaRun.h"
#include "LogCapture.h"
#include "platform/base/Xml.h"
#include "world/blocks/Gib.h"
#include "world/blocks/Shockwave.h"
#include "world/blocks/levelBlocks/targets/TargetFactory.h"

#include <gtest/gtest.h>

using namespace worldtest;
using platform::Vec2;

TEST(Target, TouchedByTheShellIsDestroyedAtTheStartOfTheNextTick) {
    ArenaLevel level;
    level.cannon = cannonAt({0, 0}, 0);
    const auto target = TargetFactory::makeTarget({150, 0}, 0, Character::FIREBALL, 4);
    level.targets = {target};
    ArenaRun run(level);
    run.launch();
    int hit = -1;
    for (int k = 0; k < 20 && hit < 0; ++k) {
        run.tick();
        // Despite its name, this flag is also raised by a touch from the shell itself.
        if (target->hitByShrapnel())
            hit = k;
    }
    ASSERT_GE(hit, 0);
    EXPECT_FALSE(target->targetActivated());
    // The body must last until the contact tick is over; the next tick removes it and clears the
    // flag.
    EXPECT_TRUE(target->body());
    run.tick();
    EXPECT_TRUE(target->targetActivated());
    EXPECT_FALSE(target->hitByShrapnel());
    EXPECT_EQ(target->body(), nullptr);
    EXPECT_EQ(ArenaRun::arena().numTargetsRemaining(), 0);
    // The total still counts the destroyed target, so only the remaining number falls.
    EXPECT_EQ(ArenaRun::arena().numTargetsTotal(), 1);
}

TEST(Target, FireballsShrapnelDestroysATargetBesideTheCrash) {
    // The second character is the control: it has no tentacles, so the same crash must leave the
    // target standing.
    for (const Character* character : {&Character::FIREBALL, &Character::DART}) {
        ArenaLevel level;
        level.character = character;
        level.cannon = cannonAt({0, 0}, 0);
        // The level shot crashes into the box face at x = 260, and the target lies 130 pixels
        // below its line, out of the shell's own reach.
        const auto target = TargetFactory::makeTarget({190, 130}, 0, *character, 1);
        level.targets = {target};
        ArenaRun run(level);
        ArenaRun::terrainBox({300, 0}, 40, 60);
        auto shell = run.launch();
        const bool fireball = character == &Character::FIREBALL;
        EXPECT_EQ(ArenaRun::arena().tentacles() != nullptr, fireball);
        EXPECT_EQ(shell->skinClass(), fireball ? "ShellSkin" : "ShellDartSkin");
        EXPECT_EQ(ArenaRun::arena().cannon()->skinClass(), fireball ? "CannonSkin" : "CannonDartSkin");
        int exploded = -1;
        // Runs all 60 ticks instead of stopping at the crash, because the shrapnel needs time to
        // reach the target.
        for (int k = 0; k < 60; ++k) {
            run.tick();
            if (exploded < 0 && shell->isKilled()) {
                exploded = k;
                // Checked once, in the tick where the shell dies: the target is still untouched
                // then, so a later kill must come from the shrapnel.
                EXPECT_FALSE(target->hitByShrapnel() || target->targetActivated());
            }
        }
        ASSERT_GE(exploded, 0);
        EXPECT_EQ(target->targetActivated(), character == &Character::FIREBALL) << character->index();
    }
}

TEST(Target, KindsDieWithTheirOwnEffects) {
    // Worlds 3 and 4 throw 12 gibs, and only with full particles. The last row repeats world 4
    // without them to show that the sound and the shockwave do not depend on that setting.
    const struct {
        int world;
        bool fullParticles;
        int gibs;
        const char* sound;
    } cases[] = {{1, true, 0, "hitBlowhole"},
                 {2, true, 0, "hitTeenager"},
                 {3, true, 12, "hitBaddie"},
                 {4, true, 12, "hitBaddie"},
                 {4, false, 0, "hitBaddie"}};
    for (const auto& c : cases) {
        ArenaLevel level;
        const auto target = TargetFactory::makeTarget({500, 0}, 0, Character::FIREBALL, c.world);
        level.targets = {target};
        ArenaRun run(level);
        std::vector<std::string> sounds;
        WorldServices::i().playSound = [&](const std::string& name) { sounds.push_back(name); };
        WorldServices::i().fullParticles = [&] { return c.fullParticles; };
        // Killed directly with no tick afterwards, so the objects counted below come from the kill
        // alone.
        target->kill();
        int gibs = 0, shockwaves = 0;
        for (const auto& object : ArenaRun::arena().physicsObjects()) {
            // The comparison adds 1 for a match and 0 otherwise.
            gibs += object->kind() == ObjectKind::gib;
            shockwaves += object->kind() == ObjectKind::shockwave;
        }
        EXPECT_EQ(gibs, c.gibs) << c.world;
        EXPECT_EQ(shockwaves, 1) << c.world;
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound}) << c.world;
        EXPECT_TRUE(target->targetActivated());
    }
}

TEST(Target, ParasiteIsTallAndWritesItsSize) {
    ArenaRun run;
    const auto parasite = TargetFactory::makeTarget({0, 0}, 0, Character::DART, 3);
    parasite->create();
    const auto corners = parasite->fixtures().front()->polygonVertices();
    // The corner is measured from the centre in physics units, so it is scaled by PX and doubled
    // for the full height; abs() makes the order of the corners irrelevant.
    EXPECT_NEAR(std::abs(corners[0].y) * PX * 2, 150, 1e-3);
    auto document = platform::Xml::withRoot("level");
    const auto element = parasite->toXml(document.root());
    // The file holds the half height, 150 / 2 = 75, not the full one.
    EXPECT_EQ(platform::Xml::number(element, "height"), 75);
    EXPECT_EQ(platform::Xml::integer(element, "forCharacter"), 1);
}

TEST(TargetFactory, AnUnknownWorldGivesABaddieAndAnError) {
    testing_support::LogCapture log;
    // The ids just outside the range 1 to 4. Both still yield a usable target, so a bad level
    // costs an error message, not a null pointer.
    for (int world : {0, 5}) {
        const auto target = TargetFactory::makeTarget({0, 0}, 0, Character::FIREBALL, world);
        EXPECT_EQ(target->skinClass(), "BaddieSkin");
        EXPECT_NE(log.takeErrors().find("Unrecognised worldId in TargetFactory: " + std::to_string(world)),
                  std::string::npos);
    }
}

TEST(Gib, FliesFromItsImpulseAndLeavesAfterItsLife) {
    ArenaRun run;
    auto gib = platform::create<Gib>(Vec2{0, 0}, 0.0, 10, 12);
    ArenaRun::arena().add(gib);
    gib->create();
    // Speed times mass gives back the impulse of 12, all of it along x because the gib's angle is
    // 0.
    EXPECT_NEAR(gib->body()->linearVelocity().x * gib->body()->mass(), 12, 1e-4);
    EXPECT_NEAR(gib->fixtures().front()->circleRadius() * PX, 10, 1e-4);
    // Read before any tick, since the lifetime is random and the run below has to match it. With a
    // life of 24, the gib survives 24 ticks and is killed in the 25th.
    const int life = gib->lifeCounter();
    EXPECT_GE(life, 24);
    EXPECT_LE(life, 39);
    run.ticks(life);
    EXPECT_FALSE(gib->isKilled());
    run.tick();
    EXPECT_TRUE(gib->isKilled());

    // Without explicit size and force, the force is drawn at random from 7.5 up to but not
    // including 15.
    auto random = platform::create<Gib>(Vec2{0, 0}, 0.0);
    EXPECT_GE(random->force(), 7.5);
    EXPECT_LT(random->force(), 15);
}

TEST(Shockwave, GrowsOverThirtyUpdatesAndGoesAtTheThirtyFirst) {
    ArenaRun run;
    auto wave = platform::create<Shockwave>(Vec2{0, 0});
    ArenaRun::arena().add(wave);
    EXPECT_EQ(wave->percentThrough(), 0);
    run.ticks(30);
    // The value is a fraction from 0 to 1, despite the name. The wave is still held at full size
    // and goes one tick later.
    EXPECT_EQ(wave->percentThrough(), 1);
    EXPECT_TRUE(ArenaRun::arena().holds(wave.get()));
    run.tick();
    EXPECT_FALSE(ArenaRun::arena().holds(wave.get()));
}

TEST(Target, IsDestroyedAgainAfterAnArenaResetGivesItANewBody) {
    ArenaLevel level;
    level.cannon = cannonAt({0, 0}, 0);
    const auto target = TargetFactory::makeTarget({150, 0}, 0, Character::FIREBALL, 4);
    level.targets = {target};
    ArenaRun run(level);
    int kills = 0;
    WorldServices::i().targetKilled = [&] { ++kills; };
    auto& state = ArenaRun::arena();
    // The second round shows that no state left from the first kill blocks another: each round
    // must add exactly one kill.
    for (int round = 1; round <= 2; ++round) {
        run.launch();
        for (int k = 0; k < 30 && target->body(); ++k)
            run.tick();
        EXPECT_EQ(target->body(), nullptr) << round;
        EXPECT_EQ(kills, round);
        EXPECT_FALSE(target->hitByShrapnel()) << round;
        // reset() alone is not the whole step: the block manager's create() follows it, and only
        // then is the target expected to have a body.
        state.reset();
        state.blockManager()->create();
        ASSERT_TRUE(target->body()) << round;
    }
}
