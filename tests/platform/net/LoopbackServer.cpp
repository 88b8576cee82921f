/*
 * Gives network tests a live server and a bounded wait for a polled client. `start` binds on the
 * calling thread, then leaves the blocking accept loop to `_thread`, so that the test thread is
 * free to poll; `stop` ends the loop and joins. The secure variant puts the same server on a fresh
 * certificate and keeps that certificate in a file for as long as it lives.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace nettest {

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : _server(std::move(server)), _scheme(std::move(scheme)) {
    // A connection kept open would hold up `stop` for the server's keep-alive time.
    _server->set_keep_alive_max_count(1);
}

LoopbackServer::~LoopbackServer() {
    stop();
}

void LoopbackServer::start() {
    _port = _server->bind_to_any_port("127.0.0.1");
    // Binding here, not on the thread, makes the port known to `url` on return and lets a failure
    // reach the caller.
    if (_port <= 0)
        throw std::runtime_error("Could not bind a loopback port");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A `stop` that came before the accept loop was running could be lost, and its join would then
    // wait for a loop that goes on.
    while (!_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackServer::stop() {
    // Not joinable before `start` or after an earlier `stop`, so a repeated call, such as the
    // destructor's, does nothing.
    if (!_thread.joinable())
        return;
    _server->stop();
    _thread.join();
}

std::string LoopbackServer::url(const std::string& path, const std::string& host) const {
    return _scheme + "://" + host + ":" + std::to_string(_port) + path;
}

// Members are built in declaration order, so `certificate` exists before `server` is given its raw
// pointers, and outlives it. Process id and object address keep apart the files of parallel runs
// and of servers alive together.
SecureLoopbackServer::SecureLoopbackServer()
    : certificate(TestCertificate::selfSigned("localhost")),
      trustFile(::testing::TempDir() + "trusted_" + std::to_string(::getpid()) + "_" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".pem"),
      server(std::make_unique<httplib::SSLServer>(certificate.certificate.get(), certificate.key.get())) {
    certificate.writePem(trustFile);
}

SecureLoopbackServer::~SecureLoopbackServer() {
    std::remove(trustFile.c_str());
}

int closedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // The port that the system hands out is free again once the socket closes, as nothing listened on it.
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (socket >= 0)
        ::close(socket);
    if (!bound)
        throw std::runtime_error("No loopback port to leave closed");
    return ntohs(address.sin_port);
}

bool pollUntil(platform::HttpClient& client, const std::function<bool()>& done, std::chrono::milliseconds limit,
               const std::function<void()>& alsoPoll) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds gives true without a
    // poll.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        client.poll();
        if (alsoPoll)
            alsoPoll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::optional<platform::HttpResponse>
await(platform::HttpClient& client, const std::function<platform::RequestId(platform::HttpClient::Callback)>& send) {
    std::optional<platform::HttpResponse> result;
    send([&result](const platform::HttpResponse& response) { result = response; });
    pollUntil(client, [&result] { return result.has_value(); });
    return result;
}

} // namespace nettest
