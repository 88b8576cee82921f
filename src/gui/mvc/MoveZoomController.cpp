/*
 * Pans and zooms a list of sub-controllers together, as one camera with one current zoom. Requests
 * come from the hub's keys and mouse, from events on each sub-controller's dispatcher and from
 * two-finger touches. Immediate ones go straight to doMoveTo, doZoom or moveScreen; eased ones
 * store a start, a goal and a countdown, which update advances one step per call until it runs
 * out.
 */
#include "gui/mvc/MoveZoomController.h"

#include "core/Config.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "gui/utils/DisplayUtils.h"
#include "platform/scene/Stage.h"

#include <cmath>
#include <numbers>

void MoveZoomController::setUp() {
    Controller::setUp();
    auto& hub = InputContainer::inputt();
    const auto me = self<MoveZoomController>();
    hub.listen<&MoveZoomController::keyDown>(platform::KeyboardEvent::KEY_DOWN, me);
    hub.listen<&MoveZoomController::mouseMove>(MouseEvent::MOUSE_MOVE, me);
    hub.listen<&MoveZoomController::mouseUp>(MouseEvent::MOUSE_UP, me);
    hub.listen<&MoveZoomController::mouseWheel>(MouseEvent::MOUSE_WHEEL, me);
}

void MoveZoomController::unload() {
    Controller::unload();
    // inputt throws once the hub has been forgotten, so unloading after that has to stop here.
    if (!InputContainer::exists())
        return;
    auto& hub = InputContainer::inputt();
    const auto me = self<MoveZoomController>();
    hub.unlisten<&MoveZoomController::keyDown>(platform::KeyboardEvent::KEY_DOWN, me);
    hub.unlisten<&MoveZoomController::mouseMove>(MouseEvent::MOUSE_MOVE, me);
    hub.unlisten<&MoveZoomController::mouseUp>(MouseEvent::MOUSE_UP, me);
    hub.unlisten<&MoveZoomController::mouseWheel>(MouseEvent::MOUSE_WHEEL, me);
}

platform::Vec2 MoveZoomController::hackPos() const {
    return _subControllers.empty() ? platform::Vec2{} : _subControllers.front()->hackPos();
}

// The order of adding matters: the first sub-controller answers hackPos, and the second, if there
// is one, gives the starting point of eased moves.
void MoveZoomController::addController(const std::shared_ptr<MoveZoomable>& subController) {
    _subControllers.push_back(subController);
    auto& source = subController->dispatcher();
    const auto me = self<MoveZoomController>();
    source.listen<&MoveZoomController::startMoveScreen>(GameEvent::START_MOVE_SCREEN, me);
    source.listen<&MoveZoomController::zoomScreenToHandler>(GameEvent::ZOOM_SCREEN_TO, me);
    source.listen<&MoveZoomController::moveScreenToHandler>(GameEvent::MOVE_SCREEN_TO, me);
}

void MoveZoomController::moveScreenHandler(GameEvent& event) {
    moveScreen(event.delta.value_or(platform::Vec2{}));
}

void MoveZoomController::moveScreen(platform::Vec2 delta) {
    // A pinch is under way unless the distance is -1; dragging is ignored meanwhile, so two
    // fingers zoom without also panning.
    if (pinchZoomDist != -1)
        return;
    for (const auto& sub : _subControllers)
        sub->moveScreen(delta);
}

void MoveZoomController::moveScreenToHandler(GameEvent& event) {
    moveScreenToEased(event.delta.value_or(platform::Vec2{}), event.easing, event.easeIn);
}

void MoveZoomController::moveScreenTo(platform::Vec2 worldPoint) {
    moveScreenToEased(worldPoint, 0);
}

void MoveZoomController::moveScreenToEased(platform::Vec2 worldPoint, double easing, bool easeIn) {
    if (easing == 0 || _subControllers.empty()) {
        // Ends any eased move still running, which would otherwise pull the camera away again on
        // the next update.
        _easedMoveCount = 0;
        doMoveTo(worldPoint);
        return;
    }
    // A new request starts from wherever the camera is, so short follow requests every tick make a smooth chase.
    const platform::Vec2 halfScreen = Utils::getScreenSize() / 2;
    _easedMoveGoal = worldPoint;
    // The second sub-controller moves with the world's content; a camera of one view starts from that view.
    const auto& content = _subControllers.size() > 1 ? _subControllers[1] : _subControllers.front();
    // The world point now at the screen's centre, the counterpart of doMoveTo. On one axis, a
    // hackPos of 200 at zoom 2 with half a screen of 400 gives 100 + 200 = 300.
    _easedMoveStart = content->hackPos() / _currentZoom + halfScreen / _currentZoom;
    _easedMoveNumSteps = easing;
    _easedMoveCount = easing;
    _easeIn = easeIn;
}

void MoveZoomController::doMoveTo(platform::Vec2 worldPoint) {
    const platform::Vec2 halfScreen = Utils::getScreenSize() / 2;
    // The offset that brings worldPoint to the screen's centre: for a point at 300, zoom 2 and
    // half a screen of 400 it is 400 - 600 = -200.
    const platform::Vec2 offset = halfScreen - worldPoint * _currentZoom;
    for (const auto& sub : _subControllers)
        sub->moveScreenTo(offset);
}

void MoveZoomController::zoomScreenHandler(GameEvent& event) {
    zoomScreenEased(event.zoomDelta.value_or(1), int(event.easing));
}

