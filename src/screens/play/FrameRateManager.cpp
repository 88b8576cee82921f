/*
 * Counts updates against the clock and lowers the graphics settings after a slow window; update
 * must run once a frame for the count to mean frames.
 */
#include "screens/play/FrameRateManager.h"

#include "core/cookies/GraphicsCookie.h"
#include "gui/tweens/UiServices.h"
#include "screens/MenuManager.h"

FrameRateManager::FrameRateManager() {
    reset();
}

void FrameRateManager::reset() {
    _frameTime = UiServices::now();
    _frameCount = 0;
}

void FrameRateManager::update() {
    if (MenuManager::isShowingStageMenu())
        reset();
    ++_frameCount;
    const double elapsed = UiServices::now() - _frameTime;
    if (elapsed < WINDOW_MILLIS)
        return;
    if (!_didIgnoreBeginning) {
        _didIgnoreBeginning = true;
        reset();
        return;
    }
    const double rate = _frameCount / elapsed * 1000;
    reset();
    // The limit is inclusive: 50 frames in 2000 ms give 25 and count as slow.
    if (rate <= LOWEST_GOOD_RATE)
        GraphicsCookie::i().lowerGraphicsSettings(false);
}
