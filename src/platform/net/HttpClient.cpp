/*
 * Runs HTTP requests through one libcurl multi handle, moved on by `poll`. `start` has the policy
 * judge the address, then either queues a refusal in `_refused` or configures a transfer and keeps
 * it in `_transfers`. Each poll lets libcurl work, moves finished and expired transfers into
 * `_ready`, and then calls their callbacks. Callbacks run last, when no loop over `_transfers` is
 * under way, so they can start or cancel requests.
 */
#include "platform/net/HttpClient.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <exception>
#include <vector>

namespace platform {

using Clock = std::chrono::steady_clock;

namespace detail {

// State of one request while libcurl works on it. libcurl holds this object's address for its
// callbacks and as the handle's private pointer, so the object lives on the heap and must stay
// where it is once `configure` has run.
struct HttpTransfer {
    using Callback = HttpClient::Callback;

    RequestId id{};
    Callback callback;
    // Declared before the easy handle, which points at them, so that they outlive it.
    curl::Url url;
    curl::List headers;
    std::string requestBody;
    // Starts zeroed; an empty text tells `responseOf` to fall back on libcurl's general message
    // for the code.
    std::array<char, CURL_ERROR_SIZE> errorText{};

    std::string body;
    bool tooLarge = false;
    bool replyStarted = false;
    Clock::time_point started;
    std::chrono::milliseconds replyTimeout{};
    curl::Easy easy;
};

} // namespace detail

namespace {

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<detail::HttpTransfer*>(user);
    const std::size_t bytes = size * count;
    transfer.replyStarted = true;
    // Checked before appending, so the body never grows past the limit: exactly 16777216 bytes are
    // accepted, one more is not.
    if (transfer.body.size() + bytes > HttpClient::maxBodyBytes) {
        // Returning short makes libcurl stop the transfer at once.
        transfer.tooLarge = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A header is enough to count as the start of a reply, which matters for HEAD requests and empty
// replies, where `onBody` gets no data. Returning less than the full size would make libcurl abort
// the transfer.
std::size_t onHeader(char*, std::size_t size, std::size_t count, void* user) {
    static_cast<detail::HttpTransfer*>(user)->replyStarted = true;
    return size * count;
}

HttpFailure failureOf(CURLcode code) {
    switch (code) {
    // Only the schemes the policy allows are enabled, so libcurl's refusal of a scheme is the policy's.
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpFailure::blockedByPolicy;
    case CURLE_URL_MALFORMAT: return HttpFailure::badAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return HttpFailure::unreachable;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::timedOut;
    case CURLE_FILESIZE_EXCEEDED: return HttpFailure::tooLarge;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED: return HttpFailure::tls;
    default: return HttpFailure::transfer;
    }
}

HttpResponse failed(HttpFailure failure, std::string error) {
    HttpResponse response;
    response.failure = failure;
    response.error = std::move(error);
    return response;
}

// Moves the body out of the transfer, so it may run only once for each, and before `finish`
// destroys the easy handle it reads the status from. Any completed exchange is an answer, a 404 or
// 500 included.
HttpResponse responseOf(detail::HttpTransfer& transfer, CURLcode code) {
    HttpResponse response;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
        return response;
    }
    // When `onBody` stops a transfer, libcurl reports only a write error, so the flag tells the
    // real cause. The code itself appears when the declared length is already over the limit.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return failed(HttpFailure::tooLarge,
                      fmt::format("Reply larger than {} MiB, transfer stopped", HttpClient::maxBodyBytes >> 20));
    const std::string detail = transfer.errorText[0] != '\0' ? transfer.errorText.data() : curl_easy_strerror(code);
    // The first address was judged before sending, so a scheme refused now came from a redirect.
    if (code == CURLE_UNSUPPORTED_PROTOCOL)
        return failed(HttpFailure::blockedByPolicy, "Refused a redirect off https: " + detail);
    return failed(failureOf(code), detail);
}

} // namespace

// The policy reads `_settings`, not the parameter, which has been moved from by then; this relies
// on `_settings` being declared before `_policy`.
HttpClient::HttpClient(Settings settings) : _settings(std::move(settings)), _policy(_settings.allowLoopbackHttp) {
    curl::ensureGlobalInit();
    _multi.reset(curl_multi_init());
}

