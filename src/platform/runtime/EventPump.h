#pragma once

#include <functional>
#include <string_view>
#include <vector>

union SDL_Event;

namespace platform {

/// Takes the window system's waiting events at the start of a frame and hands each to every handler in turn (the
/// input translator, the controllers). A handler that throws is reported and the rest still see the event.
class EventPump {
public:
    using Handler = std::function<bool(const SDL_Event&)>;
    using Log = std::function<void(std::string_view)>;

    void add(Handler handler) { _handlers.push_back(std::move(handler)); }
    void setLog(Log log) { _log = std::move(log); }
    /// Handles every waiting event; returns how many there were.
    int pump();

private:
    std::vector<Handler> _handlers;
    Log _log;
};

} // namespace platform
