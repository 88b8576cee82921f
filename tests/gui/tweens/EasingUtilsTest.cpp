/*
 * Checks the easing curves at known points, then the tweens that fade, slide, spin and scale an
 * object. The fixture moves a virtual clock 100 ms per frame, so the expected values follow from
 * elapsed time over duration, put through the ease. The tests also fix how tweens meet: a new fade
 * or slide replaces the running one of its kind, while scale tweens run side by side.
 */
#include "gui/tweens/EasingUtils.h"

#include "../UiFixture.h"
#include "platform/scene/DisplayObjectContainer.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace EasingUtils;
using platform::create;
using platform::clips::Clip;

namespace {

struct Tweens : gui_test::UiFixture {
    std::shared_ptr<Clip> clip = create<Clip>();
    // The clip has to be on the stage, because a fade ends on its first frame for an object that
    // is not.
    Tweens() { stage->addChild(clip); }
};

} // namespace

TEST(EasingCurves, GiveTheirValuesAtKnownPoints) {
    // The values follow from the formulas: quadraticOut at 0.5 is 1 - 0.5^2 = 0.75 and outQuart is
    // 1 - 0.5^4 = 0.9375. powOut at 1 is 1 - 2^-10, just short of 1, so a tween using it has to
    // set its end value itself.
    const struct {
        const char* name;
        Ease ease;
        double x, expected;
    } cases[] = {
        {"quadraticIn", easeQuadraticIn, 0.5, 0.25},
        {"quadraticOut", easeQuadraticOut, 0.5, 0.75},
        {"outQuart", easeOutQuart, 0.5, 0.9375},
        {"powOut at 1", easePowOut, 1, 0.9990234375},
        {"powInOut", easePowInOut, 0.25, 0.5 * std::pow(2, -5)},
        {"powInOut late", easePowInOut, 0.75, 0.5 * (2 - std::pow(2, -5))},
        {"inOutCubic", easeInOutCubic, 0.25, 0.0625},
        {"inOutCubic late", easeInOutCubic, 0.75, 0.9375},
        {"overshoot", easeOvershoot, 0.5, 1.0876975},
        {"overshootMore", easeOvershootMore, 0.5, 1.5},
        {"overshootLess", easeOvershootLess, 0.5, 0.98134875},
        {"bounceOut first arc", bounceOut, 0.2, 0.3025},
        {"bounceOut end", bounceOut, 1, 1},
        {"bezier symmetric",
         [](double x) {
             return easeCubicBezier(x, {0.5, 0, 0.5, 1});
         },
         0.5, 0.5},
        {"bezier before start", [](double x) { return easeCubicBezier(x); }, -0.5, 0},
        {"bezier past end", [](double x) { return easeCubicBezier(x); }, 1.5, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.ease(c.x), c.expected, 1e-6) << c.name;

    // A symmetric timing curve mirrors about its middle; the overshooting one rises past 1 before it settles.
    const std::array<double, 4> inOut{0.5, 0, 0.5, 1};
    // Mirrored about the middle, the values at x and 1 - x add up to 1.
    EXPECT_NEAR(easeCubicBezier(0.2, inOut) + easeCubicBezier(0.8, inOut), 1, 1e-4);
    double highest = 0;
    for (int i = 0; i <= 100; ++i)
        highest = std::max(highest, easeCubicBezierOvershootIn(i / 100.0));
    EXPECT_GT(highest, 1.02);
    EXPECT_NEAR(easeCubicBezierOvershootIn(1), 1, 1e-9);
}

TEST(Fades, FollowTheWallClockAndLandOnTheirEndValues) {
    Tweens t;
    bool done = false;
    // Hidden first, to show that a fade-in makes its object visible at once, at alpha 0.
    t.clip->setVisible(false);
    fadeIn(
        t.clip, 500, [&] { done = true; }, 0.8);
    EXPECT_TRUE(t.clip->visible());
    EXPECT_EQ(t.clip->alpha(), 0);
    t.frames(3);
    EXPECT_NEAR(t.clip->alpha(), 0.6, 1e-9) << "full opacity per 500 ms";
    EXPECT_FALSE(done);
    t.frame();
    EXPECT_NEAR(t.clip->alpha(), 0.8, 1e-9) << "a fade to 0.8 over 500 ms ends after 400 ms";
    EXPECT_TRUE(done);
    EXPECT_EQ(running(), 0);

    // A fade-out starts from full alpha, whatever the alpha was, and may take the object away.
    t.clip->setAlpha(0.5);
    // With both flags set, the end takes the clip off its parent and hides it.
    fadeOut(t.clip, 1000, true, true);
    EXPECT_EQ(t.clip->alpha(), 1);
    t.frames(5);
    EXPECT_NEAR(t.clip->alpha(), 0.5, 1e-9);
    t.frames(5);
    EXPECT_EQ(t.clip->alpha(), 0);
    EXPECT_EQ(t.clip->parent(), nullptr);
    EXPECT_FALSE(t.clip->visible());
}

TEST(Fades, ANewFadeCancelsTheRunningOneWithoutItsEnd) {
    Tweens t;
    bool outDone = false;
    fadeOut(t.clip, 1000, true, true, [&] { outDone = true; });
    t.frames(3);
    fadeIn(t.clip, 1000);
    EXPECT_EQ(t.clip->alpha(), 0);
    // These 1200 ms outlast the new fade and also the 700 ms the old one had left, so an old fade
    // still running would have removed and hidden the clip by now.
    t.frames(12);
    EXPECT_FALSE(outDone);
    EXPECT_NE(t.clip->parent(), nullptr);
    EXPECT_TRUE(t.clip->visible());
    EXPECT_EQ(t.clip->alpha(), 1);
}

TEST(Fades, EndOnTheFirstFrameOffTheStage) {
    Tweens t;
    auto loose = create<Clip>();
    int completions = 0;
    fadeOut(loose, 1000, false, true, [&] { ++completions; });
    // One frame is a tenth of the duration, which would leave an alpha of 0.9 on the stage; off
    // it, the fade jumps to its end and still reports completion once.
    t.frame();
    EXPECT_EQ(loose->alpha(), 0);
    EXPECT_FALSE(loose->visible());
    EXPECT_EQ(completions, 1);

    // The GPU layer's objects are tweened by the same native frames.
    auto gpuStage = create<platform::Stage>();
    auto quad = create<platform::Quad>(10, 10);
    gpuStage->addChild(quad);
    fadeIn(quad, 200);
    t.frame();
    EXPECT_NEAR(quad->alpha, 0.5, 1e-9);
    quad->removeFromParent();
    t.frame();
    EXPECT_EQ(quad->alpha, 1);
}

TEST(Slides, EaseToTheDestinationAndASecondReplacesTheFirst) {
    Tweens t;
    bool arrived = false;
    slide(t.clip, 1000, {100, 200}, easeQuadraticIn, false, false, 90);
    // Halfway, quadraticIn gives 0.25: x is 25, y is 50 and the rotation is a quarter of 90.
    t.frames(5);
    EXPECT_NEAR(t.clip->x(), 25, 1e-9);
    EXPECT_NEAR(t.clip->rotation(), 22.5, 1e-9);
    EXPECT_TRUE(isSliding(t.clip));

    // The empty ease falls back to quadraticOut, which gives 0.75 halfway: y goes from 50 to 12.5.
    // The true hides the clip on arrival.
    slide(t.clip, 1000, {25, 0}, {}, true, false, -1, [&] { arrived = true; });
    t.frames(5);
    EXPECT_NEAR(t.clip->y(), 50 - 50 * 0.75, 1e-9) << "from where the first slide left it, eased out";
    EXPECT_NEAR(t.clip->rotation(), 22.5, 1e-9) << "-1 leaves the rotation alone";
    EXPECT_TRUE(isSliding(t.clip));
    t.frames(5);
    EXPECT_FALSE(isSliding(t.clip));
    EXPECT_TRUE(arrived);
    EXPECT_EQ(t.clip->y(), 0);
    EXPECT_FALSE(t.clip->visible());
}

TEST(SpinsAndGrowth, StackAndLandExactly) {
    Tweens t;
    spin(t.clip, 1000, 2);
    // Two turns are wound back at the start, so the spin ends at rotation 0.
    EXPECT_EQ(t.clip->rotation(), -720);
    t.frames(10);
    EXPECT_EQ(t.clip->rotation(), 0) << "the ease never reaches 1; the end does";

    int arrivals = 0;
    growShrink(t.clip, 1000, 0.5, 1, {}, false, [&] { ++arrivals; });
    growShrink(t.clip, 2000, 0, 2, easeQuadraticIn, true, [&] { ++arrivals; });
    // At 500 of 2000 ms the second tween's progress is 0.25, squared by its ease to 0.0625, and
    // twice that is 0.125. The first tween is still running but its scale is overwritten.
    t.frames(5);
    EXPECT_NEAR(t.clip->scaleX(), 2 * 0.25 * 0.25, 1e-9) << "the later tween sets the scale after the first";
    t.frames(5);
    EXPECT_EQ(arrivals, 1);
    t.frames(10);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(t.clip->scaleX(), 2);
    EXPECT_EQ(t.clip->parent(), nullptr);
}
