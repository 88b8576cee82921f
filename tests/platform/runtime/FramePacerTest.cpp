/*
 * A pacer is told when frames started and is then asked how long to wait, with made-up times and
 * no clock.
 */
#include "platform/runtime/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using platform::Duration;
using platform::TimePoint;

TEST(FramePacer, KeepsItsCadenceAndDropsTimeLostInAStall) {
    const struct {
        const char* what;
        std::vector<Duration> starts;
        Duration asked;
        Duration wait;
    } cases[] = {
        {"the first frame is due at once", {}, 0ms, 0ms},
        {"waits out the rest of the frame", {0ms}, 40ms, 60ms},
        {"due exactly at the frame's length", {0ms}, 100ms, 0ms},
        {"a frame started late keeps the cadence", {0ms, 120ms}, 120ms, 80ms},
        {"a frame started early waits for its successor's slot", {0ms, 90ms}, 90ms, 110ms},
        {"a stall starts a new cadence without a burst", {0ms, 350ms}, 350ms, 100ms},
        {"a stall of exactly one frame is a stall", {0ms, 200ms}, 200ms, 100ms},
    };
    for (const auto& c : cases) {
        platform::FramePacer pacer(100ms);
        for (const auto start : c.starts)
            pacer.frameStarted(TimePoint(start));
        // After starts at 0 and 120 ms the next slot stays at 200, so 80 remain. A start at 350 is
        // a full frame or more behind its slot at 100, so the cadence restarts there and the next
        // is due at 450.
        EXPECT_EQ(pacer.timeToWait(TimePoint(c.asked)), c.wait) << c.what;
    }
}
