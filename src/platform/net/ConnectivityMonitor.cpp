/*
 * Keeps at most one HEAD request in flight and turns its outcome into a yes or no for the
 * listener. `poll` starts a probe, `probeEnded` sets the time of the next one, and `report` passes
 * on changes only.
 */
#include "platform/net/ConnectivityMonitor.h"

namespace platform {

namespace {

constexpr int firstUnreachableStatus = 500;

} // namespace

ConnectivityMonitor::ConnectivityMonitor(HttpClient& client, Settings settings, Listener listener)
    : _client(client), _settings(std::move(settings)), _listener(std::move(listener)) {}

ConnectivityMonitor::~ConnectivityMonitor() {
    if (_probe)
        _client.cancel(*_probe);
}

void ConnectivityMonitor::poll() {
    if (_settings.address.empty()) {
        if (!_reachable)
            report(false);
        return;
    }
    if (_probe || (_nextProbe && Clock::now() < *_nextProbe))
        return;
    HttpRequestOptions options;
    options.replyTimeout = _settings.timeout;
    options.totalTimeout = _settings.timeout;
    // The id is stored after `head` returns, which works because the client never runs the
    // callback from inside `head`.
    _probe = _client.head(
        _settings.address, [this](const HttpResponse& response) { probeEnded(response); }, options);
}

void ConnectivityMonitor::probeEnded(const HttpResponse& response) {
    _probe.reset();
    _nextProbe = Clock::now() + _settings.interval;
    // A 404 counts as reachable, a 503 does not.
    report(response.answered() && response.status < firstUnreachableStatus);
}

void ConnectivityMonitor::report(bool reachable) {
    // An empty `_reachable` equals neither value, so the first finding gets through.
    if (_reachable == reachable)
        return;
    _reachable = reachable;
    // Last, since the listener may destroy this monitor.
    if (_listener)
        _listener(reachable);
}

} // namespace platform
