/*
 * Feeds a NativeStage pointer, key and frame calls and checks where the resulting events arrive,
 * which clip counts as hit and what gets drawn. Input goes in through direct calls on the stage,
 * and its effects are read right after the call returns. Scenes come from the fixture library or
 * are built in place, and they must be added to a stage before input or frames can reach them.
 * Drawing is checked by rasterizing the stage and reading single pixels just inside and just
 * outside an expected edge.
 */
#include "Fixtures.h"
#include "platform/clips/NativeStage.h"
#include "platform/clips/SimpleButton.h"
#include "platform/clips/VectorShape.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::clips;
using clips_test::alphaAt;
using clips_test::fixtures;
using clips_test::rgb;

namespace {

// Keeps two logs: passedOn holds what the stage hands to its pass-on hook, atStage what reaches
// listeners on the stage itself. The callbacks capture this, so a Screen must stay where it was
// built; a copy would still log into the first one.
struct Screen {
    std::shared_ptr<NativeStage> stage = create<NativeStage>();
    std::shared_ptr<Clip> screen = fixtures().create("Screen");
    std::vector<std::string> passedOn;
    std::vector<std::string> atStage;

    Screen() {
        stage->addChild(screen);
        stage->setPassOn([this](ClipEvent& e) { passedOn.push_back(e.type()); });
        for (const char* type : {"mouseDown", "mouseUp", "touchEnd", "click"})
            stage->addEventListener(type, [this](Event& e) { atStage.push_back(e.type()); });
    }
    std::shared_ptr<Clip> ok() const { return screen->find("panel.ok"); }
};

} // namespace

TEST(NativeStage, PointerEventsGoToTheHitClipAndBubbleToTheStage) {
    Screen s;
    // (20, 20) lies on the button, (5, 95) on art the screen draws itself, and (300, 300) on
    // nothing, which leaves the stage as the target.
    EXPECT_EQ(s.stage->targetAt({20, 20}), s.ok());
    EXPECT_EQ(s.stage->targetAt({5, 95}), s.screen) << "plain art makes its clip the target";
    EXPECT_EQ(s.stage->targetAt({300, 300}), s.stage);
    s.screen->find("panel")->setMouseChildren(false);
    EXPECT_EQ(s.stage->targetAt({20, 20}), s.screen->find("panel"));
    s.screen->find("panel")->setMouseChildren(true);
    s.ok()->setMouseEnabled(false);
    EXPECT_EQ(s.stage->targetAt({20, 20}), s.screen->find("panel")) << "the button passes the pointer to its parent";

    // Each listener copies its clip's name, because the loop variable is gone by the time of the
    // press. The screen has no name, so it shows up in the path as an empty string.
    std::vector<std::string> path;
    for (const auto& clip : {s.ok(), s.screen->find("panel"), s.screen})
        clip->addEventListener("mouseDown", [&path, name = clip->name()](Event&) { path.push_back(name); });
    // Without this the press would start at the panel and "ok" would be missing from the path.
    s.ok()->setMouseEnabled(true);
    s.stage->pointerDown({20, 20});
    EXPECT_EQ(path, (std::vector<std::string>{"ok", "panel", ""}));
    EXPECT_EQ(s.passedOn, std::vector<std::string>{"mouseDown"});
}

TEST(NativeStage, AReleaseIsOneTouchEndAndStoppedEventsStayOffTheGpuLayer) {
    Screen s;
    s.stage->pointerDown({20, 20});
    s.stage->pointerUp({20, 20});
    // One press and release at the same point gives the stage four events, but touchEnd and click
    // are not passed on.
    EXPECT_EQ(s.atStage, (std::vector<std::string>{"mouseDown", "mouseUp", "touchEnd", "click"}));
    EXPECT_EQ(s.passedOn, (std::vector<std::string>{"mouseDown", "mouseUp"}));

    s.atStage.clear();
    s.passedOn.clear();
    // Stopped at the screen, the press reaches neither the stage's listener nor the pass-on hook.
    // The release is not stopped and still arrives at both.
    s.screen->addEventListener("mouseDown", [](Event& e) { static_cast<ClipEvent&>(e).stopPropagation(); });
    s.stage->pointerDown({150, 20});
    s.stage->pointerUp({5, 95});
    EXPECT_EQ(s.atStage, (std::vector<std::string>{"mouseUp", "touchEnd"})) << "no click: released elsewhere";
    EXPECT_EQ(s.passedOn, std::vector<std::string>{"mouseUp"});
}

TEST(NativeStage, HitTestsFollowShapesNotBoxes) {
    auto stage = create<NativeStage>();
    auto shapes = fixtures().create("Shapes");
    // Moved by 100, the global point (160, 10) is the circle's centre (60, 10). (152, 2) is 8 left
    // and 8 up from it, about 11.3 away, so it misses the radius of 10 but lies inside the box.
    shapes->setPosition({100, 0});
    stage->addChild(shapes);
    EXPECT_TRUE(shapes->hitTestPoint({160, 10}));
    EXPECT_FALSE(shapes->hitTestPoint({152, 2}));
    EXPECT_TRUE(shapes->hitTestPoint({152, 2}, false)) << "within the bounds";
    shapes->setVisible(false);
    EXPECT_FALSE(shapes->hitTestPoint({160, 10}));
}

