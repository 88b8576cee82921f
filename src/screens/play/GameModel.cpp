/*
 * Decides when the arena may start or stop and turns camera requests into events. update lowers
 * _overViewCounter from OVERVIEW_LENGTH, and while that counter is not -1, start and stop presses
 * are dropped. Whether the arena runs is kept in the shared GameState, so other code can change it
 * too.
 */
#include "screens/play/GameModel.h"

#include "core/events/GameEvent.h"
#include "core/utils/Utils.h"
#include "world/GameState.h"
#include "world/levels/Level.h"

#include <algorithm>

namespace {
constexpr platform::Vec2 OVERVIEW_END{400, 250};
constexpr double OVERVIEW_END_ZOOM = 1.2;
} // namespace

void GameModel::init() {
    const platform::Vec2 first{20, 20};
    const platform::Vec2 second{300, 300};
    moveTo(first, 0);
    moveTo((first + second) / 2, 100);
    // With these fixed points fit is 960 / (20 - 300 + 300) = 48, which the clamp brings down to
    // 0.7.
    const double fit = 960 / (first.x - second.x + 300);
    zoomTo(std::clamp(fit, 0.3, 0.7), 100);
}

void GameModel::startArenaPressed() {
    if (isOverviewPlaying())
        return;
    if (GameState::i().running)
        Utils::log("GameModel.startArenaPressed while already running");
    startArena();
}

void GameModel::stopArenaPressed() {
    if (isOverviewPlaying())
        return;
    if (!GameState::i().running)
        Utils::log("GameModel.stopArenaPressed while not running");
    stopArena();
    if (level && level->levelOptions.autostart()) {
        Utils::log("GameModel.stopArenaPressed restarting arena because it is autostart.");
        // stopArena leaves running false, so this start passes its guard.
        startArena();
    }
}

void GameModel::startArena() {
    auto& state = GameState::i();
    if (state.running)
        return;
    // Set before the event goes out, so a handler that asks to start again is turned away.
    state.running = true;
    GameEvent event(GameEvent::START_ARENA);
    dispatchEvent(event);
    _finishedCounter = -1;
}

void GameModel::stopArena() {
    auto& state = GameState::i();
    if (!state.running)
        return;
    state.running = false;
    GameEvent event(GameEvent::STOP_ARENA);
    dispatchEvent(event);
    _finishedCounter = -1;
}

// Cuts a running overview short by asking, with easing 0, for the same position and zoom that
// update asks for at count 100. The count then becomes -1, which isOverviewPlaying reads as over.
void GameModel::endOverview() {
    if (_overViewCounter <= 0)
        return;
    moveTo(OVERVIEW_END, 0);
    zoomTo(OVERVIEW_END_ZOOM, 0);
    _overViewCounter = -1;
}

void GameModel::endFinishAnimation() {
    if (_finishedAnimationEnded)
        return;
    _finishedAnimationEnded = true;
    GameEvent event(GameEvent::END_ANIMATION_FINISHED);
    dispatchEvent(event);
}

void GameModel::update() {
    if (!active || GameState::i().paused == 0)
        return;
    // The first 100 updates only lower the count from 200 to 100; the next one asks for the eased
    // camera move.
    if (_overViewCounter == 100) {
        moveTo(OVERVIEW_END, 100);
        zoomTo(OVERVIEW_END_ZOOM, 100);
        --_overViewCounter;
    } else if (_overViewCounter > 0) {
        --_overViewCounter;
    } else if (_overViewCounter == 0) {
        GameEvent event(GameEvent::END_OVERVIEW);
        dispatchEvent(event);
        _overViewCounter = -1;
    }
    if (_finishedCounter > -1) {
        if (_finishedCounter == 0)
            endFinishAnimation();
        --_finishedCounter;
    }
}

void GameModel::zoom(double delta, double easing) {
    GameEvent event(GameEvent::ZOOM_SCREEN);
    event.zoomDelta = delta;
    event.easing = easing;
    dispatchEvent(event);
}

void GameModel::zoomTo(double zoom, double easing) {
    GameEvent event(GameEvent::ZOOM_SCREEN_TO);
    // The zoomDelta field carries the target zoom itself here, not a change; moveTo uses delta the
    // same way for its target position.
    event.zoomDelta = zoom;
    event.easing = easing;
    dispatchEvent(event);
}

void GameModel::move(platform::Vec2 delta) {
    GameEvent event(GameEvent::MOVE_SCREEN);
    event.delta = delta;
    dispatchEvent(event);
}

void GameModel::moveTo(platform::Vec2 pos, double easing) {
    GameEvent event(GameEvent::MOVE_SCREEN_TO);
    event.delta = pos;
    event.easing = easing;
    dispatchEvent(event);
}
