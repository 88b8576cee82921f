/*
 * Checks how the shell's skin squashes and relaxes, moves its eye and colours its pictures, by
 * stepping it one update at a time. The animation, pulse and colour counters each move by a step
 * per update, and making the skin already counts as one. Where an exact value matters, a test sets
 * a counter one step short of it, so that the next update lands on it. Events are sent through the
 * model, which the fixture keeps, and their effect is read from the skin.
 */
#include "skins/ShellSkin.h"

#include "SkinWorld.h"

#include <cmath>

namespace {

using namespace skins_testing;

class ShellSkins : public SkinWorld {
protected:
    std::shared_ptr<ShellSkin> fired(bool dart = false) {
        std::shared_ptr<Shell> shell;
        if (dart)
            shell = platform::create<ShellDart>(Vec2{100, 100}, 0);
        else
            shell = platform::create<Shell>(Vec2{100, 100}, 0);
        model = shell;
        auto skin = skinOf<ShellSkin>(shell);
        // Starts the pulse at a known point after the making, so scales do not depend on a drawn
        // phase.
        skin->setPulseCounter(0);
        return skin;
    }
    /// Updates until (and including) the n-th, counting the one of the skin's making as the first.
    static void updateTo(ShellSkin& skin, int n) {
        // Starts at 1 because the making was the first update: n = 26 runs 25 more.
        for (int k = 1; k < n; ++k)
            skin.update();
    }

