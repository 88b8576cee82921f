/*
 * Puts the shared state that skins depend on into a known condition before each test and clears
 * most of it afterwards. The constructor resets the caches, installs the fixed random source,
 * fills in the pictures and registers the skins, then directs particles and sounds into vectors.
 * Only after that can a test call skinOf() for a model and read the pictures, bursts or sounds.
 * The singletons outlive a test, so a setting that a test changes and this fixture does not
 * restore is carried on to the next.
 */
#pragma once

#include "world/GameState.h"

// A small world for the skins' tests: the arena of the world's tests, every catalogue picture as a blank texture of
// a known size, the skins registered, and the effects, sounds and random draws that skins make recorded or fixed.

#include "../world/ArenaRun.h"
#include "LogCapture.h"
#include "graphics/TextureList.h"
#include "gui/skins/SkinFactory.h"
#include "gui/tweens/EasingUtils.h"
#include "platform/base/RandomSource.h"
#include "platform/scene/Texture.h"
#include "skins/SkinEffects.h"
#include "skins/SkinPictures.h"
#include "skins/SkinRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace skins_testing {

using platform::Vec2;

// Each call makes a new wrapper and a new texture, so two pictures of the same size can still be
// told apart by comparing their textures.
inline TextureList::Handle blankHandle(int width, int height) {
    auto handle = std::make_shared<TextureWrapper>("blank");
    handle->texture = platform::Texture::empty(width, height);
    return handle;
}

/// Every picture the skins ask for: squares of 64, the syphon pieces 64 by 32.
inline void giveEveryPicture() {
    // The list is shared by the whole process, and each call replaces its textures with new ones.
    // A texture that a test compares against therefore has to be read after the fixture is set up.
    auto& list = TextureList::i();
    // Pointers to members, so one loop can fill all these fields. A picture that a skin needs but
    // that is missing here keeps whatever it held before.
    TextureList::Handle TextureList::*squares[] = {&TextureList::shellBack,
                                                   &TextureList::shellFront,
                                                   &TextureList::shellFrontDart,
                                                   &TextureList::shellBallFront,
                                                   &TextureList::shellEye,
                                                   &TextureList::shellEyeSpiked,
                                                   &TextureList::shellSpec,
                                                   &TextureList::tentacleSegment,
                                                   &TextureList::cannonEye,
                                                   &TextureList::cannonFront,
                                                   &TextureList::cannonFrontDart,
                                                   &TextureList::cannonTentacle,
                                                   &TextureList::baddie,
                                                   &TextureList::parasite,
                                                   &TextureList::teenJelly,
                                                   &TextureList::teenJellyBright,
                                                   &TextureList::teenJellyTentacle,
                                                   &TextureList::teenJellyTentacleBright,
                                                   &TextureList::blowHole,
                                                   &TextureList::blowHoleHit,
                                                   &TextureList::blowHoleGlow,
                                                   &TextureList::babyJelly,
                                                   &TextureList::bouncerCentre,
                                                   &TextureList::eyeBack,
                                                   &TextureList::eyePupil,
                                                   &TextureList::eyeSpecular,
                                                   &TextureList::tentacleBlocker,
                                                   &TextureList::door,
                                                   &TextureList::doorTrigger,
                                                   &TextureList::doorFuse,
                                                   &TextureList::gib,
                                                   &TextureList::grappleHook,
                                                   &TextureList::grappleRope,
                                                   &TextureList::shockwave,
                                                   &TextureList::water,
                                                   &TextureList::waterBackground,
                                                   &TextureList::cherryGlow,
                                                   &TextureList::cherry,
                                                   &TextureList::apple,
                                                   &TextureList::headDress,
                                                   &TextureList::crystalSkull,
                                                   &TextureList::silverCoin,
                                                   &TextureList::goldCoin,
                                                   &TextureList::syphonStumpWorld1,
                                                   &TextureList::syphonStumpWorld2,
                                                   &TextureList::syphonStumpWorld3,
                                                   &TextureList::syphonStumpWorld4};
    for (auto field : squares)
        list.*field = blankHandle(64, 64);
    for (auto field : {&TextureList::syphonPiecesWorld1, &TextureList::syphonPiecesWorld2,
                       &TextureList::syphonPiecesWorld3, &TextureList::syphonPiecesWorld4}) {
        (list.*field).clear();
        for (int piece = 0; piece < 5; ++piece)
            (list.*field).push_back(blankHandle(64, 32));
    }
}

/// A fixed sequence of draws, so that starting phases are known.
class FixedRandom : public platform::RandomSource {
public:
    // next() hands this out unchanged however often it is called, so all draws are alike: 0 unless
    // a test sets another value.
    double value = 0;
    double next() override { return value; }
};

/// A level of a cannon and whatever pieces a test adds before the run starts.
inline ArenaLevel cannonLevel(std::vector<std::shared_ptr<LevelBlock>> pieces = {}) {
    // The pieces come by value and are moved in, so the caller's shared pointers keep the same
    // blocks that the level holds.
    ArenaLevel level;
    level.cannon = worldtest::cannonAt({100, 400}, 45);
    level.levelPieces = std::move(pieces);
    return level;
}

// Base of the skin fixtures. A derived constructor runs after this one and can already make skins;
// a derived destructor runs before this one and should undo only what it added itself.
class SkinWorld : public ::testing::Test {
public:
    ~SkinWorld() override {
        GameState::i().editingLevel = false;
        // The source in use is a member of this fixture. Members are destroyed after this body has
        // run, so letting go of it here keeps the shared pointer from outliving it.
        SkinRandom::use(nullptr);
        SkinEffects::reset();
        SkinFactory::reset();
        SkinPictures::reset();
        EasingUtils::reset();
    }

protected:
    // The members are built before this body runs, so the run already exists with its level while
    // pictures and skins are still being set up.
    SkinWorld() {
        // Reset here as well as in the destructor, so that leftovers from tests with another
        // fixture do not matter.
        SkinPictures::reset();
        SkinEffects::reset();
        EasingUtils::reset();
        SkinRandom::use(&random);
        giveEveryPicture();
        // Has to precede skinOf(), since the factory can only make skins it has been told about.
        SkinRegistry::registerAll();
        auto& services = WorldServices::i();
        // A test may put its own function in place of this one, as the door tests do.
        services.particlesAt = [this](const std::string& effect, Vec2 at) { bursts.push_back({effect, at}); };
        services.playSound = [this](const std::string& name) { sounds.push_back(name); };
        GameState::i().editingLevel = false;
    }

    /// The object's skin, made as the skins view makes it, as the class it should be.
    template <class SkinClass>
    std::shared_ptr<SkinClass> skinOf(const std::shared_ptr<Skinnable>& object) {
        // The cast gives null if the factory made a skin of another class. The EXPECT reports that
        // with the object's skin class but does not stop the test, which then gets the null
        // pointer.
        auto skin = std::dynamic_pointer_cast<SkinClass>(SkinFactory::make(object));
        EXPECT_TRUE(skin) << object->skinClass();
        return skin;
    }

    struct Burst {
        std::string effect;
        Vec2 at;
    };

    testing_support::LogCapture log;
    // Declared ahead of the run, and so built before it and destroyed after it.
    FixedRandom random;
    // Starts with a cannon and no pieces. A test that needs blocks in the running arena starts it
    // again with a level of its own.
    worldtest::ArenaRun run{cannonLevel()};
    // Kept in the order of arrival, so back() is the latest burst.
    std::vector<Burst> bursts;
    std::vector<std::string> sounds;
};

} // namespace skins_testing
