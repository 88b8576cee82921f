#include "app/Viewport.h"

#include <gtest/gtest.h>

TEST(GpuViewport, LetterboxesToTheWholeWindowExceptOnIphoneScreens) {
    const struct {
        double width, height;
        bool ios;
        platform::Vec2 stage;
        platform::Rect viewport;
    } cases[] = {
        {2732, 2048, true, {2732, 2048}, {0, 0, 2732, 2048}},
        {2732, 2048, false, {960, 540}, {0, 256, 2732, 2732 * 540 / 960.0}},
        // A large 16:9 window is filled whole, as a small one is.
        {3840, 2160, false, {960, 540}, {0, 0, 3840, 2160}},
        {2560, 1600, false, {960, 540}, {0, 80, 2560, 1440}},
        {3440, 1440, false, {960, 540}, {440, 0, 2560, 1440}},
        {10, 10, false, {960, 540}, {0, 7, 30, 30 * 540 / 960.0}},
    };
    for (const auto& c : cases) {
        const auto result = GpuViewport::forWindow(c.width, c.height, c.ios);
        EXPECT_EQ(result.stageSize, c.stage) << c.width << " x " << c.height;
        EXPECT_EQ(result.viewport, c.viewport) << c.width << " x " << c.height;
    }
}
