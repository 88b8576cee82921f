#include "platform/runtime/Timers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace platform {

Timer::Timer(Duration interval, int count, Callback callback, TimePoint firstDue)
    : _interval(interval), _count(count), _callback(std::move(callback)), _due(firstDue) {}

bool Timer::fireIfDue(TimePoint now) {
    if (!_running || now < _due)
        return false;
    ++_timesFired;
    if (_count > 0 && _timesFired >= _count)
        _running = false;
    // The next firing keeps the cadence unless the game fell a whole interval behind, as the frame pacer does.
    _due += _interval;
    if (_due <= now)
        _due = now + _interval;
    if (_callback)
        _callback(*this);
    return true;
}

std::shared_ptr<Timer> Timers::start(double intervalMs, int count, Timer::Callback callback) {
    const double safeMs = std::isfinite(intervalMs) ? std::max(0.0, intervalMs) : 0.0;
    const auto interval = std::chrono::duration_cast<Duration>(std::chrono::duration<double, std::milli>(safeMs));
    auto timer = std::make_shared<Timer>(interval, std::max(0, count), std::move(callback), _clock.now() + interval);
    _timers.push_back(timer);
    return timer;
}

void Timers::fireDue() {
    const auto now = _clock.now();
    // A callback may start or stop timers, so the pass runs over the timers as they were when it began.
    const auto snapshot = _timers;
    for (const auto& timer : snapshot) {
        try {
            timer->fireIfDue(now);
        } catch (const std::exception& error) {
            if (_log)
                _log(std::string("Timer callback failed: ") + error.what());
        } catch (...) {
            if (_log)
                _log("Timer callback failed with an unknown error");
        }
    }
    std::erase_if(_timers, [](const auto& timer) { return !timer->running(); });
}

void Timers::stopAll() {
    for (const auto& timer : _timers)
        timer->stop();
    _timers.clear();
}

std::size_t Timers::running() const {
    return std::size_t(std::count_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->running(); }));
}

} // namespace platform