void MoveZoomController::zoomScreenToHandler(GameEvent& event) {
    zoomScreenTo(event.zoomDelta.value_or(_currentZoom), event.easing);
}

void MoveZoomController::zoomScreen(double factor) {
    zoomScreenEased(factor, 0);
}

void MoveZoomController::zoomScreenEased(double factor, int easing) {
    if (easing == 0) {
        _easedZoomCount = 0;
        doZoom(factor);
        return;
    }
    // A request made during a running zoom starts from the zoom reached so far, and its factor
    // multiplies that value, not the earlier goal.
    _easedZoomStart = _currentZoom;
    _easedZoomGoal = _currentZoom * factor;
    _easedZoomNumSteps = easing;
    _easedZoomCount = easing;
}

void MoveZoomController::zoomScreenTo(double zoom, double easing) {
    zoomScreenEased(zoom / _currentZoom, int(easing));
}

void MoveZoomController::doZoom(double factor) {
    const double zoom = _currentZoom * factor;
    // A zoom outside the limits is refused whole, not clamped, so the camera stays at its last
    // accepted zoom; the limits themselves are allowed.
    if (zoom < MIN_ZOOM || zoom > MAX_ZOOM)
        return;
    _currentZoom = zoom;
    for (const auto& sub : _subControllers)
        sub->zoomScreen(factor);
}

void MoveZoomController::startMoveScreen(GameEvent&) {
    _movingScreen = MovingScreen{};
}

void MoveZoomController::mouseMove(MouseEvent&) {
    if (!_movingScreen)
        return;
    const auto pos = InputContainer::inputt().mousePos();
    if (!pos)
        return;
    // The first move of a drag only sets the reference point, giving a delta of zero, so the view
    // does not jump when a drag starts.
    if (!_movingScreen->lastPos)
        _movingScreen->lastPos = pos;
    const platform::Vec2 delta = *pos - *_movingScreen->lastPos;
    _movingScreen->lastPos = pos;
    moveScreen(delta);
}

void MoveZoomController::mouseUp(MouseEvent&) {
    _movingScreen.reset();
}

void MoveZoomController::keyDown(platform::KeyboardEvent& event) {
    const int code = int(event.keyCode);
    if (InputDevices::compareKeys(code, Config::KEYS_ZOOM_IN))
        zoomScreenEased(ZOOM_IN_STEP, ZOOM_KEY_TICKS);
    else if (InputDevices::compareKeys(code, Config::KEYS_ZOOM_OUT))
        zoomScreenEased(ZOOM_OUT_STEP, ZOOM_KEY_TICKS);
}

void MoveZoomController::update() {
    Controller::update();
    // Zoom goes first because doMoveTo computes its offset from _currentZoom; the other way round,
    // an eased move would be placed with the previous step's zoom.
    stepZoom();
    stepMove();
}

void MoveZoomController::stepZoom() {
    if (_easedZoomCount <= 0)
        return;
    --_easedZoomCount;
    const double remaining = double(_easedZoomCount) / _easedZoomNumSteps;
    // Fast at first, slowing towards the goal: from 1 to 2 in 4 steps the zoom runs 1.4375, 1.75,
    // 1.9375, 2. doZoom wants a factor, hence the division by the current zoom below.
    const double zoom = _easedZoomStart + (_easedZoomGoal - _easedZoomStart) * (1 - remaining * remaining);
    doZoom(zoom / _currentZoom);
}

void MoveZoomController::stepMove() {
    if (_easedMoveCount <= 0)
        return;
    --_easedMoveCount;
    // With a fractional length the last step overshoots t = 1 slightly; the curve is taken there all the same.
    const double t = 1 - _easedMoveCount / _easedMoveNumSteps;
    // With easeIn the move is slow at both ends and half done at t = 0.5; without it the move
    // starts fast and is about 0.71 done by then.
    const double eased = _easeIn ? (1 - std::cos(std::numbers::pi * t)) / 2 : std::sin(t * std::numbers::pi / 2);
    doMoveTo(_easedMoveStart * (1 - eased) + _easedMoveGoal * eased);
}

void MoveZoomController::cancelEasing() {
    _easedZoomCount = 0;
    _easedMoveCount = 0;
}

void MoveZoomController::pinchZoom(platform::TouchEvent& event) {
    const auto& stage = InputContainer::inputt().stage();
    std::vector<platform::Touch> touches;
    for (const auto& touch : event.touches())
        if (auto target = touch.target.lock(); target && (target.get() == stage.get() || stage->contains(*target)))
            touches.push_back(touch);
    // Anything but exactly two touches on the stage ends the pinch, and -1 lets moveScreen pan
    // again.
    if (touches.size() != 2) {
        pinchZoomDist = -1;
        return;
    }
    const double distance = (touches[0].global - touches[1].global).length();
    if (touches[0].phase == platform::TouchPhase::Began || touches[1].phase == platform::TouchPhase::Began) {
        pinchZoomDist = distance;
    } else if (touches[0].phase == platform::TouchPhase::Moved || touches[1].phase == platform::TouchPhase::Moved) {
        // Skips the zoom when there is no earlier distance (-1) or it was zero, which could not be
        // divided by. Each move is measured against the one before: from 100 to 150 zooms by 1.5,
        // then 150 becomes the new reference.
        if (pinchZoomDist > 0)
            zoomScreen(distance / pinchZoomDist);
        pinchZoomDist = distance;
    }
}