HttpClient::~HttpClient() {
    // Each easy handle has to leave the multi handle before it is cleaned up, which clearing the
    // map does.
    for (auto& [id, transfer] : _transfers)
        curl_multi_remove_handle(_multi.get(), transfer->easy.get());
    _transfers.clear();
}

RequestId HttpClient::get(std::string_view url, Callback callback, const HttpRequestOptions& options) {
    return start(Method::get, url, {}, std::move(callback), options);
}

RequestId HttpClient::head(std::string_view url, Callback callback, const HttpRequestOptions& options) {
    return start(Method::head, url, {}, std::move(callback), options);
}

RequestId HttpClient::post(std::string_view url, const FormFields& fields, Callback callback,
                           const HttpRequestOptions& options) {
    return start(Method::post, url, encodeForm(fields), std::move(callback), options);
}

RequestId HttpClient::start(Method method, std::string_view url, std::string body, Callback callback,
                            const HttpRequestOptions& options) {
    // Taken before any check, so a refused request also has an id that `cancel` can find in
    // `_refused`.
    const RequestId id{_nextId++};
    AddressPolicy::Verdict verdict = _policy.judge(url);
    if (verdict.failure != HttpFailure::none) {
        _refused.push_back({id, std::move(callback), failed(verdict.failure, std::move(verdict.error))});
        return id;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->callback = std::move(callback);
    transfer->url = std::move(verdict.parsed);
    transfer->easy.reset(curl_easy_init());
    if (!transfer->easy || !_multi) {
        _refused.push_back({id, std::move(transfer->callback), failed(HttpFailure::transfer, "No transfer handle")});
        return id;
    }
    configure(*transfer, method, std::move(body), options, verdict.loopback);
    if (curl_multi_add_handle(_multi.get(), transfer->easy.get()) != CURLM_OK) {
        _refused.push_back(
            {id, std::move(transfer->callback), failed(HttpFailure::transfer, "Transfer could not start")});
        return id;
    }
    // Only the owning pointer moves into the map; the transfer keeps the address `configure` gave
    // to libcurl.
    _transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::configure(Transfer& transfer, Method method, std::string body, const HttpRequestOptions& options,
                           bool loopback) {
    CURL* easy = transfer.easy.get();
    // libcurl uses this handle without taking ownership, so it stays in the transfer until the
    // easy handle is gone.
    curl_easy_setopt(easy, CURLOPT_CURLU, transfer.url.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText.data());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (!_settings.userAgent.empty())
        curl_easy_setopt(easy, CURLOPT_USERAGENT, _settings.userAgent.c_str());

    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, loopback && _settings.allowLoopbackHttp ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    // Applies to loopback requests too: a local server reached over http can redirect only to
    // https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A proxy from the environment has no business seeing traffic meant for this machine.
    if (loopback)
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");

    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host being contacted.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Sets the lowest version accepted; newer ones can still be negotiated.
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!_settings.trustedCertificates.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, _settings.trustedCertificates.c_str());
        // Clears the default certificate directory, so that it adds nothing to the given file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }

    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Stops a reply early when its declared length is too large; `onBody` catches those that
    // declare none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);

    transfer.started = Clock::now();
    transfer.replyTimeout = options.replyTimeout;
    // Bounds the connection phase only. Silence after connecting is caught by
    // `expireSilentTransfers`, which counts from `started`.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.replyTimeout.count()));
    if (options.totalTimeout)
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout->count()));

    if (method == Method::head) {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (method == Method::post) {
        transfer.requestBody = std::move(body);
        // Waiting for a "100 Continue" before a long message only costs a round trip.
        transfer.headers.reset(curl_slist_append(nullptr, "Expect:"));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.requestBody.size()));
        // libcurl does not copy this data, so `requestBody` must stay unchanged until the transfer
        // ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody.c_str());
    }
}

