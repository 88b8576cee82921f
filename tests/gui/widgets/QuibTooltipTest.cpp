/*
 * Hovers buttons and a GPU object, advances time by hand and checks when a tooltip appears, where
 * it sits and what hides it. Tooltips puts two buttons, each 100 pixels wide, on the menu layer,
 * spanning x 0 to 100 and 860 to 960. Their tooltips share the one graphic that gfx() returns, so
 * its parent and position describe whichever tooltip is showing.
 */
#include "gui/widgets/QuibTooltip.h"

#include "WidgetFixture.h"
#include "gui/widgets/QuibButton.h"
#include "platform/clips/TextField.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

using gui_test::drawnButton;
using platform::create;

namespace {

struct Tooltips : gui_test::UiFixture {
    std::shared_ptr<QuibButton> left;
    std::shared_ptr<QuibButton> right;
    Tooltips() {
        for (auto [name, x] : {std::pair{"left", 0.0}, std::pair{"right", 860.0}}) {
            auto drawn = drawnButton(name, x, 0);
            menuLayer->addChild(drawn);
            auto button = QuibButton::replaceButton(drawn);
            button->setTooltip("tooltipClose");
            (x == 0 ? left : right) = button;
        }
    }
    std::shared_ptr<platform::clips::Clip> gfx() { return QuibTooltip::theOneGfx(); }
    double width() { return gfx()->member("bg")->width(); }
};

} // namespace

TEST(QuibTooltip, ShowsAfterSevenHundredMillisecondsAndFadesIn) {
    Tooltips t;
    t.stage->pointerMove({40, 10});
    // One millisecond short of the delay, so that the next frame brings the total to exactly 700.
    t.frame(699);
    EXPECT_FALSE(t.left->tooltip()->isShowing());
    t.frame(1);
    ASSERT_TRUE(t.left->tooltip()->isShowing());
    EXPECT_EQ(t.gfx()->alpha(), 0);
    EXPECT_EQ(t.gfx()->parent(), t.menuLayer);
    // The fade starts from 0 on the frame that shows the tooltip and runs for 200 milliseconds:
    // 100 / 200 gives 0.5, and the next 100 completes it.
    t.frame(100);
    EXPECT_NEAR(t.gfx()->alpha(), 0.5, 1e-9);
    t.frame(100);
    EXPECT_EQ(t.gfx()->alpha(), 1);
}

TEST(QuibTooltip, SitsBelowThePointerAndFlipsNearTheRightEdge) {
    Tooltips t;
    t.stage->pointerMove({40, 10});
    t.frame(700);
    EXPECT_EQ(t.gfx()->x(), 40) << "its left edge at the pointer";
    EXPECT_EQ(t.gfx()->y(), 40) << "30 pixels below it";
    auto message = t.gfx()->memberAs<platform::clips::TextField>("message");
    EXPECT_EQ(message->text(), "Close");
    // The background is the text width plus 15 with a floor of 20, so a text narrower than 5
    // pixels still gets 20.
    EXPECT_NEAR(t.width(), std::max(message->textWidth() + 15, 20.0), 1e-6);

    // Onto the next object: the first hides at once, and the second waits its own delay.
    t.stage->pointerMove({900, 10});
    EXPECT_FALSE(t.left->tooltip()->isShowing());
    EXPECT_EQ(QuibTooltip::currentlyHoveredTooltip(), t.right->tooltip());
    t.frame(700);
    EXPECT_NEAR(t.gfx()->x() + t.width(), 925, 1e-6) << "its right edge 25 pixels right of the pointer";

    // Disabling takes the graphic off its layer at once; the 1000 milliseconds that follow are
    // longer than the delay, to show that it does not come back by itself.
    t.right->tooltip()->setEnabled(false);
    EXPECT_EQ(t.gfx()->parent(), nullptr);
    t.frame(1000);
    EXPECT_FALSE(t.right->tooltip()->isShowing()) << "nothing until a new hover";
}

TEST(QuibTooltip, AShortTextGetsTheNarrowestBackground) {
    Tooltips t;
    t.left->tooltip()->text = "";
    t.stage->pointerMove({40, 10});
    t.frame(700);
    EXPECT_EQ(t.width(), 20);
}

TEST(QuibTooltip, FollowsTheHoverOfAGpuObjectAndHidesOnAPress) {
    gui_test::UiFixture ui;
    auto gpuStage = create<platform::Stage>();
    auto marker = create<platform::Quad>(40, 40);
    gpuStage->addChild(marker);
    auto tooltip = QuibTooltip::forDisplayObject(marker, "start of the fly-over");
    // The event is dispatched straight to the marker, so no stage has to work out what lies under
    // the pointer.
    auto touch = [&](platform::TouchPhase phase) {
        platform::Touch t;
        t.phase = phase;
        t.target = marker;
        platform::TouchEvent e({t});
        marker->dispatchEvent(e);
    };
    touch(platform::TouchPhase::Hover);
    ui.frame(700);
    EXPECT_TRUE(tooltip->isShowing());
    EXPECT_EQ(QuibTooltip::theOneGfx()->parent(), ui.menuLayer) << "drawn on the native layer, above the GPU one";
    touch(platform::TouchPhase::Began);
    EXPECT_FALSE(tooltip->isShowing());
    EXPECT_FALSE(tooltip->isHovered());
}
