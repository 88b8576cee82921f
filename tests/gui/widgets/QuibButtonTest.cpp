/*
 * Swaps drawn buttons and a check box for live QuibButtons on a test stage, then checks which art
 * they show. Buttons builds the scene and counts clicks; the pointer test sends events through the
 * stage and reads the current art back by name with shown(). The drawn button covers x 200 to 300
 * and y 100 to 140, so (250, 120) is its middle and (10, 10) lies off it.
 */
#include "gui/widgets/QuibButton.h"

#include "WidgetFixture.h"
#include "core/Config.h"
#include "gui/QuibUtils.h"

#include <gtest/gtest.h>

using gui_test::drawnButton;
using platform::create;
using platform::clips::Clip;

namespace {

struct Buttons : gui_test::UiFixture {
    std::shared_ptr<Clip> screen = create<Clip>();
    int clicks = 0;
    std::shared_ptr<QuibButton> button;

    Buttons() {
        menuLayer->addChild(screen);
        // The drawn button sits between two plain clips, so index 1 tells a replacement in place
        // from one appended at the end.
        screen->addChild(create<Clip>());
        auto drawn = drawnButton("playButton", 200, 100);
        screen->addChild(drawn);
        screen->addChild(create<Clip>());
        screen->setMember("playButton", drawn);
        // The callback holds this, so a Buttons object must stay where it was built for as long as
        // the button can be clicked.
        button = QuibButton::replaceButton(
            drawn, [this] { ++clicks; }, std::string("play"));
    }
    std::string shown() const { return button->shownArt() ? button->shownArt()->name() : "none"; }
};

} // namespace

TEST(QuibButton, TakesTheDrawnButtonsPlaceAndName) {
    Buttons b;
    EXPECT_EQ(b.screen->childIndex(*b.button), 1);
    EXPECT_EQ(b.screen->numChildren(), 3) << "the drawn button left";
    EXPECT_EQ(b.screen->member("playButton"), b.button);
    EXPECT_EQ(b.button->x(), 200);
    EXPECT_EQ(b.shown(), "up");
    auto labels = QuibUtils::buttonClasses(b.button, QuibUtils::is<platform::clips::TextField>());
    ASSERT_EQ(labels.size(), 3u) << "one label in each of up, over and down; none in the hit art";
    for (const auto& label : labels)
        EXPECT_EQ(std::static_pointer_cast<platform::clips::TextField>(label)->text(), "play");
    EXPECT_EQ(QuibButton::replaceButton(nullptr), nullptr);
}

TEST(QuibButton, ShowsPointerStatesAndClicksWhenATouchEndsOnIt) {
    Buttons b;
    b.stage->pointerMove({250, 120});
    EXPECT_EQ(b.shown(), "over");
    b.stage->pointerDown({250, 120});
    EXPECT_EQ(b.shown(), "down");
    b.stage->pointerUp({250, 120});
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(b.button->buttonState(), QuibButton::BUTTON_STATE_OVER);
    EXPECT_EQ(b.shown(), "down") << "a quick tap stays visible";
    // The state is over as soon as the press ends, but the down art stays until these frames have
    // run.
    b.frames(2);
    EXPECT_EQ(b.shown(), "over");
    b.stage->pointerMove({10, 10});
    EXPECT_EQ(b.shown(), "up");

    // Disabled, it ignores the pointer, runs no click and is greyed until enabled again.
    b.button->setEnabled(false);
    EXPECT_NEAR(b.button->colorTransform().multiplier.r, 0.3, 1e-6);
    b.stage->pointerMove({250, 120});
    b.stage->pointerDown({250, 120});
    b.stage->pointerUp({250, 120});
    // Called directly as well, since being disabled must also stop a click that does not come from
    // the pointer; the count keeps the 1 from the first tap.
    b.button->clicked();
    EXPECT_EQ(b.clicks, 1);
    EXPECT_EQ(b.shown(), "up");
    b.button->setEnabled(true);
    EXPECT_EQ(b.button->colorTransform().multiplier.r, 1);
}

TEST(QuibButton, KeepsItsHighlightOnTopOfWhateverItShows) {
    Buttons b;
    b.button->setHilighted(true);
    auto& inner = *b.button->container();
    EXPECT_EQ(inner.childAt(inner.numChildren() - 1), b.button->highlight());
    auto shortOne = QuibButton::replaceButton(drawnButton("short"), {}, {}, {}, false);
    // A margin common to both outlines cancels out: the short one frames all 40 pixels, the long
    // one 40 / 1.8 = 22.22, a difference of 17.78.
    EXPECT_NEAR(shortOne->highlight()->height() - b.button->highlight()->height(), 40 - 40 / 1.8, 0.01)
        << "a long button's outline frames only its top part";
    b.stage->pointerMove({250, 120});
    EXPECT_EQ(b.shown(), "over");
    EXPECT_EQ(inner.childAt(inner.numChildren() - 1), b.button->highlight());
    b.button->setHilighted(false);
    EXPECT_EQ(b.button->highlight()->parent(), nullptr);
}

TEST(QuibButton, AOneButtonCheckboxShowsItsOverArtWhenSelected) {
    gui_test::UiFixture ui;
    auto box = create<Clip>();
    ui.menuLayer->addChild(box);
    // With no deselected button drawn, both states come from this one button: its over art for
    // state 0, its up art for state 1.
    auto selected = drawnButton("selected");
    box->addChild(selected);
    box->setMember("selected", selected);
    auto checkbox = QuibButton::replaceCheckbox(box);
    ASSERT_NE(checkbox, nullptr);
    EXPECT_EQ(checkbox->numSelectedStates(), 2);
    EXPECT_TRUE(checkbox->selected());
    EXPECT_EQ(checkbox->shownArt()->name(), "over");
    checkbox->toggleSelected();
    EXPECT_EQ(checkbox->shownArt()->name(), "up");
    checkbox->setSelectedState(2);
    EXPECT_EQ(checkbox->shownArt()->name(), "over") << "a state beyond the drawn ones shows the first";
    EXPECT_EQ(checkbox->parent(), ui.menuLayer) << "in the check box's place";
}
