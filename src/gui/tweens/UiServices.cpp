/*
 * Holds the services that interface code shares, such as the clock, stage, timers and input, in
 * one record that setters fill and the other functions read. Where a service is not set, its
 * function falls back on a global one or returns a neutral value, so callers work before the
 * set-up is complete. `EasingUtils` takes both its time and its frames from here.
 */
#include "gui/tweens/UiServices.h"

#include "core/utils/Notices.h"
#include "core/utils/Utils.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "gui/utils/NextFrame.h"

namespace UiServices {

namespace {

struct Services {
    // The clock and the timers are plain pointers, not owned: whoever sets them must keep them
    // alive, or set null before they go. The stage, menu layer and hub are weak, so they drop out
    // by themselves.
    const platform::Clock* clock = nullptr;
    std::weak_ptr<platform::clips::NativeStage> stage;
    std::weak_ptr<platform::clips::Clip> menuLayer;
    platform::Timers* timers = nullptr;
    NextFrame nextFrame;
    std::function<void(const std::string&)> notice;
    std::weak_ptr<platform::EventDispatcher> hub;
    std::function<bool(int)> keyHeld;
};

Services& services() {
    static Services s;
    return s;
}

} // namespace

void setClock(const platform::Clock* clock) {
    services().clock = clock;
}

double now() {
    // Without a clock the time stands at 0, so differences between two readings are 0 as well.
    return services().clock ? services().clock->milliseconds() : 0;
}

void setStage(const std::shared_ptr<platform::clips::NativeStage>& stage) {
    services().stage = stage;
}

std::shared_ptr<platform::clips::NativeStage> stage() {
    return services().stage.lock();
}

void setMenuLayer(const std::shared_ptr<platform::clips::Clip>& layer) {
    services().menuLayer = layer;
}

// Falls back to the stage when no layer is set or the layer has gone; the result is null if there
// is no stage either.
std::shared_ptr<platform::clips::Clip> menuLayer() {
    if (auto layer = services().menuLayer.lock())
        return layer;
    return stage();
}

void setTimers(platform::Timers* timers) {
    services().timers = timers;
}

// Returns null, after logging, when no timers are set, so callers must check the result before
// using it. An empty function is accepted: the timer runs and does nothing.
std::shared_ptr<platform::Timer> startTimer(double millis, int count, std::function<void()> function) {
    if (!services().timers) {
        Utils::logError("No timers to start a timer on");
        return nullptr;
    }
    return services().timers->start(millis, count, [function = std::move(function)](platform::Timer&) {
        if (function)
            function();
    });
}

void setNextFrame(NextFrame nextFrame) {
    services().nextFrame = std::move(nextFrame);
}

void onNextFrame(std::function<void()> function, int numFramesToWait) {
    // Without a scheduler of its own the call goes to `QuibUtils` unchecked; the test for an empty
    // function below covers only the scheduler set here.
    if (!services().nextFrame) {
        QuibUtils::onNextFrame(std::move(function), numFramesToWait);
        return;
    }
    if (!function) {
        Utils::logError("Null func in onNextFrame");
        return;
    }
    services().nextFrame(std::move(function), numFramesToWait);
}

void setInputHub(const std::shared_ptr<platform::EventDispatcher>& hub) {
    services().hub = hub;
}

std::shared_ptr<platform::EventDispatcher> inputHub() {
    if (auto hub = services().hub.lock())
        return hub;
    return InputContainer::exists() ? InputContainer::shared() : nullptr;
}

void setKeyHeld(std::function<bool(int)> isHeld) {
    services().keyHeld = std::move(isHeld);
}

bool isKeyHeld(int keyCode) {
    // A handler that is set replaces the input container entirely; the two answers are not
    // combined.
    if (services().keyHeld)
        return services().keyHeld(keyCode);
    return InputContainer::exists() && InputContainer::inputt().isKeyDown(keyCode);
}

void setNoticeHandler(std::function<void(const std::string&)> handler) {
    services().notice = std::move(handler);
}

void showNotice(const std::string& message) {
    if (services().notice)
        services().notice(message);
    else
        Notices::show(message);
}

void reset() {
    // Assigning a fresh record clears every service at once, so a field added to `Services` is
    // reset too.
    services() = Services{};
}

} // namespace UiServices
