/*
 * Turns drawn buttons and check boxes into QuibSceneButtons and checks how they answer touches, a
 * throwing click handler and changes of the selected state. Pressing places one button from the
 * clip library on a 960 by 540 stage; its tests take points from the button's bounds, send touch
 * phases through the stage and read the state, the click count or the captured log. The check box
 * test builds its own boxes and compares their art by identity and width.
 */
#include "gui/widgets/QuibSceneButton.h"

#include "LogCapture.h"
#include "OffscreenGl.h"
#include "platform/base/Singletons.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/VectorShape.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

using platform::TouchPhase;

namespace {

std::shared_ptr<platform::clips::SimpleButton> drawnCornerButton(platform::clips::ClipLibrary& library) {
    auto clip = library.create("SprSystemMenuButton");
    return clip ? clip->memberAs<platform::clips::SimpleButton>("button") : nullptr;
}

// A drawn button whose every state is one square of the given side.
std::shared_ptr<platform::clips::SimpleButton> squareButton(const std::string& name, double side) {
    auto button = platform::create<platform::clips::SimpleButton>();
    button->setName(name);
    auto art = [side] {
        auto clip = platform::create<platform::clips::Clip>();
        clip->addChild(platform::clips::VectorShape::rectangle({0, 0, side, side}, platform::Color::rgb(0x336699)));
        return clip;
    };
    button->setUpState(art());
    button->setOverState(art());
    button->setDownState(art());
    button->setHitState(art());
    return button;
}

std::shared_ptr<platform::clips::Clip>
checkbox(platform::clips::Clip& parent, const std::string& name,
         const std::vector<std::shared_ptr<platform::clips::SimpleButton>>& states) {
    auto box = platform::create<platform::clips::Clip>();
    box->setName(name);
    for (const auto& state : states) {
        box->addChild(state);
        box->setMember(state->name(), state);
    }
    parent.addChild(box);
    parent.setMember(name, box);
    return box;
}

struct Pressing {
    // Members are built in this order and destroyed in reverse, so the GL context exists before
    // the library, stage and button and outlasts them.
    testing_support::OffscreenGl gl{960, 540};
    testing_support::LogCapture log;
    platform::clips::ClipLibrary library{CONTENT_CLIPS};
    std::shared_ptr<platform::Stage> stage = platform::create<platform::Stage>();
    std::shared_ptr<QuibSceneButton> button;
    int clicks = 0;

    Pressing() {
        stage->resize(960, 540);
        button = QuibSceneButton::fromSimpleButton(drawnCornerButton(library), [this] { ++clicks; });
        button->x = 400;
        button->y = 200;
        stage->addChild(button);
    }
    // A destructor's body runs before the members are destroyed, so the singletons go while the GL
    // context is still there.
    ~Pressing() { platform::Singletons::destroyAll(); }

