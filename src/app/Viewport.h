#pragma once

#include "platform/base/Geometry.h"

/// Where the GPU layer's stage is drawn in the window. The 960 x 540 stage is letterboxed to the window, except
/// on iPhone-shaped screens, where it takes the screen's own size unscaled; in software rendering the drawn width
/// is held to 2048 pixels, so that a large screen does not cost the CPU more than it can draw.
struct GpuViewport {
    platform::Vec2 stageSize;
    platform::Rect viewport;

    static constexpr double SOFTWARE_MAX_WIDTH = 2048;
    static constexpr double MIN_SIDE = 30;

    static GpuViewport forWindow(double width, double height, bool mobileIos, bool softwareMode);
};
