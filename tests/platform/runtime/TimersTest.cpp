/*
 * Drives Timers from a VirtualClock, so no test waits for real time. `runFor` moves the clock on
 * and then makes one firing pass, while the callbacks count or record what reaches them. Interval,
 * count and step together decide how often a timer fires.
 */
#include "platform/runtime/Timers.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

/// Runs the timers' pass every `step` for `total`, as the frame loop would.
void runFor(platform::VirtualClock& clock, platform::Timers& timers, platform::Duration step,
            platform::Duration total) {
    // The clock moves before the pass, so the last pass sees the whole of `total`: 10 ms steps
    // over 1000 ms make 100 passes.
    for (platform::Duration t{}; t < total; t += step) {
        clock.advance(step);
        timers.fireDue();
    }
}

} // namespace

TEST(Timers, FireTheGivenNumberOfTimesAtMostOnceAPass) {
    // A count of 0 sets no limit. Intervals of 5, 0 and -20 ms are due at every 10 ms pass but
    // fire once in it, hence 100 for the unlimited one.
    const struct {
        double intervalMs;
        int count;
        int expected;
    } cases[] = {{100, 3, 3}, {100, 1, 1}, {100, 0, 10}, {250, 0, 4}, {5, 0, 100}, {0, 2, 2}, {-20, 2, 2}};
    for (const auto& c : cases) {
        platform::VirtualClock clock;
        platform::Timers timers(clock);
        int fired = 0;
        auto timer = timers.start(c.intervalMs, c.count, [&](platform::Timer&) { ++fired; });
        runFor(clock, timers, 10ms, 1000ms);
        EXPECT_EQ(fired, c.expected) << c.intervalMs << " ms x " << c.count;
        EXPECT_EQ(timer->timesFired(), c.expected);
        EXPECT_EQ(timers.running(), c.count == 0 ? 1u : 0u);
    }
}

TEST(Timers, FireOneIntervalApartFromTheirStart) {
    platform::VirtualClock clock;
    platform::Timers timers(clock);
    clock.advance(35ms);
    std::vector<platform::Duration> times;
    timers.start(100, 3, [&](platform::Timer&) { times.push_back(clock.now().time_since_epoch()); });
    runFor(clock, timers, 5ms, 1000ms);
    EXPECT_EQ(times, (std::vector<platform::Duration>{135ms, 235ms, 335ms}));
}

TEST(Timers, StopFromInsideTheirOwnCallback) {
    platform::VirtualClock clock;
    platform::Timers timers(clock);
    int fired = 0;
    auto other = timers.start(10, 0, [](platform::Timer&) {});
    // The returned handle is dropped here, yet the timer goes on firing: `timers` keeps running
    // timers alive itself.
    timers.start(10, 0, [&](platform::Timer& self) {
        if (++fired == 2) {
            self.stop();
            self.stop();
        }
    });
    runFor(clock, timers, 10ms, 100ms);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(timers.running(), 1u) << "the other timer goes on";
    other->stop();
    timers.fireDue();
    EXPECT_EQ(timers.running(), 0u);
}
