/*
 * Exercises the flight trail, its hint marks and the pointers that show where off-screen targets
 * lie. The fixture puts a small emitter configuration and plain white pictures into the
 * ParticleManager and TextureList singletons, so a trail must be made after that setup and after a
 * test has set its options. Most checks feed positions to update() and then read particle counts,
 * coordinates or alpha. The last test swaps in the baked content and counts lit pixels in rendered
 * frames instead.
 */
#include "EffectsFixture.h"
#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "graphics/AssetBatch.h"
#include "graphics/TextureList.h"
#include "graphics/particles/ImprovedParticleSystem.h"
#include "graphics/particles/ParticleManager.h"
#include "graphics/particles/Trail.h"
#include "graphics/pointers/RadarPointer.h"
#include "platform/scene/Scheduler.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/levelBlocks/targets/Target.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using graphics_testing::EffectsTest;
using platform::Vec2;

namespace {

class TrailAndPointersTest : public EffectsTest {
protected:
    // Passed to the trails made by trail(). It moves on just when a test advances it, so particles
    // do not age between two checks.
    std::shared_ptr<platform::Scheduler> clock = std::make_shared<platform::Scheduler>();

    void SetUp() override {
        EffectsTest::SetUp();
        auto document = std::make_shared<pugi::xml_document>();
        // Particles live 2 seconds, at most 50 at a time.
        document->load_string("<particleEmitterConfig><particleLifeSpan value=\"2\"/><maxParticles value=\"50\"/>"
                              "<duration value=\"0\"/></particleEmitterConfig>");
        ParticleManager::i().fireballTrailParticleXml->xml = document;
        auto& list = TextureList::i();
        // The texture is set directly on each wrapper, so the trail finds its pictures without a
        // load having run.
        for (auto* handle : {&list.fireballTrailParticle, &list.fireballTrailCheapParticle,
                             &list.fireballTrailStarParticle, &list.trailHint, &list.radarPointerBase}) {
            *handle = std::make_shared<TextureWrapper>("picture.png");
            (*handle)->texture = solidTexture(8, 8, 0xffffffff);
        }
    }
    std::shared_ptr<Trail> trail() { return platform::create<Trail>(clock); }
};

} // namespace

TEST_F(TrailAndPointersTest, ATrailDropsAParticleOnlyPastItsSpacing) {
    const struct {
        bool full;
        int spacing;
    } cases[] = {{true, 20}, {false, 50}, {true, 20}};
    // The first case comes back at the end, which shows that the larger spacing of a reduced trail
    // does not stick once full particles are on again.
    for (const auto& [full, spacing] : cases) {
        // Set before the trail is made, since spacing() and reduced() are read right after its
        // construction.
        setOption(GraphicsCookie::FULL_PARTICLES, full);
        auto path = trail();
        EXPECT_EQ(path->spacing(), spacing);
        ASSERT_NE(path->particleSystem(), nullptr);
        EXPECT_EQ(path->reduced(), !full);
        path->update(Vec2{0, 0});
        EXPECT_EQ(path->particleSystem()->numParticles(), 0u) << "the first position is only recorded";
        path->update(Vec2{double(spacing), 0});
        EXPECT_EQ(path->particleSystem()->numParticles(), 0u) << "exactly the spacing adds none";
        // The state has to be set before the particle drops, because the particle takes its frame
        // index from it.
        path->setState(Trail::BALL);
        // The distance counts from the last recorded drop, not from the last update. Had the
        // update at exactly 20 moved that point, this step would measure 0.5 and add nothing;
        // measured from 0 it is 20.5.
        path->update(Vec2{double(spacing) + 0.5, 0});
        ASSERT_EQ(path->particleSystem()->numParticles(), 1u);
        EXPECT_EQ(path->particleSystem()->particles()[0]->frameIndex, Trail::BALL);
        // A trail may be told that there is no position, and clear() may run twice. After that the
        // particle system is null, and a further update must cope with it.
        path->update(std::nullopt);
        path->clear();
        path->clear();
        EXPECT_EQ(path->particleSystem(), nullptr);
        path->update(Vec2{500, 0});
    }
}

