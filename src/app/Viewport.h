#pragma once

#include "platform/base/Geometry.h"

/// Where the GPU layer's stage is drawn in the window. The 960 x 540 stage is letterboxed to the window, except
/// on iPhone-shaped screens, where it takes the screen's own size unscaled. Software rendering fills the window
/// the same way: the authored menus are always scaled to the whole window, and a game layer held to a smaller
/// box would leave them drawn over a frame of empty screen.
struct GpuViewport {
    platform::Vec2 stageSize;
    platform::Rect viewport;

    static constexpr double MIN_SIDE = 30;

    static GpuViewport forWindow(double width, double height, bool mobileIos);
};
