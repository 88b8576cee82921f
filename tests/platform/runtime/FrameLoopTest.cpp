/*
 * These tests run the frame loop on a virtual clock, so no real time passes and the tick times are
 * exact. Callbacks are registered by stage and write into local lists, which then show the order
 * within a frame, what an exception does to the rest of it, and when changes made in mid-frame
 * take effect.
 */
#include "platform/runtime/FrameLoop.h"

#include "platform/base/Singletons.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using platform::FrameLoop;
using platform::FrameStage;

TEST(FrameLoop, RunsTheStagesInOrderWithTimersFiredInTheirStage) {
    platform::VirtualClock clock;
    FrameLoop loop(clock);
    std::vector<std::string> order;
    // Registered backwards, so that only the stage decides the order.
    const std::pair<FrameStage, const char*> stages[] = {
        {FrameStage::Release, "release"},    {FrameStage::Draw, "draw"},     {FrameStage::GpuFrame, "gpu"},
        {FrameStage::NativeFrame, "native"}, {FrameStage::Timers, "timers"}, {FrameStage::Completions, "completions"},
        {FrameStage::Input, "input"},
    };
    for (const auto& [stage, name] : stages)
        loop.add(stage, [&order, name = std::string(name)] { order.push_back(name); });
    // Due at once, and expected ahead of the callback registered for the Timers stage: "timer"
    // comes before "timers".
    loop.timers().start(0, 1, [&](platform::Timer&) { order.push_back("timer"); });

    loop.runFrame();

    EXPECT_EQ(order, (std::vector<std::string>{"input", "completions", "timer", "timers", "native", "gpu", "draw",
                                               "release"}));
}

TEST(FrameLoop, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    platform::VirtualClock clock;
    std::vector<std::string> log;
    FrameLoop loop(clock, [&](std::string_view line) { log.emplace_back(line); });
    int after = 0;
    int drawn = 0;
    loop.add(FrameStage::GpuFrame, [] { throw std::runtime_error("skin without texture"); });
    loop.add(FrameStage::GpuFrame, [&] { ++after; });
    loop.add(FrameStage::Draw, [&] { ++drawn; });
    // This timer fires in both frames, so each frame logs two lines, the timer's first because its
    // stage precedes GpuFrame. Two frames give the four lines expected below.
    loop.timers().start(0, 0, [](platform::Timer&) { throw std::logic_error("timer fault"); });

    loop.runFrame();
    loop.runFrame();

    EXPECT_EQ(after, 2);
    EXPECT_EQ(drawn, 2);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NE(log[0].find("timer fault"), std::string::npos);
    EXPECT_NE(log[1].find("skin without texture"), std::string::npos);
}

TEST(FrameLoop, SleepsBetweenFramesUntilAskedToQuit) {
    platform::VirtualClock clock;
    FrameLoop loop(clock);
    std::vector<platform::Duration> ticks;
    loop.add(FrameStage::GpuFrame, [&] {
        ticks.push_back(clock.now().time_since_epoch());
        // Asked for in the fourth frame during GpuFrame. Release comes later in the same frame and
        // still runs, hence four releases as well.
        if (ticks.size() == 4)
            loop.quit();
    });
    int released = 0;
    loop.add(FrameStage::Release, [&] { ++released; });

    loop.run();

    const auto frame = FrameLoop::defaultFrameLength;
    // The first frame starts without a wait, and each later one exactly one frame length after the
    // last.
    EXPECT_EQ(ticks, (std::vector<platform::Duration>{0 * frame, frame, 2 * frame, 3 * frame}));
    EXPECT_EQ(released, 4) << "the frame that asks to quit runs to its end";
    EXPECT_EQ(loop.frames(), 4u);
}

TEST(FrameLoop, CallbacksChangedDuringAFrameAndKeptObjectsWaitForItsEnd) {
    platform::VirtualClock clock;
    FrameLoop loop(clock);
    std::vector<std::string> calls;
    // Declared ahead of the first callback, which captures it by reference, and given its value
    // once the second is registered.
    FrameLoop::Id later = 0;
    auto unloaded = std::make_shared<int>(7);
    std::weak_ptr<int> watch = unloaded;
    loop.add(FrameStage::Draw, [&] {
        calls.push_back("remove");
        // Takes effect at once: "removed" is never called, though its turn would come later in
        // this same frame. The second frame removes the same id again, which must do no harm.
        loop.remove(later);
        if (unloaded) {
            // The move leaves the pointer null, so this branch runs in the first frame only. The
            // object lives until that frame ends, which is why the last callback says "kept" and
            // then "gone".
            platform::FrameEndRelease::keep(std::move(unloaded));
            // A callback added in mid-frame first runs in the next frame, after those already
            // registered.
            loop.add(FrameStage::Draw, [&] { calls.push_back("added"); });
        }
    });
    later = loop.add(FrameStage::Draw, [&] { calls.push_back("removed"); });
    loop.add(FrameStage::Draw, [&] { calls.push_back(watch.expired() ? "gone" : "kept"); });

    loop.runFrame();
    EXPECT_TRUE(watch.expired()) << "released once the frame ended";
    loop.runFrame();

    EXPECT_EQ(calls, (std::vector<std::string>{"remove", "kept", "remove", "gone", "added"}));
}
