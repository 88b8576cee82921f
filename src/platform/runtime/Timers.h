#pragma once

#include "platform/runtime/Clock.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Timers;

/// One running timer: fires a given number of times, an interval apart, on the frame loop's clock. Its callback may
/// stop it; stopping twice is harmless.
class Timer {
public:
    using Callback = std::function<void(Timer&)>;

    Timer(Duration interval, int count, Callback callback, TimePoint firstDue);

    void stop() { _running = false; }
    bool running() const { return _running; }
    int timesFired() const { return _timesFired; }

private:
    friend Timers;
    /// Fires when due; returns whether it did.
    bool fireIfDue(TimePoint now);

    Duration _interval;
    int _count;
    Callback _callback;
    TimePoint _due;
    int _timesFired = 0;
    bool _running = true;
};

/// The timers of the game's one thread. They fire from the frame loop's timer stage, so a timer fires at most once
/// a frame: one whose interval is shorter than a frame fires every frame, and a stall does not bring a burst.
class Timers {
public:
    using Log = std::function<void(std::string_view)>;

    explicit Timers(const Clock& clock) : _clock(clock) {}

    /// Starts a timer that fires `count` times (0: until stopped), `intervalMs` milliseconds apart, the first time one
    /// interval from now. The timer runs while it is held here, whether or not the caller keeps the handle.
    std::shared_ptr<Timer> start(double intervalMs, int count, Timer::Callback callback);
    /// Fires every due timer once. A callback that throws is logged and its timer goes on.
    void fireDue();
    void stopAll();
    std::size_t running() const;
    void setLog(Log log) { _log = std::move(log); }

private:
    const Clock& _clock;
    std::vector<std::shared_ptr<Timer>> _timers;
    Log _log;
};

} // namespace platform
