/*
 * Reads the steady clock in nanoseconds and waits on it; a wait of zero or less returns at once
 * without reaching the thread library.
 */
#include "platform/runtime/Clock.h"

#include <thread>

namespace platform {

double Clock::milliseconds() const {
    return std::chrono::duration<double, std::milli>(now().time_since_epoch()).count();
}

TimePoint SteadyClock::now() const {
    return std::chrono::time_point_cast<Duration>(std::chrono::steady_clock::now());
}

void SteadyClock::sleepFor(Duration duration) {
    if (duration > Duration::zero())
        std::this_thread::sleep_for(duration);
}

} // namespace platform
