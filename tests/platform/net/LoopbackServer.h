#pragma once

#include "TestCertificate.h"
#include "platform/net/HttpClient.h"

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace nettest {

/// An HTTP or HTTPS server on 127.0.0.1 at a free port, serving from its own thread between `start` and its end.
/// Routes are added before `start`.
class LoopbackServer {
public:
    LoopbackServer();
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme = "https");
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    httplib::Server& routes() { return *_server; }
    void start();
    void stop();

    int port() const { return _port; }
    /// The address of `path` on this server, under `host`.
    std::string url(const std::string& path, const std::string& host = "127.0.0.1") const;

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = 0;
    std::thread _thread;
};

/// An https server on loopback whose fresh certificate names "localhost", and a PEM file by which a client
/// trusts it.
struct SecureLoopbackServer {
    SecureLoopbackServer();
    SecureLoopbackServer(const SecureLoopbackServer&) = delete;
    SecureLoopbackServer& operator=(const SecureLoopbackServer&) = delete;
    ~SecureLoopbackServer();

    TestCertificate certificate;
    std::string trustFile;
    LoopbackServer server;
};

/// A loopback port on which nothing listens.
int closedPort();

/// Polls `client` (and `alsoPoll`, when given) until `done` holds or `limit` passes; tells whether it held.
bool pollUntil(platform::HttpClient& client, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(5), const std::function<void()>& alsoPoll = {});

/// Runs one request to its end and gives its response; empty when none came within the limit.
std::optional<platform::HttpResponse>
await(platform::HttpClient& client, const std::function<platform::RequestId(platform::HttpClient::Callback)>& send);

} // namespace nettest
