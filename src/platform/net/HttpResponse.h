#pragma once

#include <string>

namespace platform {

/// Why a request ended without an answer from the server. An answer of any status, 404 and 500 included, is not
/// a failure here: what a status means is for the caller to decide.
enum class HttpFailure {
    none,
    /// The address is not one the client may talk to: not https, or plain http to a host off this machine
    /// (loopback http only when the client allows it), or a redirect to anything but https.
    blockedByPolicy,
    badAddress,
    /// The host's name did not resolve or nothing accepted the connection.
    unreachable,
    timedOut,
    /// The secure connection failed, an untrusted or misnamed certificate included.
    tls,
    /// The reply body passed the client's bound; the transfer was stopped there.
    tooLarge,
    /// Anything else that broke the transfer.
    transfer,
};

/// What one request came to, handed to its callback once.
struct HttpResponse {
    /// The status of the final reply (after redirects), 0 when no reply arrived.
    int status = 0;
    /// The reply body as received, empty on failure.
    std::string body;
    HttpFailure failure = HttpFailure::none;
    /// One line saying why no answer came, for logs; empty when the server answered.
    std::string error;

    bool answered() const { return failure == HttpFailure::none; }
    bool succeeded() const { return answered() && status >= 200 && status < 300; }
};

} // namespace platform
