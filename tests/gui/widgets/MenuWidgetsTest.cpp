/*
 * Drives the menu widgets as a user would: a player for labelled clips, a star slider, a select
 * box and a text box with its overlay. The fixture adds the clip library and pointer input to the
 * stepped native stage. Each test puts a widget on that stage, steps frames or sends input, and
 * compares the widget's state with the events its listeners counted.
 */
#include "WidgetFixture.h"
#include "gui/widgets/ClipController.h"
#include "gui/widgets/FiveStars.h"
#include "gui/widgets/QuibSelectBox.h"
#include "gui/widgets/TextBox.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

using namespace gui_test;
using platform::clips::Clip;

namespace {

struct Widgets : UiFixture {
    platform::clips::ClipLibrary clips{CONTENT_CLIPS};
    Widgets() { stage->setSize({960, 540}); }

    // Moves to the point first, so that a press or release happens there; "move" does nothing
    // more. The type is wrapped in a string because comparing two char pointers would compare
    // addresses.
    void pointer(const char* type, platform::Vec2 at) {
        stage->pointerMove(at);
        if (std::string(type) == "down")
            stage->pointerDown(at);
        else if (std::string(type) == "up")
            stage->pointerUp(at);
    }
    // The offset `dx` picks the left or right half of a star.
    static platform::Vec2 middle(const Clip& clip, double dx = 0) {
        const auto box = clip.bounds(nullptr);
        return {box.x + box.width / 2 + dx, box.y + box.height / 2};
    }
};

/// A clip of `frames` frames with the given labels, shown on the stage at frame `at`.
std::shared_ptr<Clip> timelineClip(Widgets& w, int frames, std::vector<platform::clips::Timeline::Label> labels,
                                   int at = 1) {
    auto clip = platform::create<Clip>();
    auto line = std::make_unique<platform::clips::Timeline>(frames);
    line->setLabels(std::move(labels));
    clip->setTimeline(std::move(line));
    // The timeline has to be set before this, since it supplies the frames to go to.
    clip->gotoAndStop(at);
    w.menuLayer->addChild(clip);
    return clip;
}

} // namespace

TEST(ClipPlayer, LoopsBetweenALabelAndLoopBackAndStopsAtEitherEnd) {
    Widgets w;
    auto clip = timelineClip(w, 30, {{"idle", 1}, {"loopBack", 20}});
    auto player = platform::create<ClipController>(clip);
    int completes = 0;
    player->addEventListener(ClipController::COMPLETE, [&](platform::Event&) { ++completes; });
    player->playForwards();
    std::vector<int> shown;
    // The clip starts on frame 1, so shown[0] is 2 and shown[17] is 19. The next step would show
    // frame 20, whose loopBack label sends it to 1 instead.
    for (int i = 0; i < 22; ++i) {
        w.frame();
        shown.push_back(clip->currentFrame());
    }
    EXPECT_EQ(shown[18], 1) << "frame 20 carries loopBack: back to the label before it";
    EXPECT_EQ(shown[19], 2);
    EXPECT_EQ(completes, 0);

    player->gotoLabel("loopBack");
    w.frame();
    EXPECT_EQ(clip->currentFrame(), 20) << "a jump holds its frame";
    // Put on the last frame by hand, past loopBack, so playing forwards has nowhere left to go.
    clip->gotoAndStop(30);
    player->playForwards();
    w.frame();
    EXPECT_EQ(completes, 1) << "the last frame ends forward play at once";
    EXPECT_EQ(player->state(), ClipController::STOPPED);

    clip->removeFromParent();
    EXPECT_EQ(player->clip, nullptr) << "leaving the display ends the player";
}

TEST(ClipPlayer, PlayingBackwardsStopsOnTheStopLabelBelow) {
    Widgets w;
    // Labels may share a name and a frame: "stop" stands on both 1 and 11.
    auto clip = timelineClip(w, 21, {{"world1", 1}, {"stop", 1}, {"world2", 11}, {"stop", 11}, {"world3", 21}}, 21);
    auto player = platform::create<ClipController>(clip);
    int completes = 0;
    player->addEventListener(ClipController::COMPLETE, [&](platform::Event&) { ++completes; });
    player->playBackwards();
    // Ten frames lead from 21 down to 11; the other five show that the player stays there and
    // completes once.
    w.frames(15);
    EXPECT_EQ(clip->currentFrame(), 11);
    EXPECT_EQ(completes, 1);
}

