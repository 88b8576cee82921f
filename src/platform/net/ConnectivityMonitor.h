#pragma once

#include "platform/net/HttpClient.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Tells whether the game can reach the internet, by asking one web address for its headers every so often.
/// The address counts as reachable when it answers with a status below 500: a refusal of the method or a
/// missing page still shows that the line works, while a failing gateway does not.
///
/// The listener hears the first finding and then every change, from inside the client's `poll`. With no
/// address the monitor probes nothing and reports, once, that nothing is reachable. Driven by `poll` once a
/// frame; the client must outlive the monitor.
class ConnectivityMonitor {
public:
    struct Settings {
        /// The web address to probe; empty for none.
        std::string address;
        /// From the end of one probe to the start of the next.
        std::chrono::milliseconds interval{30000};
        /// How long a probe may wait for its answer.
        std::chrono::milliseconds timeout{10000};
    };
    using Listener = std::function<void(bool reachable)>;

    ConnectivityMonitor(HttpClient& client, Settings settings, Listener listener);
    ConnectivityMonitor(const ConnectivityMonitor&) = delete;
    ConnectivityMonitor& operator=(const ConnectivityMonitor&) = delete;
    /// Cancels a probe under way.
    ~ConnectivityMonitor();

    /// Starts a probe when one is due.
    void poll();

    /// The last finding; empty before the first.
    std::optional<bool> reachable() const { return _reachable; }

private:
    using Clock = std::chrono::steady_clock;

    void probeEnded(const HttpResponse& response);
    void report(bool reachable);

    HttpClient& _client;
    Settings _settings;
    Listener _listener;
    std::optional<RequestId> _probe;
    std::optional<Clock::time_point> _nextProbe;
    std::optional<bool> _reachable;
};

} // namespace platform
