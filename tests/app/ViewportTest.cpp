/*
 * Checks how a window size becomes a stage size and a viewport: iOS gets the whole window, the
 * other rows a centred 960 x 540 shape.
 */
#include "app/Viewport.h"

#include <gtest/gtest.h>

// In software mode 2560 x 1600 gives 2048 x 1152, centred at (2560 - 2048) / 2 = 256 and (1600 -
// 1152) / 2 = 224. The 10 x 10 window is handled as 30 x 30: the height is 16.875, and (30 -
// 16.875) / 2 = 6.56 rounds to 7.
TEST(GpuViewport, LetterboxesExceptOnIphoneScreensAndHoldsSoftwareToTwoThousandPixels) {
    const struct {
        double width, height;
        bool ios, software;
        platform::Vec2 stage;
        platform::Rect viewport;
    } cases[] = {
        {2732, 2048, true, false, {2732, 2048}, {0, 0, 2732, 2048}},
        {2732, 2048, false, false, {960, 540}, {0, 256, 2732, 2732 * 540 / 960.0}},
        {2560, 1600, false, true, {960, 540}, {256, 224, 2048, 1152}},
        {3440, 1440, false, true, {960, 540}, {440, 0, 2560, 1440}},
        {10, 10, false, false, {960, 540}, {0, 7, 30, 30 * 540 / 960.0}},
    };
    for (const auto& c : cases) {
        const auto result = GpuViewport::forWindow(c.width, c.height, c.ios, c.software);
        EXPECT_EQ(result.stageSize, c.stage) << c.width << " x " << c.height;
        EXPECT_EQ(result.viewport, c.viewport) << c.width << " x " << c.height;
    }
}
