/*
 * Moves the map figure from pip to pip, driven by the clip's enterFrame event. moveTo stores the
 * goal and a time per pip, startLeg picks the next neighbour, and update interpolates until the
 * leg's time is up, then starts another leg or ends the walk. A null _movingTo means standing
 * still.
 */
#include "screens/menus/overmap/Avatar.h"

#include "gui/QuibUtils.h"
#include "gui/tweens/UiServices.h"
#include "screens/menus/MenuSounds.h"
#include "screens/menus/overmap/MapPip.h"
#include "screens/menus/overmap/Overmap.h"

#include <cmath>
#include <cstdlib>

void Avatar::setUp() {
    Object::setUp();
    if (!gfx)
        return;
    // The figure takes no mouse input itself, so it can't catch clicks meant for the map.
    gfx->setMouseEnabled(false);
    gfx->setMouseChildren(false);
    if (auto eye = gfx->member("animatedEye"))
        eye->stop();
    std::weak_ptr<Avatar> weak = self<Avatar>();
    _frameKey = gfx->addEventListener("enterFrame", [weak](platform::Event&) {
        if (auto avatar = weak.lock())
            avatar->update();
    });
    _hooked = true;
}

int Avatar::walkMillis(int pips) {
    // Sum of a geometric series: 1 pip takes 400 ms, 2 take 700 and 3 take 925, and no walk
    // reaches 1600.
    return int(DEFAULT_MILLIS_PER_PIP * (1 - std::pow(0.75, pips)) / (1 - 0.75));
}

void Avatar::setPos(platform::Vec2 p) {
    if (gfx)
        gfx->setPosition(p);
}

void Avatar::setCurrentPip(const std::shared_ptr<MapPip>& pip) {
    _currentPip = pip;
    if (pip)
        setPos(pip->pos());
}

void Avatar::moveTo(const std::shared_ptr<MapPip>& goal, bool startOnArrival) {
    if (!goal || !_currentPip)
        return;
    _startGameOnFinish = startOnArrival;
    _movingToGoal = goal;
    const int n = std::abs(goal->index() - _currentPip->index());
    // Also keeps the division below from dividing by zero.
    if (n == 0)
        return;
    // The total is shared equally in whole milliseconds: 3 pips give 925 / 3 = 308 each.
    millisPerPip = walkMillis(n) / n;
    startLeg();
}

void Avatar::startLeg() {
    showAbovePips();
    auto overmap = _overmap.lock();
    if (!overmap || !_currentPip || !_movingToGoal)
        return;
    // Going from index 2 to 5, the step is 1 and this leg ends at pip 3.
    const int step = _movingToGoal->index() > _currentPip->index() ? 1 : -1;
    _movingTo = overmap->getPip(_currentPip->index() + step);
    moveStartTime = UiServices::now();
    setPos(_currentPip->pos());
}

void Avatar::update() {
    if (!_movingTo || !_currentPip)
        return;
    const double fraction = (UiServices::now() - moveStartTime) / millisPerPip;
    if (fraction >= 1) {
        setCurrentPip(_movingTo);
        if (_currentPip == _movingToGoal) {
            _movingTo = nullptr;
            _movingToGoal = nullptr;
            if (_startGameOnFinish) {
                _startGameOnFinish = false;
                MenuSounds::play("mapArrive");
                std::weak_ptr<Overmap> weakMap = _overmap;
                std::weak_ptr<MapPip> weakPip = _currentPip;
                // The start waits for the next frame, and weak pointers let the map or pip vanish
                // before then.
                UiServices::onNextFrame([weakMap, weakPip] {
                    auto overmap = weakMap.lock();
                    // A map that began to leave meanwhile asks for nothing more.
                    if (overmap && overmap->takesInput())
                        overmap->startLevel(weakPip.lock());
                });
            }
        } else {
            startLeg();
        }
        return;
    }
    const platform::Vec2 from = _currentPip->pos(), to = _movingTo->pos();
    setPos({from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction});
}

void Avatar::overmapClicked() {
    if (!_movingToGoal || !_movingTo)
        return;
    MenuSounds::play("buttonClick");
    _startGameOnFinish = false;
    // The end of the current leg becomes the goal, so update finds the walk finished there, and
    // with the flag cleared no level starts.
    _movingToGoal = _movingTo;
}

void Avatar::showAbovePips() {
    if (gfx)
        QuibUtils::moveChildToTop(gfx);
}

void Avatar::cancelWalk() {
    _movingTo = nullptr;
    _movingToGoal = nullptr;
    _startGameOnFinish = false;
}

void Avatar::dispose() {
    cancelWalk();
    // The listener is removed while gfx is still held, since the key is of use only with that
    // clip.
    if (gfx && _hooked)
        gfx->removeEventListener("enterFrame", _frameKey);
    _hooked = false;
    gfx = nullptr;
    _currentPip = nullptr;
}