TEST_F(TrailAndPointersTest, HintMarksFallWhereAnAbilityStartsOrTheBallOrHookEnds) {
    const struct {
        int from, to;
        // Setting THRUSTING marks its start each time, even when the state does not change, so
        // twice gives 2, while going back to NORMAL adds none. BALL and GRAPPLE mark both their
        // start and their end.
        int marks;
    } cases[] = {{Trail::THRUSTING, Trail::THRUSTING, 2}, {Trail::THRUSTING, Trail::NORMAL, 1},
                 {Trail::EXPLODE, Trail::NORMAL, 1},      {Trail::BALL, Trail::NORMAL, 2},
                 {Trail::GRAPPLE, Trail::NORMAL, 2},      {Trail::NORMAL, Trail::NORMAL, 0}};
    for (const auto& [from, to, marks] : cases) {
        auto path = trail();
        // Gives the marks their place: without a known position none are made, as the unplaced
        // trail below shows.
        path->update(Vec2{100, 50});
        path->setState(from);
        path->setState(to);
        EXPECT_EQ(path->hintCanvas->numChildren(), marks) << from << " then " << to;
        if (marks > 0) {
            EXPECT_EQ(path->hintCanvas->getChildAt(0)->x, 100);
        }
    }
    auto unplaced = trail();
    unplaced->setState(Trail::THRUSTING);
    EXPECT_EQ(unplaced->hintCanvas->numChildren(), 0) << "neither a shell nor a point to mark";
}

TEST_F(TrailAndPointersTest, APointerHugsTheEdgeFadesByFifthsAndRetiresWithItsTarget) {
    auto world = platform::create<platform::Sprite>();
    auto overlay = platform::create<platform::Sprite>();
    auto wide = platform::create<platform::Stage>();
    // World and overlay both lie unmoved and unscaled on the stage, so the skin's coordinates can
    // be read directly as screen points of the 960 by 540 area.
    wide->addChild(world);
    wide->addChild(overlay);
    auto skin = platform::create<platform::Sprite>();
    world->addChild(skin);
    auto target = std::make_shared<Target>(Vec2{0, 0}, 0, Character::FIREBALL);

    auto pointer = platform::create<RadarPointer>(skin, target);
    overlay->addChild(pointer);
    skin->x = 970, skin->y = 300; // 10 px right of the screen: clamped, fading out
    pointer->update(*world);
    // The pointer's centre stays 80/3, about 26.7 points, inside the edge, which gives x = 933.33.
    // One update has taken a fifth off the alpha, from 1 to 0.8.
    EXPECT_NEAR(pointer->x, 960 - 80.0 / 3, 1e-9);
    EXPECT_EQ(pointer->y, 300);
    EXPECT_FALSE(pointer->showing());
    EXPECT_NEAR(pointer->alpha, 0.8, 1e-9);

    skin->x = 990; // 30 px right: fades in, five steps to 0.99
    // More updates than the fade needs, so the alpha must stop at its cap. The comparison below is
    // exact because the cap itself is stored.
    for (int n = 0; n < 10; ++n)
        pointer->update(*world);
    EXPECT_TRUE(pointer->showing());
    EXPECT_EQ(pointer->alpha, 0.99);

    skin->x = 940, skin->y = -200; // above the top-right corner: pushed down the 70 px square's left side
    pointer->update(*world);
    // The left side of the 70 point corner square is at 890, and the usual margin leaves 863.33.
    EXPECT_NEAR(pointer->x, 960 - 70 - 80.0 / 3, 1e-9);
    EXPECT_GE(pointer->y, 80.0 / 3);

    // The third argument makes the pointer keep clear of a band 91 points high at the bottom. Its
    // y becomes 540 - 91 - 26.67 = 422.33, although the skin is inside the screen.
    auto avoiding = platform::create<RadarPointer>(skin, target, true);
    overlay->addChild(avoiding);
    skin->x = 500, skin->y = 500; // in the tutorial band at the bottom
    avoiding->update(*world);
    EXPECT_TRUE(avoiding->showing());
    EXPECT_NEAR(avoiding->y, 540 - 91 - 80.0 / 3, 1e-9);

    // A killed target is noticed at the pointer's next update, which removes its children. The
    // update after that checks that a retired pointer may still be called.
    target->kill();
    pointer->update(*world);
    EXPECT_TRUE(pointer->retired());
    EXPECT_EQ(pointer->numChildren(), 0);
    pointer->update(*world);
}