TEST(NativeStage, AMaskLimitsDrawingAndHitting) {
    auto stage = create<NativeStage>();
    auto masked = fixtures().create("Masked");
    stage->addChild(masked);
    const Bitmap p = ClipRasterizer::rasterize(*stage, Matrix{}, 100, 100);
    EXPECT_EQ(rgb(p, 30, 30), 0x0000ffu);
    EXPECT_EQ(alphaAt(p, 10, 10), 0);
    EXPECT_EQ(alphaAt(p, 60, 30), 0);
    EXPECT_TRUE(masked->hitTestPoint({30, 30}));
    EXPECT_FALSE(masked->hitTestPoint({10, 10}));
    // The bounds shrink to what the mask leaves, 20 to 50 both ways, which is why (10, 10) and
    // (60, 30) came out empty.
    EXPECT_EQ(masked->bounds(nullptr), (Rect{20, 20, 30, 30}));
}

TEST(NativeStage, AClipRectangleKeepsAScreenInsideItsArea) {
    auto stage = create<NativeStage>();
    auto screen = create<Clip>();
    screen->addChild(VectorShape::rectangle({-50, -50, 200, 200}, Color::rgb(0x00ff00)));
    // The rectangle is in the clip's own units, so the scale of 0.5 makes 60 x 40 into 30 x 20 on
    // the stage. Pixel (29, 19) is the last one inside.
    screen->setClipRect(Rect{0, 0, 60, 40});
    screen->setScale(0.5);
    stage->addChild(screen);
    const Bitmap p = ClipRasterizer::rasterize(*stage, Matrix{}, 60, 60);
    EXPECT_EQ(rgb(p, 29, 19), 0x00ff00u);
    EXPECT_EQ(alphaAt(p, 31, 10), 0);
    EXPECT_EQ(alphaAt(p, 10, 21), 0);
    EXPECT_EQ(stage->targetAt({10, 10}), screen);
    EXPECT_EQ(stage->targetAt({40, 10}), stage);
    EXPECT_EQ(screen->bounds(nullptr), (Rect{0, 0, 30, 20}));
}

TEST(NativeStage, LosingFocusReleasesEveryKey) {
    auto stage = create<NativeStage>();
    std::vector<int> released;
    stage->addEventListener("keyUp", [&](Event& e) { released.push_back(static_cast<KeyEvent&>(e).keyCode); });
    stage->keyDown(37);
    stage->keyDown(80);
    stage->keyUp(37);
    // Key 37 already had its own release, so only 80 is still held here. The second call finds no
    // key down and reports nothing.
    stage->focusLost();
    EXPECT_EQ(released, (std::vector<int>{37, 80}));
    EXPECT_TRUE(stage->keysDown().empty());
    stage->focusLost();
    EXPECT_EQ(released.size(), 2u);
}

TEST(NativeStage, ADraggedClipFollowsThePointerWithinItsBounds) {
    Screen s;
    auto panel = s.screen->find("panel");
    // The drag measures from the pointer's last place, so it must be set first. Going on to (45,
    // 25) moves the pointer by (25, 5), which carries the panel from (10, 10) to (35, 15).
    s.stage->pointerMove({20, 20});
    s.stage->startDrag(panel, false, Rect{0, 0, 50, 20});
    s.stage->pointerMove({45, 25});
    EXPECT_EQ(panel->x(), 35);
    EXPECT_EQ(panel->y(), 15);
    // Each axis is held to the bounds by itself: x stops at 50 and y at 0.
    s.stage->pointerMove({500, -100});
    EXPECT_EQ(panel->x(), 50);
    EXPECT_EQ(panel->y(), 0);
    s.stage->stopDrag();
    s.stage->pointerMove({0, 0});
    EXPECT_EQ(panel->x(), 50);
}

TEST(NativeStage, AMemberStaysReachableAfterLeavingAndStageEventsReachTheSubtree) {
    Screen s;
    auto panel = s.screen->find("panel");
    std::vector<std::string> events;
    auto ok = s.ok();
    for (const char* type : {"addedToStage", "removedFromStage", "enterFrame"})
        ok->addEventListener(type, [&events](Event& e) { events.push_back(e.type()); });
    s.stage->advanceFrame();
    panel->removeChild(ok);
    // The member lookup still finds the button after its removal, while childByName sees only
    // present children.
    EXPECT_EQ(panel->member("ok"), ok);
    EXPECT_EQ(panel->childByName("ok"), nullptr);
    // The button is off the stage during this frame, so it gets no second enterFrame.
    s.stage->advanceFrame();
    panel->addChildAt(ok, 0);
    EXPECT_EQ(panel->childIndex(*ok), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"enterFrame", "removedFromStage", "addedToStage"}));
}
