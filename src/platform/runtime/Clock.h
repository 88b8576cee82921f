#pragma once

#include <chrono>

namespace platform {

using Duration = std::chrono::nanoseconds;
using TimePoint = std::chrono::time_point<std::chrono::steady_clock, Duration>;

/// Where the frame loop and the timers read the time and wait for it. The game is handed a clock rather than
/// reading the system's, so that a test can run minutes of play in an instant and at exactly the same moments.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
    virtual void sleepFor(Duration duration) = 0;

    /// The time in milliseconds from the clock's own zero, for the interface's fades and tweens, which take
    /// differences of it.
    double milliseconds() const;
};

/// The machine's monotonic clock; sleeping really waits.
class SteadyClock final : public Clock {
public:
    TimePoint now() const override;
    void sleepFor(Duration duration) override;
};

/// A clock that moves only when told: `advance` by hand, and sleeping moves it by the time asked for, so that the
/// frame loop on it runs frame after frame without waiting.
class VirtualClock final : public Clock {
public:
    TimePoint now() const override { return _now; }
    void sleepFor(Duration duration) override { advance(duration); }
    void advance(Duration duration) { _now += duration; }

private:
    TimePoint _now{};
};

} // namespace platform