TEST(FiveStarsSlider, HalfStarsFollowThePressAndTheReleaseAnywhereSaysChange) {
    Widgets w;
    auto gfx = w.clips.create("SprOptionsMenu")->find("mainPanel.musicVolume");
    ASSERT_TRUE(gfx);
    w.menuLayer->addChild(gfx);
    auto stars = platform::create<FiveStars>(gfx);
    EXPECT_EQ(stars->value(), 2500) << "a new slider shows half the row";
    int changes = 0;
    stars->addEventListener(FiveStars::CHANGE, [&](platform::Event&) { ++changes; });

    auto third = gfx->member("empty3");
    w.pointer("move", Widgets::middle(*third, 8));
    EXPECT_EQ(stars->value(), 2500) << "moving without a press changes nothing";
    // Each star is worth 1000 and each half 500: the left half of the third star gives 2500, its
    // right half 3000.
    w.pointer("down", Widgets::middle(*third, -8));
    EXPECT_EQ(stars->value(), 2500);
    w.pointer("move", Widgets::middle(*third, 8));
    EXPECT_EQ(stars->value(), 3000);
    w.pointer("move", Widgets::middle(*gfx->member("empty5"), 8));
    EXPECT_EQ(stars->value(), 5000);
    EXPECT_DOUBLE_EQ(gfx->member("ratingMask")->scaleX(), 1.0);
    // Dragging changes the value but stays silent; the event comes once, with the release.
    EXPECT_EQ(changes, 0);
    w.pointer("up", {900, 500});
    EXPECT_EQ(changes, 1) << "the release outside the row ends the press";

    w.pointer("down", Widgets::middle(*gfx->member("none")));
    EXPECT_EQ(stars->value(), 0);
    w.pointer("up", {900, 500});

    // Values written from outside are held within 0 and 5000.
    for (auto [written, stored] : {std::pair{6000, 5000}, std::pair{-10, 0}}) {
        stars->setValue(written);
        EXPECT_EQ(stars->value(), stored);
    }
    stars->setPercentValue(0.5);
    EXPECT_EQ(stars->value(), 2500);
}

TEST(SelectBox, ListsAnEmptyRowFirstAndFindsOnlyListedValues) {
    Widgets w;
    auto box = platform::create<QuibSelectBox>(w.clips.create("QuibSelectBoxGraphic"));
    w.menuLayer->addChild(box);
    std::vector<std::optional<int>> chosen;
    box->addEventListener(QuibSelectBox::SELECTED_CHANGED_EVENT,
                          [&](platform::Event&) { chosen.push_back(box->selectedData()->value); });
    // The box puts an empty row before these three, and the added one makes five, so "extra" is
    // child 4.
    box->setDataList({{"one", 1}, {"two", 2}, {"again", 1}});
    box->addLabelValue("extra", 9);
    EXPECT_EQ(box->itemsHolder()->numChildren(), 5);
    EXPECT_DOUBLE_EQ(box->itemsHolder()->childAt(4)->y(), 4 * QuibSelectBox::ROW_HEIGHT);

    box->setSelectedValue(1);
    EXPECT_EQ(box->selectedData()->label, "one") << "the first of two equal values";
    // A value that is not found selects the empty row and still announces the change, which is why
    // the list of choices ends with an empty value.
    box->setSelectedValue(9);
    EXPECT_EQ(box->selectedData()->label, "") << "a row added by label and value is not looked up";
    EXPECT_EQ(chosen, (std::vector<std::optional<int>>{1, std::nullopt}));

    EXPECT_FALSE(box->isOpen());
    box->open();
    ASSERT_TRUE(box->isOpen());
    // The row chosen by click is the one the lookup by value could not find.
    w.pointer("down", Widgets::middle(*box->itemsHolder()->childAt(4)));
    w.pointer("up", Widgets::middle(*box->itemsHolder()->childAt(4)));
    EXPECT_EQ(box->selectedData()->value, 9) << "a click chooses the row";
    EXPECT_FALSE(box->isOpen()) << "and closes the list";
}

TEST(TextInput, TypedKeysStayInTheBoxAndAReshownBoxKeepsItsPlace) {
    Widgets w;
    int keysBelow = 0;
    w.stage->addEventListener("keyDown", [&](platform::Event&) { ++keysBelow; });
    // The count runs on over both passes: the first box keeps its key, so it stays 0, and the
    // second lets one through, which makes it 1.
    for (bool stopProp : {true, false}) {
        auto box = platform::create<TextBox>(80, 20, 0, false, 12, "arial", nullptr, stopProp);
        w.menuLayer->addChild(box);
        w.stage->setFocus(box->textField);
        w.stage->keyDown('M');
        w.stage->keyUp('M');
        EXPECT_EQ(keysBelow, stopProp ? 0 : 1) << "stopProp " << stopProp;
        box->removeFromParent();
    }
    auto box = platform::create<TextBox>(80, 40);
    EXPECT_TRUE(box->textField->wordWrap()) << "taller than a line: it wraps";
    box->setText(std::nullopt);
    EXPECT_EQ(box->getText(), "");

    auto gpu = platform::create<platform::Stage>();
    auto panel = platform::create<platform::Quad>(100, 100, 0xffffff);
    panel->x = 200;
    box->setPosition({10, 20});
    // The overlay is shared between tests, so it is reset before use and again at the end.
    TextBoxOverlay::reset();
    w.stage->addChild(TextBoxOverlay::instance());
    // Registered while the panel is off its stage; the box appears and goes with the panel from
    // then on.
    TextBoxOverlay::i().addTextBox(box, panel);
    // The box belongs at the panel's 200 plus its own 10. If each showing added the panel's place
    // to the box's last position, the second would give 410; repeating it guards against that
    // drift.
    for (int showing = 0; showing < 3; ++showing) {
        gpu->addChild(panel);
        EXPECT_EQ(box->parent().get(), TextBoxOverlay::instance().get());
        EXPECT_DOUBLE_EQ(box->x(), 210) << "showing " << showing;
        EXPECT_DOUBLE_EQ(box->y(), 20);
        gpu->removeChild(panel);
        EXPECT_FALSE(box->parent()) << "the panel left the stage: so did its box";
    }
    TextBoxOverlay::reset();
}
