/*
 * Computes the stage size and the centred drawing rectangle for a window, fitting by height when
 * the window is wider in shape than the design and by width otherwise, and keeps no state between
 * calls.
 */
#include "app/Viewport.h"

#include "core/Config.h"

#include <algorithm>
#include <cmath>

namespace {
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}
} // namespace

GpuViewport GpuViewport::forWindow(double width, double height, bool mobileIos, bool softwareMode) {
    // The minimum also keeps a zero height out of the division below.
    width = std::max(width, MIN_SIDE);
    height = std::max(height, MIN_SIDE);
    const double designWidth = Config::GAME_WIDTH, designHeight = Config::GAME_HEIGHT;
    GpuViewport result{{designWidth, designHeight}, {}};
    if (width / height > designWidth / designHeight) {
        const double scale = height / designHeight;
        // A 2000 x 900 window gives a scale of 1.667 and a drawn width of 1600, so x is 200.
        result.viewport = {roundHalfUp((width - designWidth * scale) / 2), 0, designWidth * scale, height};
        return result;
    }
    if (mobileIos) {
        result.stageSize = {width, height};
        result.viewport = {0, 0, width, height};
        return result;
    }
    double x = 0, drawnWidth = width;
    if (softwareMode && width > SOFTWARE_MAX_WIDTH) {
        x = (width - SOFTWARE_MAX_WIDTH) / 2;
        drawnWidth = SOFTWARE_MAX_WIDTH;
    }
    // A 1920 x 1200 window is drawn 1080 high at y 60; in software mode 2560 x 1600 is drawn 2048
    // x 1152 at 256, 224.
    const double drawnHeight = designHeight * drawnWidth / designWidth;
    result.viewport = {x, roundHalfUp((height - drawnHeight) / 2), drawnWidth, drawnHeight};
    return result;
}