    // Holds the shell of the latest fired() call, so that tests can send it events or move its
    // body; another call replaces it.
    std::shared_ptr<Shell> model;
};

TEST_F(ShellSkins, AFiredShellRelaxesFromFullSquashOnItsTwentySeventhUpdate) {
    auto skin = fired();
    EXPECT_NEAR(skin->thrustMorphCounter(), 1 - ShellSkin::UNSQUISH_SPEED, 1e-12);
    updateTo(*skin, 26);
    EXPECT_GT(skin->thrustMorphCounter(), 0);
    // One step before 0, so the coming update finds the pulse at 0 and the scale shows the squash
    // alone.
    skin->setPulseCounter(-ShellSkin::PULSE_SPEED);
    skin->update();
    // Exactly 0 and not merely close: the counter stops at 0 instead of running below it.
    EXPECT_EQ(skin->thrustMorphCounter(), 0);
    EXPECT_NEAR(skin->topCanvas()->scaleX, 1, 1e-9);
}

TEST_F(ShellSkins, AnyAnimationSquashesFullyOnTheFourthUpdateAndItsEndRelaxes) {
    for (int id :
         {ShellSkin::ANIM_THRUSTING, ShellSkin::ANIM_PARACHUTE, ShellSkin::ANIM_GHOST, ShellSkin::ANIM_GRAPPLE}) {
        auto skin = fired();
        // Forty updates are well past the twenty-seven that relaxing takes, so the animation
        // starts from no squash at all.
        updateTo(*skin, 40);
        ASSERT_EQ(skin->thrustMorphCounter(), 0);
        const auto front = skin->topCanvas()->getChildAt(0);
        skin->playAnimation(id);
        // Each update adds 0.3, and the fourth would give 1.2 but is held at 1.
        for (double expected : {0.3, 0.6, 0.9}) {
            skin->update();
            EXPECT_NEAR(skin->thrustMorphCounter(), expected, 1e-12) << id;
        }
        skin->setPulseCounter(-ShellSkin::PULSE_SPEED);
        skin->update();
        EXPECT_EQ(skin->thrustMorphCounter(), 1) << id;
        // At full squash the width gains 0.4 and the height loses 0.4.
        EXPECT_NEAR(skin->bottomCanvas()->scaleX, 1.4, 1e-9);
        EXPECT_NEAR(skin->bottomCanvas()->scaleY, 0.6, 1e-9);
        EXPECT_EQ(skin->topCanvas()->getChildAt(0), front) << "no picture changes for " << id;
        skin->endAnimation(id);
        skin->update();
        EXPECT_LT(skin->thrustMorphCounter(), 1);
    }
}

TEST_F(ShellSkins, ABounceDuringAnAnimationKeepsTheSquashFull) {
    auto skin = fired();
    skin->playAnimation(ShellSkin::ANIM_THRUSTING);
    UiEvent bounce(UiEvent::BOUNCED);
    // Sent to the model, so it reaches the skin only by way of the skin's listening to its shell.
    model->dispatchEvent(bounce);
    skin->update();
    EXPECT_EQ(skin->thrustMorphCounter(), 1);
}

TEST_F(ShellSkins, BallFormShowsTheBallOnBothLayersUnscaledWithTheEyeAtTheCentre) {
    auto skin = fired();
    skin->playAnimation(ShellSkin::ANIM_BALL);
    const auto ball = TextureList::i().shellBallFront->texture;
    for (const auto& canvas : {skin->bottomCanvas(), skin->topCanvas()})
        EXPECT_EQ(std::dynamic_pointer_cast<platform::Image>(canvas->getChildAt(0))->texture(), ball);
    // In ball form the eye moves from its usual 10 pixels in front to the centre, and the end of
    // the animation puts it back.
    EXPECT_EQ(skin->eyeRotationCanvas()->x, 0);
    skin->endAnimation(ShellSkin::ANIM_BALL);
    EXPECT_EQ(skin->eyeRotationCanvas()->x, 10);
}

TEST_F(ShellSkins, TheEyeColourCyclesThroughThePhase) {
    const struct {
        double phase;
        std::uint32_t colour;
    } cases[] = {{0, 0x7F7F7F}, {0.25, 0xFF007F}, {0.75, 0x00FF7F}};
    for (const auto& [phase, colour] : cases)
        EXPECT_EQ(ShellSkin::eyeColour(phase), colour) << phase;

    auto skin = fired();
    skin->setColourMorphCounter(0.25 - ShellSkin::COLOUR_MORPH_SPEED);
    skin->update();
    EXPECT_EQ(skin->eyeImage()->color(), 0xFF007Fu);
}

TEST_F(ShellSkins, BlueFlamesSpikeTheEyeForGoodAndSquashUntilTheNextAnimationEnd) {
    auto skin = fired();
    UiEvent flamed(UiEvent::BLUE_FLAMED);
    model->dispatchEvent(flamed);
    const auto spiked = TextureList::i().shellEyeSpiked->texture;
    EXPECT_EQ(skin->eyeImage()->texture(), spiked);
    // Long enough for an ordinary squash to have relaxed, so a counter still at 1 means that the
    // flames are holding it.
    updateTo(*skin, 40);
    EXPECT_EQ(skin->thrustMorphCounter(), 1);
    skin->endAnimation(ShellSkin::ANIM_THRUSTING);
    skin->update();
    EXPECT_LT(skin->thrustMorphCounter(), 1);
    EXPECT_EQ(skin->eyeImage()->texture(), spiked);
}

TEST_F(ShellSkins, TheDartShellShowsALeftToRightGradientOnEveryImage) {
    auto skin = fired(true);
    // Brings the phase to exactly 0 on the next update, which fixes both ends of the gradient.
    skin->setColourMorphCounter(-ShellSkin::COLOUR_MORPH_SPEED);
    skin->update();
    ASSERT_EQ(skin->colourMorphCounter(), 0);
    int images = 0;
    for (const auto& canvas : {skin->bottomCanvas(), skin->eyeCanvas(), skin->topCanvas()}) {
        for (const auto& child : canvas->children()) {
            auto image = std::dynamic_pointer_cast<platform::Image>(child);
            ASSERT_TRUE(image);
            ++images;
            // Corners 0 and 2 are the left edge and show the colour of phase 0; corners 1 and 3
            // are the right edge, a quarter of the cycle on.
            EXPECT_EQ(image->vertexColor(0), 0x7F7F7Fu);
            EXPECT_EQ(image->vertexColor(2), 0x7F7F7Fu);
            EXPECT_EQ(image->vertexColor(1), 0xFF007Fu);
            EXPECT_EQ(image->vertexColor(3), 0xFF007Fu);
        }
    }
    // Without this count an empty canvas would pass the loop unnoticed.
    EXPECT_EQ(images, 4);
}

TEST_F(ShellSkins, AShellFlyingBackwardsHoldsItsEyeLevel) {
    auto skin = fired();
    // Has to come before the body's velocity is set below.
    model->create();
    // Facing right and falling straight back: the eye may not trail up or down at all.
    model->body()->setLinearVelocity({-10, 0});
    // Sixty pixels further down, so an eye that trails behind the body would be drawn above it.
    model->setPosition({100, 160});
    skin->update();
    EXPECT_EQ(skin->eyeCanvas()->y, 0);
    model->body()->setLinearVelocity({10, 0});
    skin->update();
    // The eye still lags above the body, and now may show it, by at most 16 pixels.
    EXPECT_LT(skin->eyeCanvas()->y, 0);
    EXPECT_GE(skin->eyeCanvas()->y, -16);
}

} // namespace
