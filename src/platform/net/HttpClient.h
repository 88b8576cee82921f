#pragma once

#include "platform/net/AddressPolicy.h"
#include "platform/net/CurlHandle.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HttpResponse.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace detail {
struct HttpTransfer;
}

/// Identifies one request of a client, for cancelling it. Ids are never reused by a client.
enum class RequestId : std::uint64_t {};

/// Limits of one request.
struct HttpRequestOptions {
    /// How long the server may stay silent before its reply begins. Once the reply has started, a slow transfer
    /// is left to run, since a big download on a poor line is still worth finishing.
    std::chrono::milliseconds replyTimeout{20000};
    /// A bound on the whole transfer, for callers that would rather give up on a slow one.
    std::optional<std::chrono::milliseconds> totalTimeout;
};

/// How a client talks to servers, fixed for its life.
struct HttpClientSettings {
    /// Sent with every request: the program's name, and its version where it has one.
    std::string userAgent;
    /// Lets plain http reach loopback addresses, for tests and servers run on this machine.
    bool allowLoopbackHttp = false;
    /// A PEM file of the certificates to trust in place of the system's store; empty for the system's.
    std::string trustedCertificates;
};

/// Sends form posts and gets of text over HTTP on the game's single thread. Nothing here blocks: `poll`, called
/// once a frame from the frame loop, moves every transfer on and calls the callbacks of those that ended, on the
/// caller's thread, in the order they ended.
///
/// Every request ends in exactly one callback unless it is cancelled first: an answer (any status), or a failure
/// saying why there was none. Failures found before anything is sent (a bad address, one the policy refuses) are
/// reported on the next poll as well, never from inside `get` or `post`, so a caller sees one path for both.
///
/// Replies are bounded at `maxBodyBytes`; certificates are always checked, peer and host; redirects are followed
/// a few times and only to https. A callback may start, cancel or drop requests, or destroy the client. A callback
/// that throws is logged and the others still run.
class HttpClient {
public:
    using Log = std::function<void(std::string_view)>;
    static constexpr std::size_t maxBodyBytes = std::size_t{16} << 20;
    static constexpr long maxRedirects = 5;

    using Settings = HttpClientSettings;
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Settings settings = {});
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    /// Drops every request without calling its callback.
    ~HttpClient();

    RequestId get(std::string_view url, Callback callback, const HttpRequestOptions& options = {});
    /// Asks only for the reply's status and headers; the body stays empty.
    RequestId head(std::string_view url, Callback callback, const HttpRequestOptions& options = {});
    /// Posts `fields` as application/x-www-form-urlencoded.
    RequestId post(std::string_view url, const FormFields& fields, Callback callback,
                   const HttpRequestOptions& options = {});

    /// Stops a request; its callback will not run. Unknown or finished ids are ignored.
    void cancel(RequestId id);

    /// Moves transfers on without waiting and delivers what has ended.
    void poll();

    /// Requests whose callback is still to come.
    std::size_t pending() const;

    /// Where the errors of callbacks go; standard error until set.
    void setLog(Log log) { _log = std::move(log); }

private:
    enum class Method { get, head, post };
    using Transfer = detail::HttpTransfer;
    struct Completion {
        RequestId id;
        Callback callback;
        HttpResponse response;
    };

    RequestId start(Method method, std::string_view url, std::string body, Callback callback,
                    const HttpRequestOptions& options);
    void configure(Transfer& transfer, Method method, std::string body, const HttpRequestOptions& options,
                   bool loopback);
    void gatherFinished();
    void expireSilentTransfers();
    void finish(RequestId id, HttpResponse response);
    void deliver();
    void report(std::string_view line) const;

    Settings _settings;
    AddressPolicy _policy;
    curl::Multi _multi;
    std::map<RequestId, std::unique_ptr<Transfer>> _transfers;
    /// Requests refused before sending, held until the next poll.
    std::deque<Completion> _refused;
    /// Ended requests whose callbacks this poll is calling.
    std::deque<Completion> _ready;
    std::uint64_t _nextId = 1;
    bool _polling = false;
    Log _log;
    /// Expires with the client, so that delivery notices when a callback destroyed it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace platform
