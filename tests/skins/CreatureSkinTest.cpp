/*
 * Steps the skins of the arms, the wavy tentacles and the jellies one update at a time and
 * compares their drawings with known values. Making a skin already runs its first update, so loops
 * that aim at a certain update run one time fewer. Input comes from the blocks: a test kills a
 * segment, flaps or launches, and then reads the skin after further updates. The base fixture
 * stands in for random draws and records sounds, so both can be checked exactly.
 */
#include "SkinWorld.h"
#include "gui/skins/SceneUtils.h"
#include "skins/BigJellySkin.h"
#include "skins/TentaclesSkin.h"
#include "skins/WavyTentacle.h"
#include "world/blocks/TentaclesMother.h"
#include "world/blocks/decals/VisualDecals.h"

#include <cmath>
#include <numbers>

namespace {

using namespace skins_testing;

class CreatureSkins : public SkinWorld {};

// The arms.

TEST_F(CreatureSkins, ThePulseRunsFromRootToTipAndThinsTheArms) {
    auto shell = run.launch();
    auto tentacles = run.arena().tentacles();
    auto skin = skinOf<TentaclesSkin>(tentacles);
    ASSERT_EQ(skin->segmentSkins().size(), 16u);
    // The making's update was the first of 34; the 34th wraps the timer to 0.
    for (int k = 1; k < 34; ++k)
        skin->update();
    ASSERT_EQ(skin->pulseTimer(), 0);
    // With the timer at 0 the links of one arm are at different points of the pulse: link 1 is
    // swollen to 1.26 while link 3, the tip, is thinned to 0.42 and partly faded.
    const struct {
        int k;
        double scaleX, scaleY, alpha;
    } cases[] = {{0, 1, 1, 0.999}, {1, 1.1, 1.26, 0.999}, {3, 0.9, 0.42, 0.7}};
    for (const auto& [k, scaleX, scaleY, alpha] : cases) {
        const auto& segment = skin->segmentSkins()[std::size_t(k)];
        EXPECT_NEAR(segment->scaleX, scaleX, 1e-9) << k;
        EXPECT_NEAR(segment->scaleY, scaleY, 1e-9) << k;
        EXPECT_NEAR(segment->alpha, alpha, 1e-9) << k;
    }
    const auto& root = tentacles->arms[0][0];
    EXPECT_EQ(skin->segmentSkins()[0]->x, root->pos().x);
    EXPECT_EQ(skin->segmentSkins()[0]->rotation, root->rotation());
}

TEST_F(CreatureSkins, AKilledSegmentVanishesAndTheOthersGoOn) {
    run.launch();
    auto tentacles = run.arena().tentacles();
    auto skin = skinOf<TentaclesSkin>(tentacles);
    tentacles->arms[1][2]->kill();
    skin->update();
    const auto& segments = skin->segmentSkins();
    // Segment skins lie in one flat list, four links to an arm, so link 2 of arm 1 is at 1 × 4 + 2
    // = 6. Its neighbour and the first arm's root must stay in the scene.
    EXPECT_FALSE(segments[4 + 2]->parent());
    EXPECT_TRUE(segments[4 + 3]->parent());
    EXPECT_TRUE(segments[0]->parent());
}

TEST_F(CreatureSkins, TheCannonsArmsFollowTheirLinksWithoutPulseAndLoseAKilledOne) {
    auto mother = platform::create<TentaclesMother>(run.arena().cannon());
    mother->create();
    run.arena().add(mother);
    auto skin = skinOf<TentaclesSkinMother>(mother);
    ASSERT_EQ(skin->segmentSkins().size(), 8u);
    // These arms have two links, so link 1 of arm 2 is at 2 × 2 + 1 = 5, the one index the loop
    // below expects without a parent. Its container still carries the segment's place and
    // rotation.
    mother->arms[2][1]->kill();
    for (int k = 0; k < 5; ++k) {
        run.tick();
        skin->update();
    }
    for (std::size_t index = 0; index < 8; ++index) {
        const auto& segment = mother->arms[index / 2][index % 2];
        const auto& container = skin->segmentSkins()[index];
        EXPECT_EQ(container->x, segment->pos().x) << index;
        EXPECT_EQ(container->rotation, segment->rotation()) << index;
        EXPECT_EQ(container->scaleY, 1) << index;
        EXPECT_EQ(container->alpha, 1) << index;
        EXPECT_EQ(container->parent() != nullptr, index != 5) << index;
    }
    EXPECT_EQ(skin->alpha, 1);
}

// The wavy tentacles.

TEST_F(CreatureSkins, WavyTentacleSegmentsShrinkDownTheChain) {
    auto tentacle = platform::create<WavyTentacle>(6, 70);
    // Sizes follow 70 × 2 / (i + 2): 70 for the first link, 46.67 for the second, 35 for the third
    // and 20 for the last.
    const double sizes[] = {70, 46.67, 35, 28, 23.33, 20};
    const double offsets[] = {21.38, 52.58, 39.02, 32.05, 27.79, 24.92};
    ASSERT_EQ(tentacle->segments().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(tentacle->segments()[i]->size(), sizes[i], 0.005) << i;
        EXPECT_NEAR(tentacle->segments()[i]->y, offsets[i], 0.005) << i;
    }
    // Each link hangs below the one before it.
    EXPECT_EQ(tentacle->segments()[2]->parent(), tentacle->segments()[1]);
}

// The sign of the tentacle's x picks the side it curls to: right of the centre gives a negative
// curl, left a positive one. The teenager's curls less, 1.5 against 2.5, and takes 200 updates
// instead of 67.
TEST_F(CreatureSkins, ARestingTentacleCurlsFullyAndMirrorsBySide) {
    const struct {
        bool teen;
        double x;
        int updates;
        double curl;
    } cases[] = {{false, 50, 67, -2.5}, {false, -50, 67, 2.5}, {true, -30, 200, 1.5}, {true, 30, 200, -1.5}};
    for (const auto& [teen, x, updates, curl] : cases) {
        std::shared_ptr<WavyTentacle> tentacle;
        if (teen)
            tentacle = platform::create<TeenagerWavyTentacle>(6, 40);
        else
            tentacle = platform::create<WavyTentacle>(6, 70);
        tentacle->x = x;
        // Stops one update short, so the two checks that follow pin the exact update at which the
        // curl is complete.
        for (int k = 0; k < updates - 1; ++k)
            tentacle->update(true);
        EXPECT_LT(tentacle->sittingPercent(), 1) << updates;
        tentacle->update(true);
        EXPECT_EQ(tentacle->sittingPercent(), 1) << updates;
        // The swing goes on while the tentacle rests and is part of the link's rotation, so it is
        // taken off to leave the curl alone.
        const double swing = std::sin(2 * std::numbers::pi * tentacle->swingCount()) * tentacle->swingAmplitude();
        EXPECT_NEAR(tentacle->segments()[0]->currentRotation - swing, curl, 1e-9) << teen << x;
    }
}

TEST_F(CreatureSkins, ACurledTentacleSwingsAtHalfSpeed) {
    auto tentacle = platform::create<WavyTentacle>(6, 70, 0.01);
    // Sixty-seven updates complete the curl, and the halved speed is measured from there: a step
    // of 0.01 adds 0.005, which takes 0.2 to 0.205.
    for (int k = 0; k < 67; ++k)
        tentacle->update(true);
    tentacle->setSwingCount(0.2);
    tentacle->update(true);
    EXPECT_NEAR(tentacle->swingCount(), 0.205, 1e-12);
}

TEST_F(CreatureSkins, AFlapNarrowsTheSwingAndRephasesItWithinAWindow) {
    auto tentacle = platform::create<WavyTentacle>(6, 70);
    EXPECT_NEAR(tentacle->swingAmplitude(), 0.707, 0.001);
    const struct { double phase, low, high; } cases[] = {{0.5, 0.3, 0.6}, {0.9, -0.1, 0.2}, {0.1, -0.1, 0.2}};
    for (const auto& [phase, low, high] : cases) {
        // The draws 0 and 0.999 reach both ends of the window, which is 0.3 wide. Phase 0.5 lands
        // between 0.3 and 0.6, while 0.9 and 0.1 land around 0.
        for (double draw : {0.0, 0.999}) {
            random.value = draw;
            tentacle->setSwingCount(phase);
            tentacle->flap();
            EXPECT_GE(tentacle->swingCount(), low) << phase;
            EXPECT_LT(tentacle->swingCount(), high) << phase;
        }
    }
    random.value = 0;
    int updates = 0;
    double narrowest = 1;
    // Six flaps came before this with no update between them, yet the count runs out after 20, so
    // a flap restarts the count rather than adding to it. Midway the swing narrows to about a
    // third of its 0.707 and then widens again. The limit of 40 keeps a stuck count from hanging
    // the test.
    while (tentacle->flapCounter() > 0 && updates < 40) {
        tentacle->update(false);
        narrowest = std::min(narrowest, tentacle->swingAmplitude());
        ++updates;
    }
    EXPECT_EQ(updates, 20);
    EXPECT_NEAR(narrowest, 0.235, 0.001);
    EXPECT_GT(tentacle->swingAmplitude(), 0.69);
}

TEST_F(CreatureSkins, AHitTeenTentacleTurnsDullAndKeepsItsSize) {
    auto tentacle = platform::create<TeenagerWavyTentacle>(6, 40);
    const auto& first = tentacle->segments()[0];
    auto image = std::dynamic_pointer_cast<platform::Image>(first->getChildAt(0));
    // Measured before the hit, because a new texture of another size would change the drawn width
    // unless the image is scaled to match.
    const double width = image->width();
    tentacle->isHit();
    EXPECT_EQ(image->texture(), TextureList::i().teenJellyTentacle->texture);
    EXPECT_NEAR(image->width(), width, 1e-9);
}

// The cannon jellies.

class CannonSkins : public SkinWorld {
protected:
    // Makes the cannon, creates it and only then asks for its skin. The cannon stays in the member
    // so that a test can flap it, launch from it or set it moving while it watches the skin.
    std::shared_ptr<CannonSkin> cannonSkin(double rotation = 0) {
        cannon = platform::create<Cannon>(Vec2{300, 300}, rotation);
        cannon->create();
        return skinOf<CannonSkin>(cannon);
    }
    std::shared_ptr<Cannon> cannon;
};

TEST_F(CannonSkins, TheCannonFloatsInFromTheUpperLeftOverSixtyUpdates) {
    auto skin = cannonSkin(0.6);
    // The canvas lies inside the rotated skin, so the upper-left offset is turned back by the
    // cannon's 0.6 to point the same way on screen. The offsets match 1 - sin(π/2 × n / 60): 0.974
    // at update 1, 0.293 at 30 and 0 at 60.
    const Vec2 start = Utils::rotateVec({-200, -200}, -0.6);
    const struct {
        int update;
        double offset, turn;
    } cases[] = {{1, 0.974, 0.983}, {30, 0.293, 0.441}, {60, 0, 0}};
    // Starts at 1 because making the skin was the first update. The counter carries over from case
    // to case, so updates are not repeated.
    int at = 1;
    for (const auto& [update, offset, turn] : cases) {
        for (; at < update; ++at)
            skin->update();
        EXPECT_NEAR(skin->cannonCanvas()->x, start.x * offset, 0.2) << update;
        EXPECT_NEAR(skin->cannonCanvas()->y, start.y * offset, 0.2) << update;
        EXPECT_NEAR(skin->eyeCanvas()->x, start.x * offset, 0.2) << update;
        EXPECT_NEAR(skin->cannonCanvas()->rotation, -0.6 * turn, 0.001) << update;
    }
}

TEST_F(CannonSkins, TentaclesRestFromTheTwelfthUpdateUntilTheCannonFlies) {
    auto skin = cannonSkin();
    const auto& leftmost = skin->wavyTentacles()[0];
    // Ten updates after the one in the making give eleven; the next is the twelfth and the first
    // to curl the tentacle.
    for (int k = 1; k < 11; ++k)
        skin->update();
    EXPECT_EQ(leftmost->sittingPercent(), 0);
    skin->update();
    EXPECT_GT(leftmost->sittingPercent(), 0);
    cannon->isMoving = true;
    for (int k = 0; k < 5; ++k)
        skin->update();
    EXPECT_EQ(leftmost->sittingPercent(), 0);
}

TEST_F(CannonSkins, AFlapPlaysItsSoundEachTimeAndALaunchDropsTheEye) {
    auto skin = cannonSkin();
    // Lets the float-in finish, so that the eye's later movement comes from the launch alone.
    for (int k = 0; k < 60; ++k)
        skin->update();
    cannon->flap();
    skin->update();
    // The second flap comes one update after the first, while that one is still playing, and must
    // sound again all the same.
    cannon->flap();
    EXPECT_EQ(sounds, (std::vector<std::string>{"motherJellyFlap", "motherJellyFlap"}));
    for (int k = 0; k < 34; ++k)
        skin->update();

    cannon->shellLaunched();
    double lowest = 0;
    for (int k = 0; k < 34; ++k) {
        skin->update();
        // The y axis points down, so the lowest point of the eye is the largest y.
        lowest = std::max(lowest, skin->eyeCanvas()->y);
    }
    EXPECT_NEAR(lowest, 20, 0.5);
    const double rest = skin->eyeCanvas()->y;
    // Other ids, and every end, change nothing.
    cannon->endAnimation(BigJellySkin::LAUNCH_ANIMATION_ID);
    skin->playAnimation(7);
    skin->update();
    EXPECT_EQ(skin->eyeCanvas()->y, rest);
}

// The skin is read straight after its making: the tentacles are already curling, with no wait for
// a twelfth update, and the canvas has no offset to float in from.
TEST_F(CannonSkins, ABigJellyDecalRestsFromTheStartAndNeverFloatsIn) {
    auto jelly = platform::create<BigJelly>("BigJelly", DecalPicture{"decals/TexBigJelly.png", Vec2{64, 64}},
                                            Vec2{500, 200}, 80, 80, 0, false, false, false, false);
    auto skin = skinOf<BigJellySkin>(jelly);
    EXPECT_GT(skin->wavyTentacles()[0]->sittingPercent(), 0);
    EXPECT_EQ(skin->cannonCanvas()->x, 0);
    EXPECT_FALSE(std::dynamic_pointer_cast<CannonSkin>(std::shared_ptr<BigJellySkin>(skin)));
}

TEST_F(CannonSkins, TheDartCannonColoursTheFourCornersOfEveryImage) {
    cannon = platform::create<Cannon>(Vec2{300, 300}, 0);
    auto skin = std::dynamic_pointer_cast<CannonDartSkin>(SkinFactory::make(cannon));
    ASSERT_FALSE(skin); // FIREBALL's arena names the plain cannon
    // The factory picks the skin by the arena's character and not by the cannon, so the same
    // cannon yields the dart skin after this change.
    run.arena().character = &Character::DART;
    auto dart = std::dynamic_pointer_cast<CannonDartSkin>(SkinFactory::make(cannon));
    ASSERT_TRUE(dart);
    dart->colourCorners(0, 1.5);
    // Neighbouring corners alternate between two colours, and every image of the skin must carry
    // the same four.
    const std::uint32_t corners[] = {0x7FED11, 0x7F11ED, 0x7FED11, 0x7F11ED};
    const auto images = SceneUtils::getAllImagesRecurse(*dart);
    // The eye, six links of each of four tentacles and the bell.
    ASSERT_EQ(images.size(), 26u);
    for (const auto& image : images)
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(image->vertexColor(v), corners[v]) << v;
}

} // namespace
