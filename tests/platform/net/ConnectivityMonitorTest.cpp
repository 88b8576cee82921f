/*
 * Points a ConnectivityMonitor at a loopback server and records each report it makes. Polling
 * drives everything: the monitor's poll starts probes and the client's poll delivers their
 * replies, so both must be polled for a report to arrive. Changing the status the server answers
 * with, or stopping it, makes the finding change.
 */
#include "platform/net/ConnectivityMonitor.h"

#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using namespace std::chrono_literals;
using nettest::LoopbackServer;
using platform::ConnectivityMonitor;
using platform::HttpClient;

namespace {

HttpClient::Settings loopbackHttp() {
    HttpClient::Settings settings;
    // Without this the client refuses plain http even to the test's own server.
    settings.allowLoopbackHttp = true;
    return settings;
}

} // namespace

TEST(ConnectivityMonitor, ReportsTheFirstFindingAndThenOnlyChanges) {
    LoopbackServer server;
    // Atomic, because the server's handler uses these while the test's thread changes or reads
    // them.
    std::atomic<int> status = 200;
    std::atomic<int> probes = 0;
    server.routes().Get("/ping", [&](const httplib::Request&, httplib::Response& response) {
        ++probes;
        response.status = status;
    });
    server.start();
    HttpClient client(loopbackHttp());
    std::vector<bool> reports;
    ConnectivityMonitor monitor(client, {server.url("/ping"), 10ms, 500ms},
                                [&](bool reachable) { reports.push_back(reachable); });
    const auto waitFor = [&](std::size_t count) {
        return nettest::pollUntil(
            client, [&] { return reports.size() >= count; }, 3s, [&] { monitor.poll(); });
    };

    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(reports, std::vector<bool>{true});
    // Several more probes with the same answer say nothing new.
    const int seen = probes;
    nettest::pollUntil(
        client, [&] { return probes >= seen + 3; }, 3s, [&] { monitor.poll(); });
    EXPECT_EQ(reports.size(), 1u);

    // 503 counts as unreachable but 405 as reachable, so an error status can still prove that the
    // service is there. Each step waits for its report before the next change, or two changes
    // could merge into one.
    status = 503;
    ASSERT_TRUE(waitFor(2));
    status = 405;
    ASSERT_TRUE(waitFor(3));
    server.stop();
    ASSERT_TRUE(waitFor(4));
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(monitor.reachable(), false);
}

TEST(ConnectivityMonitor, WithoutAnAddressNothingIsReachableAndNothingIsProbed) {
    HttpClient client;
    std::vector<bool> reports;
    ConnectivityMonitor monitor(client, {"", 1ms, 100ms}, [&](bool reachable) { reports.push_back(reachable); });
    // Five rounds, yet one report: the finding does not change, so it is not repeated.
    for (int frame = 0; frame < 5; ++frame) {
        monitor.poll();
        client.poll();
    }
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_EQ(client.pending(), 0u);
}

TEST(ConnectivityMonitor, DroppingTheMonitorCancelsItsProbe) {
    LoopbackServer server;
    server.routes().Get("/ping", [](const httplib::Request&, httplib::Response&) {});
    server.start();
    HttpClient client(loopbackHttp());
    int reports = 0;
    {
        ConnectivityMonitor monitor(client, {server.url("/ping"), 10ms, 500ms}, [&](bool) { ++reports; });
        // Starts the probe. The client is not polled before the monitor goes, so the reply cannot
        // have been delivered yet.
        monitor.poll();
        EXPECT_EQ(client.pending(), 1u);
    }
    EXPECT_EQ(client.pending(), 0u);
    // The condition is never true, so this polls for the full 50 ms and gives a stray reply time
    // to show up.
    nettest::pollUntil(
        client, [] { return false; }, 50ms);
    EXPECT_EQ(reports, 0);
}
