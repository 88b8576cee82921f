/*
 * Feeds a FrameRateManager evenly spaced frames from the fixture's clock and watches whether it
 * turns a graphics option off. The option starts on, and a slow first window must leave it on
 * before the measured one follows.
 */
#include "../../gui/UiFixture.h"
#include "core/cookies/GraphicsCookie.h"
#include "screens/play/FrameRateManager.h"

#include <gtest/gtest.h>

namespace {

/// Runs `frames` frames evenly over `millis`.
void window(gui_test::UiFixture& ui, FrameRateManager& watchdog, int frames, double millis) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves before update, so the manager sees the full frame time without any real
        // waiting.
        ui.clock.advance(
            std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double, std::milli>(millis / frames)));
        watchdog.update();
    }
}

} // namespace

TEST(FrameRate, TwentyFiveFramesASecondLowerTheOptionsButNotTheFirstWindow) {
    struct Case {
        int frames;
        double millis;
        bool lowers;
    };
    // The limit itself counts as slow: 50 frames in 2 seconds is exactly 25 a second and lowers
    // the option, while 502 in 20 seconds is 25.1 and does not.
    for (const Case& c : {Case{50, 2000, true}, Case{502, 20000, false}, Case{40, 2000, true}}) {
        gui_test::UiFixture ui;
        auto& options = GraphicsCookie::i();
        options.resetTempOptions();
        options.setUserOverride(GraphicsCookie::WAVING_SHADER, GraphicsCookie::OVERRIDE_AUTO);
        options.setAutoSetting(GraphicsCookie::WAVING_SHADER, true);
        options.resetTempOptions();
        ASSERT_TRUE(options.getOption(GraphicsCookie::WAVING_SHADER, true));
        // Created anew for each case, so its skipped first window starts over.
        FrameRateManager watchdog;
        window(ui, watchdog, 10, 2000); // the first window, however slow, is skipped
        EXPECT_TRUE(options.getOption(GraphicsCookie::WAVING_SHADER, true));
        window(ui, watchdog, c.frames, c.millis);
        EXPECT_EQ(!options.getOption(GraphicsCookie::WAVING_SHADER, true), c.lowers) << c.frames;
        options.resetTempOptions();
    }
}
