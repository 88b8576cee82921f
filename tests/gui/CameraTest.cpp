/*
 * Drives a MoveZoomController together with two views and checks where they end up after moves,
 * zooms, drags and key presses. Requests come in by direct calls, through events dispatched on a
 * view, or as stage input, and eased ones progress by one step with each tick(). Results are read
 * from the controller's zoom and from the views' positions, which have to agree. The fixture's hub
 * must exist before a view or controller is made.
 */
#include "HubFixture.h"
#include "core/events/GameEvent.h"
#include "gui/mvc/MoveZoomController.h"
#include "gui/mvc/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using platform::TouchPhase;
using platform::Vec2;

namespace {

/// A camera with two views, as the level screen wires it: the first answers the offset, the second starts eased
/// moves.
class Camera : public gui_testing::HubTest {
protected:
    Camera() {
        stage->addChild(first);
        stage->addChild(second);
        camera->addController(first);
        camera->addController(second);
    }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i)
            camera->update();
    }
    /// The world point at the stage centre, as the views show it.
    Vec2 centre() const { return (second->hackPos() + Vec2{480, 270}) / second->canvas()->scaleX; }

    std::shared_ptr<View> first = platform::create<View>();
    std::shared_ptr<View> second = platform::create<View>();
    std::shared_ptr<MoveZoomController> camera = platform::create<MoveZoomController>();
};

TEST_F(Camera, ZoomKeyEasesAndStopsAtTheLastStepInsideTheRange) {
    camera->zoomScreen(1.4);
    ASSERT_DOUBLE_EQ(camera->currentZoom(), 1.4);
    stage->key(187, true);
    tick();
    // The numbers fit an ease over five ticks towards 1.4 * 1.1 = 1.54. The first tick covers 1 -
    // 0.8² = 0.36 of the 0.14 to go, which is 0.0504.
    EXPECT_NEAR(camera->currentZoom(), 1.4504, 1e-9);
    tick(4);
    // The second tick gives 1.4896. The third would reach 1.5176, beyond 1.5, so it is refused and
    // the zoom stays at the last step that fitted.
    EXPECT_NEAR(camera->currentZoom(), 1.4896, 1e-9);
    EXPECT_NEAR(first->canvas()->scaleX, 1.4896, 1e-9);
    EXPECT_NEAR(second->canvas()->scaleX, 1.4896, 1e-9);
}

TEST_F(Camera, RefusesZoomsOutsideTheRangeWhole) {
    const struct {
        double start, factor, expected;
    } cases[] = {{1.5, 1.0, 1.5}, {1.5, 1.01, 1.5}, {0.4, 0.7, 0.4}, {1, 0.25, 1}, {1, 1.5, 1.5}};
    for (const auto& [start, factor, expected] : cases) {
        camera->zoomScreenTo(start);
        camera->zoomScreen(factor);
        EXPECT_NEAR(camera->currentZoom(), expected, 1e-12) << start << " x " << factor;
    }
}

TEST_F(Camera, ZoomToEasesAlongTheQuadraticCurve) {
    camera->zoomScreenTo(0.5);
    // The second argument is the number of ticks. Half way, with 20 left, the zoom is 0.5 + 0.5 *
    // (1 - 0.25) = 0.875.
    camera->zoomScreenTo(1, 40);
    for (int count = 39; count >= 0; --count) {
        tick();
        const double remaining = count / 40.0;
        ASSERT_NEAR(camera->currentZoom(), 0.5 + 0.5 * (1 - remaining * remaining), 1e-9) << count;
    }
    // One tick more than the ease needs must not carry the zoom past its target.
    tick();
    EXPECT_NEAR(camera->currentZoom(), 1, 1e-12);
}

TEST_F(Camera, EasedMoveFollowsItsCurve) {
    const struct {
        bool easeIn;
        double halfWayProgress;
    } cases[] = {{true, 0.5}, {false, std::sin(std::numbers::pi / 4)}};
    for (const auto& [easeIn, progress] : cases) {
        // Puts the camera back at the start, so the second curve covers the same distance as the
        // first.
        camera->moveScreenTo({1000, 500});
        GameEvent request(GameEvent::MOVE_SCREEN_TO);
        request.delta = Vec2{1500, 600};
        request.easing = 10;
        request.easeIn = easeIn;
        // The request goes through a view, so this also checks that the controller hears the views
        // added to it.
        second->dispatchEvent(request);
        tick(5);
        EXPECT_NEAR(centre().x, 1000 + 500 * progress, 1e-9) << easeIn;
        EXPECT_NEAR(centre().y, 500 + 100 * progress, 1e-9) << easeIn;
        tick(5);
        EXPECT_NEAR(centre().x, 1500, 1e-9);
    }
}