// A request is either in `_transfers` or in one of the two queues, so the queues are searched only
// when the map has no match. A callback can thus cancel a request that ended in the same poll but
// has not been delivered yet. Its own request has already left the queue, so cancelling that does
// nothing.
void HttpClient::cancel(RequestId id) {
    if (const auto found = _transfers.find(id); found != _transfers.end()) {
        curl_multi_remove_handle(_multi.get(), found->second->easy.get());
        _transfers.erase(found);
        return;
    }
    for (auto* queue : {&_refused, &_ready})
        std::erase_if(*queue, [id](const Completion& completion) { return completion.id == id; });
}

std::size_t HttpClient::pending() const {
    return _transfers.size() + _refused.size() + _ready.size();
}

void HttpClient::poll() {
    // A callback that polls again would deliver out of order; the outer poll finishes the work.
    if (_polling)
        return;
    const std::weak_ptr<bool> alive = _alive;
    _polling = true;
    // Cleared however the poll ends, unless a callback destroyed the client with it.
    struct Reset {
        HttpClient* client;
        const std::weak_ptr<bool>& alive;
        ~Reset() {
            if (!alive.expired())
                client->_polling = false;
        }
    } reset{this, alive};
    // Refusals go ahead of transfers that end in this poll. Those made by callbacks during
    // `deliver` land in `_refused` and wait for the next poll, so a callback that keeps retrying a
    // bad address cannot hold this one forever.
    _ready.swap(_refused);
    if (!_transfers.empty()) {
        int running = 0;
        curl_multi_perform(_multi.get(), &running);
        // Comes before the expiry check, so a transfer that has just completed is reported by its
        // result and not as timed out.
        gatherFinished();
        expireSilentTransfers();
    }
    deliver();
}

void HttpClient::gatherFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // The message dies with its handle's removal, so take what it says first.
        const CURLcode code = message->data.result;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto& transfer = *reinterpret_cast<Transfer*>(owner);
        finish(transfer.id, responseOf(transfer, code));
    }
}

// Ids are collected first because `finish` erases from `_transfers`, which would invalidate the
// iterator of a loop over it. With a `replyTimeout` of 20000 ms, a transfer with no header or body
// is ended by the first poll at or after 20 seconds; one whose reply has begun is left alone.
void HttpClient::expireSilentTransfers() {
    const Clock::time_point now = Clock::now();
    std::vector<std::pair<RequestId, std::chrono::milliseconds>> silent;
    for (const auto& [id, transfer] : _transfers)
        if (!transfer->replyStarted && now - transfer->started >= transfer->replyTimeout)
            silent.emplace_back(id, transfer->replyTimeout);
    for (const auto& [id, timeout] : silent)
        finish(id, failed(HttpFailure::timedOut, fmt::format("No reply within {} ms", timeout.count())));
}

// Turns a transfer into a completion. The callback is moved out before the erase destroys the
// transfer, and nothing is called here.
void HttpClient::finish(RequestId id, HttpResponse response) {
    const auto found = _transfers.find(id);
    if (found == _transfers.end())
        return;
    curl_multi_remove_handle(_multi.get(), found->second->easy.get());
    _ready.push_back({id, std::move(found->second->callback), std::move(response)});
    _transfers.erase(found);
}

void HttpClient::report(std::string_view line) const {
    if (_log)
        _log(line);
    else
        fmt::print(stderr, "{}\n", line);
}

void HttpClient::deliver() {
    const std::weak_ptr<bool> alive = _alive;
    while (!_ready.empty()) {
        Completion completion = std::move(_ready.front());
        // Removed before its callback runs, so the callback can change the queue, or destroy it
        // with the client, while `completion` stays valid as a local.
        _ready.pop_front();
        if (!completion.callback)
            continue;
        std::string failure;
        try {
            completion.callback(completion.response);
        } catch (const std::exception& error) {
            failure = std::string("HTTP callback failed: ") + error.what();
        } catch (...) {
            failure = "HTTP callback failed with an unknown error";
        }
        // Once the client is gone no member may be touched, `_ready` and `_log` included, so a
        // failure goes straight to standard error and the loop ends.
        if (alive.expired()) {
            if (!failure.empty())
                fmt::print(stderr, "{}\n", failure);
            return;
        }
        if (!failure.empty())
            report(failure);
    }
}

} // namespace platform
