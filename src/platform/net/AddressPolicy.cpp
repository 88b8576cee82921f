/*
 * Turns an address into a verdict: the parsed URL when it may be used, otherwise a failure and a
 * message. `judge` has libcurl parse the text, then compares the lowercased scheme and host with
 * the rules. The parsed handle goes into the verdict only on success, so a refused one carries
 * none.
 */
#include "platform/net/AddressPolicy.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {

// The cast to unsigned char matters because `std::tolower` is undefined for negative values other
// than EOF.
std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string part(CURLU* url, CURLUPart which) {
    char* raw = nullptr;
    // A part the URL lacks comes back as an empty string. Otherwise libcurl allocates the text,
    // and `curl::Text` frees it after the copy.
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK)
        return {};
    curl::Text text(raw);
    return text.get();
}

} // namespace

bool AddressPolicy::isLoopbackHost(std::string_view host) {
    static constexpr std::array<std::string_view, 4> loopbackHosts = {"127.0.0.1", "localhost", "[::1]", "::1"};
    const std::string name = lowered(host);
    return std::find(loopbackHosts.begin(), loopbackHosts.end(), name) != loopbackHosts.end();
}

AddressPolicy::Verdict AddressPolicy::judge(std::string_view address) const {
    Verdict verdict;
    const std::string text(address);
    curl::Url url(curl_url());
    // Text with a NUL inside would be cut short by libcurl and judged on a different address.
    if (!url || text.find('\0') != std::string::npos) {
        verdict.failure = HttpFailure::badAddress;
        verdict.error = "Bad address: " + text;
        return verdict;
    }
    // No flags are passed, so an address without a scheme, such as "example.com", fails here as
    // `badAddress`.
    if (const CURLUcode code = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0); code != CURLUE_OK) {
        verdict.failure = HttpFailure::badAddress;
        verdict.error = "Bad address " + text + ": " + curl_url_strerror(code);
        return verdict;
    }
    const std::string scheme = lowered(part(url.get(), CURLUPART_SCHEME));
    verdict.loopback = isLoopbackHost(part(url.get(), CURLUPART_HOST));
    const bool allowed = scheme == "https" || (scheme == "http" && _allowLoopbackHttp && verdict.loopback);
    if (!allowed) {
        verdict.failure = HttpFailure::blockedByPolicy;
        verdict.error = scheme == "http" ? "Refused plain http to " + text + ": only https leaves this machine"
                                         : "Refused address " + text + ": only https is allowed";
        return verdict;
    }
    verdict.parsed = std::move(url);
    return verdict;
}

} // namespace platform