TEST_F(TrailAndPointersTest, TheTrailShowsStarsOnlyForFireballWithEveryStarTakenAndIsCheapWhenReduced) {
    auto& list = TextureList::i();
    const struct {
        const Character* character;
        bool full;
        // Points at the list's own handle, so the texture is looked up when the case is checked.
        const std::shared_ptr<TextureWrapper>* picture;
    } cases[] = {{&Character::FIREBALL, true, &list.fireballTrailStarParticle},
                 {&Character::DART, true, &list.fireballTrailParticle},
                 {&Character::FIREBALL, false, &list.fireballTrailCheapParticle}};
    for (const auto& [character, full, picture] : cases) {
        GameCookie::i().setCurrentCharacter(*character);
        setOption(GraphicsCookie::FULL_PARTICLES, full);
        auto path = trail();
        ASSERT_NE(path->particleSystem(), nullptr);
        EXPECT_EQ(path->particleSystem()->texture(), (*picture)->texture) << character->index() << full;
    }
}

// The trail as the game draws it: its baked emitter and pictures, over a dark sky. With full particles the spark
// program shows only the texels whose alpha lies in each particle's band, so a band that stood still at the top
// would leave the whole trail unseen.
TEST_F(TrailAndPointersTest, TheBakedTrailShowsOnTheSkyWithFullAndReducedParticles) {
    const std::filesystem::path game = MARROWICK_GAME_DIR;
    std::ifstream file(game / "textures/particles/fireballTrail.pex");
    if (!file)
        GTEST_SKIP() << "the content has not been baked";
    std::ostringstream text;
    text << file.rdbuf();
    auto document = std::make_shared<pugi::xml_document>();
    ASSERT_TRUE(document->load_string(text.str().c_str()));
    ParticleManager::i().fireballTrailParticleXml->xml = document;

    // The folder has to be set before the atlas loads its pictures from it.
    GraphicsServices::i().installFolder = game;
    auto atlas = platform::create<ParticleAssetBatch>();
    auto& list = TextureList::i();
    list.fireballTrailParticle = atlas->add("particles/TexFireballTrail.png");
    list.fireballTrailCheapParticle = atlas->add("particles/TexFireballTrailMobile.png");
    list.fireballTrailStarParticle = atlas->add("particles/TexFireballStarTrail.png");
    atlas->loadTextures();
    // The loaded textures are handed over in completions, so these must run before a texture or
    // the atlas is used.
    runCompletions();
    ASSERT_NE(list.fireballTrailParticle->texture, nullptr);
    ParticleManager::i().particleAtlas = atlas->atlas();

    stage->backgroundColor = 0x101030;
    for (bool full : {true, false}) {
        setOption(GraphicsCookie::FULL_PARTICLES, full);
        auto path = trail();
        ASSERT_NE(path->particleSystem(), nullptr);
        // The emitter stays at the centre of the view while the path below runs on, so the
        // particles gather where the pixels are counted.
        path->particleSystem()->setEmitterPosition({SIZE / 2.0, SIZE / 2.0});
        stage->addChild(path);
        int lit = 0;
        // A second of flight, and then the trail as it lies a few seconds later.
        for (int frame = 0; frame < 120; ++frame) {
            // 60 a frame is more than either spacing, 20 or 50, so from the second frame on each
            // update is far enough to drop a particle.
            path->update(Vec2{double(frame * 60), 0});
            clock->advanceTime(1.0 / 30);
            // Renders after frames 29, 59, 89 and 119, one picture for each second of clock time.
            if (frame % 30 != 29)
                continue;
            stage->render();
            const auto pixels = gl.readPixels();
            for (int y = 0; y < SIZE; ++y)
                for (int x = 0; x < SIZE; ++x)
                    lit += !graphics_testing::near(pixels.at(x, y) >> 8, 0x101030, 24);
        }
        // The count runs over the four pictures together, so this asks for more than 40 lit pixels
        // on average in each.
        EXPECT_GT(lit, 4 * 40) << (full ? "full" : "reduced") << " particles";
        // Taken off the stage so that the reduced trail is not counted together with the full one.
        path->removeFromParent();
    }
}
