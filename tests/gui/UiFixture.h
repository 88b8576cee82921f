#pragma once

#include "gui/tweens/EasingUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibTooltip.h"
#include "platform/base/Object.h"
#include "platform/clips/NativeStage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Timers.h"

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace gui_test {

/// A native stage on a virtual clock with its timers and deferred calls, stepped by hand: each `frame` moves the
/// clock on, fires due timers, runs the tick's deferred calls and advances the stage, as one frame of the game does.
struct UiFixture {
    platform::VirtualClock clock;
    platform::Timers timers{clock};
    std::shared_ptr<platform::clips::NativeStage> stage = platform::create<platform::clips::NativeStage>();
    std::shared_ptr<platform::clips::Clip> menuLayer = platform::create<platform::clips::Clip>();
    std::vector<std::pair<int, std::function<void()>>> deferred;

    UiFixture() {
        UiServices::reset();
        EasingUtils::reset();
        QuibTooltip::reset();
        stage->addChild(menuLayer);
        UiServices::setClock(&clock);
        UiServices::setStage(stage);
        UiServices::setMenuLayer(menuLayer);
        UiServices::setTimers(&timers);
        UiServices::setNextFrame(
            [this](std::function<void()> f, int wait) { deferred.emplace_back(wait, std::move(f)); });
    }
    ~UiFixture() {
        EasingUtils::reset();
        QuibTooltip::reset();
        UiServices::reset();
    }

    void frame(double millis = 100) {
        clock.advance(
            std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double, std::milli>(millis)));
        timers.fireDue();
        auto due = std::move(deferred);
        deferred.clear();
        for (auto& [wait, f] : due)
            if (wait <= 0)
                f();
            else
                deferred.emplace_back(wait - 1, f);
        stage->advanceFrame();
    }
    void frames(int n, double millis = 100) {
        for (int i = 0; i < n; ++i)
            frame(millis);
    }
};

} // namespace gui_test