TEST_F(Camera, RequestsAtOnceCancelEasing) {
    camera->moveScreenTo({1000, 500});
    GameEvent request(GameEvent::MOVE_SCREEN_TO);
    request.delta = Vec2{1500, 500};
    request.easing = 10;
    second->dispatchEvent(request);
    camera->zoomScreenEased(1.2, 10);
    tick(2);
    camera->moveScreenTo({800, 400});
    // A factor of 1 changes nothing by itself, but as an immediate request it ends the running
    // ease. The zoom reached after two ticks must therefore hold.
    camera->zoomScreen(1);
    const double zoom = camera->currentZoom();
    tick(5);
    EXPECT_NEAR(centre().x, 800, 1e-9);
    EXPECT_EQ(camera->currentZoom(), zoom);
}

TEST_F(Camera, DragFollowsThePointerFromItsFirstMove) {
    camera->moveScreenTo({1000, 500});
    const Vec2 before = first->hackPos();
    stage->touch(0, TouchPhase::Began, 100, 100);
    GameEvent start(GameEvent::START_MOVE_SCREEN);
    first->dispatchEvent(start);
    // The drag is anchored here at (110, 100) and not where the touch began. The next move to
    // (140, 120) therefore shifts the views by (30, 20) instead of (40, 20).
    stage->touch(0, TouchPhase::Moved, 110, 100);
    EXPECT_EQ(first->hackPos(), before) << "the first move only sets where the drag starts";
    stage->touch(0, TouchPhase::Moved, 140, 120);
    EXPECT_EQ(first->hackPos(), (before - Vec2{30, 20}));
    EXPECT_EQ(second->hackPos(), (before - Vec2{30, 20}));
    stage->touch(0, TouchPhase::Ended, 140, 120);
    // With the touch ended, pointer movement must no longer drag the views.
    stage->touch(0, TouchPhase::Hover, 200, 200);
    EXPECT_EQ(first->hackPos(), (before - Vec2{30, 20}));
}

TEST_F(Camera, ViewsKeepTheDesignAreaInsideTheirBounds) {
    // The left bound is world x -500, so a request for canvas x 600 is cut to 500.
    first->moveScreenTo({600, 0});
    EXPECT_EQ(first->canvas()->x, 500) << "world x -500 at the left edge";
    first->moveScreenTo({-100, -100});
    EXPECT_EQ(first->hackPos(), (Vec2{100, 100})) << "inside the bounds: not corrected";
    first->moveScreenTo({-4000, -2000});
    // The far corner of the bounds is at (3500, 1300). Taking off the 960 by 540 view leaves
    // (2540, 760) as the largest position.
    EXPECT_EQ(first->hackPos(), (Vec2{3500 - 960, 1300 - 540}));

    // A zoom keeps the world point at the stage centre.
    first->moveScreenTo({-1000, -300});
    first->zoomScreen(1.25);
    // Before the zoom the centre was at world (1000 + 480, 300 + 270) = (1480, 570), and it must
    // still be there afterwards.
    EXPECT_NEAR((first->hackPos().x + 480) / 1.25, 1480, 1e-9);
    EXPECT_NEAR((first->hackPos().y + 270) / 1.25, 570, 1e-9);

    // New bounds hold from the next camera operation on.
    first->setBounds(std::make_shared<platform::Rect>(platform::Rect{0, 0, 5000, 5000}));
    // Setting bounds does not move the view: it stays at 1480 * 1.25 - 480 = 1370. The next move
    // asks for (-100, -100) and is held at the new origin.
    EXPECT_NEAR(first->hackPos().x, 1000 * 1.25 + 480 * 0.25, 1e-9);
    first->moveScreenTo({100, 100});
    EXPECT_EQ(first->hackPos(), (Vec2{0, 0}));
}

/// A view that counts the keys its hook hears.
class KeyView : public View {
public:
    int keys = 0;

protected:
    void keyDown(platform::KeyboardEvent&) override { ++keys; }
};

TEST_F(Camera, UnloadStopsHearingTheHub) {
    auto view = platform::create<KeyView>();
    stage->key(65, true);
    stage->key(65, false);
    EXPECT_EQ(view->keys, 1) << "the hook reaches the most derived override";
    view->unload();
    camera->unload();
    // Unloading a second time must do no harm.
    view->unload();
    // The key that zooms in the first test now reaches neither the view's hook nor the controller.
    stage->key(187, true);
    tick(5);
    EXPECT_EQ(view->keys, 1);
    EXPECT_EQ(camera->currentZoom(), 1);
}

TEST_F(Camera, MakingOneBeforeTheHubThrows) {
    // Takes the hub away, so construction has to fail at once with a logic_error.
    InputContainer::init(nullptr);
    EXPECT_THROW(platform::create<View>(), std::logic_error);
    EXPECT_THROW(platform::create<MoveZoomController>(), std::logic_error);
}

} // namespace
