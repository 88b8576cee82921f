#include "gui/widgets/QuibSceneButton.h"

#include "LogCapture.h"
#include "OffscreenGl.h"
#include "platform/base/Singletons.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

using platform::TouchPhase;

namespace {

std::shared_ptr<platform::clips::SimpleButton> drawnCornerButton(platform::clips::ClipLibrary& library) {
    auto clip = library.create("SprSystemMenuButton");
    return clip ? clip->memberAs<platform::clips::SimpleButton>("button") : nullptr;
}

struct Pressing {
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
    for (const Case& c : {Case{-10, true, QuibSceneButton::STATE_OVER}, Case{30, true, QuibSceneButton::STATE_UP},
                          Case{80, false, QuibSceneButton::STATE_OVER}}) {
        Pressing p;
        ASSERT_NE(p.button, nullptr);
        const auto at = p.centre();
        p.stage->touch(0, TouchPhase::Began, at.x, at.y);
        EXPECT_EQ(p.button->state(), QuibSceneButton::STATE_DOWN);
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
    EXPECT_NO_THROW(p.stage->touch(0, TouchPhase::Ended, at.x, at.y));
    const auto errors = p.log.takeErrors();
    EXPECT_NE(errors.find("button click err , broken"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Something bad happened."), std::string::npos) << errors;
}
