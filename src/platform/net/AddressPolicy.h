#pragma once

#include "platform/net/CurlHandle.h"
#include "platform/net/HttpResponse.h"

#include <string>
#include <string_view>

namespace platform {

/// Decides which addresses the client may talk to. Everything the game sends leaves the machine over https with
/// the certificate checked; plain http is allowed only to this machine's loopback addresses (127.0.0.1,
/// localhost, ::1), and only when the owner of the client asks for it, for tests and servers run locally.
///
/// The address is parsed once here and the parsed form is what the transfer uses, so the host that was judged is
/// the host that is reached.
class AddressPolicy {
public:
    explicit AddressPolicy(bool allowLoopbackHttp) : _allowLoopbackHttp(allowLoopbackHttp) {}

    struct Verdict {
        /// `none` when the address may be used.
        HttpFailure failure = HttpFailure::none;
        std::string error;
        curl::Url parsed;
        /// True for an address on this machine, which is never sent through a proxy.
        bool loopback = false;
    };
    Verdict judge(std::string_view address) const;

    static bool isLoopbackHost(std::string_view host);

private:
    bool _allowLoopbackHttp;
};

} // namespace platform