    platform::Vec2 centre() const {
        const auto box = button->getBounds(stage.get());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    double right() const {
        const auto box = button->getBounds(stage.get());
        return box.x + box.width;
    }
};

} // namespace

// Released beyond the margin, the press was dragged away: the end shows the over art and triggers nothing.
TEST(QuibSceneButton, APressTriggersWhenReleasedWithinFiftyPixels) {
    struct Case {
        double releaseBeyondRightEdge;
        bool triggers;
        int stateAfter;
    };
    // Ten pixels inside the edge and 30 beyond it both click, but the outside release leaves the
    // button up rather than over; 80 is past the margin of 50.
    for (const Case& c : {Case{-10, true, QuibSceneButton::STATE_OVER}, Case{30, true, QuibSceneButton::STATE_UP},
                          Case{80, false, QuibSceneButton::STATE_OVER}}) {
        Pressing p;
        ASSERT_NE(p.button, nullptr);
        const auto at = p.centre();
        p.stage->touch(0, TouchPhase::Began, at.x, at.y);
        EXPECT_EQ(p.button->state(), QuibSceneButton::STATE_DOWN);
        // The edge is measured while the button is held, so any change the pressed look makes to
        // the bounds is already included.
        const double x = p.right() + c.releaseBeyondRightEdge;
        p.stage->touch(0, TouchPhase::Moved, x, at.y);
        p.stage->touch(0, TouchPhase::Ended, x, at.y);
        EXPECT_EQ(p.clicks, c.triggers ? 1 : 0) << c.releaseBeyondRightEdge;
        EXPECT_EQ(p.button->state(), c.stateAfter) << c.releaseBeyondRightEdge;
    }
}

TEST(QuibSceneButton, ThePressedLookIsTheOverArtMovedAndADisabledButtonSwallowsTouches) {
    Pressing p;
    const auto at = p.centre();
    p.stage->touch(0, TouchPhase::Began, at.x, at.y);
    // Both states are one object, so the press shifts the over art itself and the release must set
    // its x back to 0, or the over look would stay displaced.
    EXPECT_EQ(p.button->downState(), p.button->overState());
    EXPECT_EQ(p.button->downState()->x, QuibSceneButton::PRESSED_OFFSET);
    p.stage->touch(0, TouchPhase::Ended, at.x, at.y);
    EXPECT_EQ(p.button->overState()->x, 0);

    p.button->enabled = false;
    p.stage->touch(0, TouchPhase::Began, at.x, at.y);
    p.stage->touch(0, TouchPhase::Ended, at.x, at.y);
    EXPECT_EQ(p.clicks, 1);
}

TEST(QuibSceneButton, AFailingClickIsLoggedAndAnsweredWithTheNotice) {
    Pressing p;
    p.button->clickFunction = [] { throw std::runtime_error("broken"); };
    const auto at = p.centre();
    p.stage->touch(0, TouchPhase::Began, at.x, at.y);
    // The handler's exception has to be caught before it reaches the code that delivers touches;
    // the log is then the only trace of it checked here.
    EXPECT_NO_THROW(p.stage->touch(0, TouchPhase::Ended, at.x, at.y));
    const auto errors = p.log.takeErrors();
    EXPECT_NE(errors.find("button click err , broken"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Something bad happened."), std::string::npos) << errors;
}

// Boxes drawn side by side share a parent; one drawn with a single button must not pick up its neighbour's
// deselected art once the neighbour's children have joined that parent.
TEST(QuibSceneButton, ACheckboxSwitchesToItsOwnStateArtOnly) {
    testing_support::OffscreenGl gl{960, 540};
    testing_support::LogCapture log;
    auto panel = platform::create<platform::clips::Clip>();
    // The widths tell whose art is shown: under 60 can only come from the 30 pixel box, over 90
    // only from the 100 pixel one.
    auto wide = checkbox(*panel, "wideBox", {squareButton("selected", 100), squareButton("deselected", 100)});
    auto small = checkbox(*panel, "smallBox", {squareButton("selected", 30)});
    auto first = QuibSceneButton::fromCheckbox(wide);
    auto second = QuibSceneButton::fromCheckbox(small);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->numSelectedStates(), 2);

    const auto shownWidth = [](const QuibSceneButton& button) { return button.upState()->bounds().width; };
    // Kept to show that selecting again brings back the same art object, not a rebuilt copy.
    const auto selectedArt = second->upState();
    second->setSelected(false);
    EXPECT_EQ(second->selectedState(), 1);
    EXPECT_NE(second->upState(), selectedArt);
    EXPECT_LT(shownWidth(*second), 60);
    const auto deselectedArt = second->upState();
    // States count from 0, selected being 0 and deselected 1, so 2 is the first number past the
    // two that exist.
    second->setSelectedState(2);
    EXPECT_EQ(second->upState(), deselectedArt) << "without a third state the art stays";
    second->setSelected(true);
    EXPECT_EQ(second->upState(), selectedArt);

    first->setSelected(false);
    EXPECT_GT(shownWidth(*first), 90);
    EXPECT_EQ(QuibSceneButton::fromCheckbox(platform::create<platform::clips::Clip>()), nullptr);
    EXPECT_NE(log.takeErrors().find("null selected button"), std::string::npos);
    // There is no Pressing here to do this on the way out, so the test does it itself while gl is
    // still alive.
    platform::Singletons::destroyAll();
}
