/*
 * Carries one server action from request to report, either as a posted set of variables or, in
 * ServerFileLoader, as a fetched file. `load` calls `prepareRequest` for the address and method,
 * sends the request, and `handleResponse` later sorts the answer into `handleComplete` or a
 * failure. Both paths leave their result in `rawError`, `outputXml` and `outputText` before
 * calling `report`, so these fields must be final by then. An empty `rawError` is what marks
 * success.
 */
#include "online/server/ServerLoader.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "online/ConfigServer.h"
#include "online/server/ErrorCodes.h"
#include "online/server/ServerEvent.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>

namespace {

std::int64_t epochMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// A developer sees each change on the server at once, past every cache on the way.
std::string withoutCaching(const std::string& address) {
    return Config::DEBUG_MODE ? QuibUtils::preventCaching(address, epochMilliseconds()) : address;
}

// Compares whole names, case included, so a new sensitive variable has to be listed in
// SECRET_VARIABLES exactly as it is sent to be masked in the log.
bool isSecret(const std::string& name) {
    return std::any_of(std::begin(ServerLoader::SECRET_VARIABLES), std::end(ServerLoader::SECRET_VARIABLES),
                       [&name](const char* secret) { return name == secret; });
}

// Text without the placeholder comes back unchanged, so an address lacking "%ACTION%" is used as
// it stands.
std::string replaceFirst(std::string text, std::string_view find, std::string_view replacement) {
    if (const auto at = text.find(find); at != std::string::npos)
        text.replace(at, find.size(), replacement);
    return text;
}

/// The error children of the reply's root, as the raw error. Only the root's children count: a root that is
/// itself named error is an ordinary reply.
std::string errorOf(const platform::Xml& reply) {
    std::vector<pugi::xml_node> errors;
    for (auto child : reply.root().children("error"))
        errors.push_back(child);
    // A single error gives its bare text. Several are joined as raw markup, one per line, and none
    // gives empty text, which `success` reads as a good reply.
    if (errors.size() == 1)
        return errors.front().child_value();
    std::string markup;
    for (auto error : errors) {
        std::ostringstream out;
        error.print(out, "", pugi::format_raw);
        markup += (markup.empty() ? "" : "\n") + out.str();
    }
    return markup;
}

struct FileName {
    const char* action;
    const char* bucket;
    /// Fixed name, or null for the item id.
    const char* name;
};
// An action absent from this table cannot be loaded as a file, except GET_SERVER_CONFIG, which has
// an address of its own.
const FileName FILE_NAMES[] = {
    {ServerEvent::LOAD_CREATURE, ServerFileLoader::BUCKET_CREATURES, nullptr},
    {ServerEvent::LOAD_LEVEL, ServerFileLoader::BUCKET_LEVELS, nullptr},
    {ServerEvent::LOAD_REPLAY, ServerFileLoader::BUCKET_REPLAYS, nullptr},
    {ServerEvent::GET_RECENT_LEVELS, ServerFileLoader::BUCKET_LISTS, "levels_recent"},
    {ServerEvent::GET_POPULAR_LEVELS, ServerFileLoader::BUCKET_LISTS, "levels_popular"},
    {ServerEvent::GET_POPULAR_CREATURES, ServerFileLoader::BUCKET_LISTS, "creatures_popular"},
    {ServerEvent::GET_CREATURES_BY_LEVEL, ServerFileLoader::BUCKET_LISTS, "creatures_"},
};

} // namespace

ServerLoader::ServerLoader(std::string action, Variables variables, bool suppressErrors)
    : action(std::move(action)), variables(std::move(variables)), suppressErrors(suppressErrors) {}

bool ServerLoader::success() const {
    return QuibUtils::isEmpty(rawError);
}

// False means that nothing was sent and the report will not be called, so the caller has to deal
// with that case itself.
bool ServerLoader::load(platform::HttpClient& client, const platform::HttpRequestOptions& options, Report report) {
    if (!prepareRequest())
        return false;
    _report = std::move(report);
    // The callback shares ownership, which keeps this loader alive until the client drops the
    // callback. The loader must therefore already be held by a shared_ptr, or shared_from_this
    // throws.
    auto self = shared_from_this();
    auto arrived = [self](const platform::HttpResponse& response) { self->handleResponse(response); };
    if (_post)
        client.post(_address, variables, arrived, options);
    else
        client.get(_address, arrived, options);
    return true;
}

bool ServerLoader::prepareRequest() {
    if (ConfigServer::SERVER_URL.empty())
        return false;
    _address = withoutCaching(replaceFirst(ConfigServer::SERVER_URL, "%ACTION%", action));
    _post = true;
    logRequest();
    return true;
}

void ServerLoader::logRequest() const {
    std::vector<std::pair<std::string, std::string>> shown;
    std::size_t length = 0;
    for (const auto& [name, value] : variables) {
        length += name.size() + value.size();
        // Only this copy for the log is masked; `variables` is posted as it is, and the length
        // counts the real values.
        shown.emplace_back(name, isSecret(name) ? MASK : value);
    }
    LogUtils::log("\nSending ", static_cast<double>(length) / 500, "kb variables to ", _address, ": \n    ",
                  QuibUtils::dictionaryToString(shown));
}

void ServerLoader::handleResponse(const platform::HttpResponse& response) {
    // Tested first so that an oversized reply ends as DOWNLOAD_FAILED and is logged even where
    // `handleError` would stay quiet.
    if (response.failure == platform::HttpFailure::tooLarge) {
        LogUtils::logError("Server reply too large", action, response.error);
        fail(ErrorCodes::DOWNLOAD_FAILED);
    } else if (!response.answered()) {
        handleError(response.error);
    } else if (!response.succeeded()) {
        handleError("status " + std::to_string(response.status));
    } else {
        handleComplete(response.body);
    }
}

void ServerLoader::handleComplete(const std::string& reply) {
    outputText.clear();
    // An empty body is no error: it is reported without parsing and with `rawError` untouched.
    if (reply.empty()) {
        report();
        return;
    }
    try {
        outputXml = platform::Xml::parse(reply, "server reply");
    } catch (const platform::XmlError&) {
        // A cut-off login reply holds the session key: only its length goes to the log.
        LogUtils::logError("Server returned non-xml", action, std::to_string(reply.size()) + " characters");
        // The whole reply becomes the raw error, so a code in plain text is still found:
        // "SERVER_ERROR busy" yields SERVER_ERROR.
        outputText = reply;
        fail(reply);
        return;
    }
    rawError = errorOf(outputXml);
    // suppressErrors silences only this log line; the error is still reported.
    if (!success() && !suppressErrors)
        LogUtils::logError("Server returned error ", action, rawError);
    report();
}

void ServerLoader::handleError(const std::string& failure) {
    // A missing per-level list is routine. While the splash is up the configuration fetcher words its own
    // failure, and every other one is told as the start-up's.
    if (action == ServerEvent::GET_CREATURES_BY_LEVEL) {
    } else if (!ConfigServer::splashExists()) {
        LogUtils::logError("Loader error ", action, failure);
    } else if (action != ServerEvent::GET_SERVER_CONFIG) {
        LogUtils::logError("Failed to load from server.\n\n", action, failure);
    }
    // Reached by the unlogged cases too, so the caller learns of every failure. Status 404 becomes
    // "LOADER_ERROR status 404", in which ErrorCodes::codeOf finds LOADER_ERROR.
    fail(std::string(ErrorCodes::LOADER_ERROR) + " " + failure);
}

// Drops any document, since a failed action carries none, but leaves `outputText` as the caller of
// `fail` set it.
void ServerLoader::fail(std::string rawErrorText) {
    outputXml = platform::Xml();
    rawError = std::move(rawErrorText);
    report();
}

ServerFileLoader::ServerFileLoader(std::string action, std::int64_t itemId, int page)
    : ServerLoader(std::move(action), {}, false), itemId(itemId), page(page) {}

bool ServerFileLoader::prepareRequest() {
    _post = false;
    std::string address;
    if (action == ServerEvent::GET_SERVER_CONFIG) {
        address = ConfigServer::SERVER_SETTINGS_URL;
    } else {
        const auto found = std::find_if(std::begin(FILE_NAMES), std::end(FILE_NAMES),
                                        [this](const FileName& file) { return action == file.action; });
        if (found == std::end(FILE_NAMES)) {
            LogUtils::logError("Unexpected action in ServerFileLoader: ", action);
            return false;
        }
        if (ConfigServer::SERVER_BUCKET_URL.empty())
            return false;
        std::string name = found->name ? found->name : "";
        // With item id 42, LOAD_LEVEL asks for "42.bin" and GET_CREATURES_BY_LEVEL for
        // "creatures_42.bin", while GET_RECENT_LEVELS ignores the id and asks for
        // "levels_recent.bin".
        if (!found->name || action == ServerEvent::GET_CREATURES_BY_LEVEL)
            name += std::to_string(itemId);
        address = replaceFirst(replaceFirst(ConfigServer::SERVER_BUCKET_URL, "%BUCKET%", found->bucket), "%FILE%",
                               name + ".bin");
    }
    // Catches an unset SERVER_SETTINGS_URL; an unset bucket address has already returned above.
    if (address.empty())
        return false;
    _address = withoutCaching(address);
    LogUtils::log("Fetching file from: ", _address);
    return true;
}

void ServerFileLoader::handleComplete(const std::string& reply) {
    // Starts out as the raw reply. `readList` replaces it with the decoded text, while `readItem`
    // leaves it and fills `outputXml`.
    outputText = reply;
    outputXml = platform::Xml();
    if (action == ServerEvent::GET_SERVER_CONFIG) {
        try {
            outputXml = platform::Xml::parse(reply, "the server configuration");
        } catch (const platform::XmlError& error) {
            LogUtils::logError("Server returned non-xml config", action, error);
            fail(ErrorCodes::DOWNLOAD_FAILED);
            return;
        }
    } else if (action == ServerEvent::LOAD_LEVEL || action == ServerEvent::LOAD_CREATURE ||
               action == ServerEvent::LOAD_REPLAY) {
        readItem(reply);
        return;
    } else {
        readList(reply);
        return;
    }
    rawError.clear();
    report();
}

void ServerFileLoader::readItem(const std::string& reply) {
    const auto marker = reply.find(END_HEADER);
    // The compressed data starts right after the marker. A reply without the marker and one that
    // does not decompress both end as an empty payload, and so as DOWNLOAD_FAILED.
    const auto payload = marker == std::string::npos
                             ? std::nullopt
                             : QuibUtils::decompress(std::string_view(reply).substr(marker + std::strlen(END_HEADER)));
    if (!payload) {
        LogUtils::logError("Failed to decompress item", action, std::to_string(reply.size()) + " characters");
        fail(ErrorCodes::DOWNLOAD_FAILED);
        return;
    }
    try {
        outputXml = platform::Xml::parse(platform::textOf(*payload), "stored item");
    } catch (const platform::XmlError& error) {
        LogUtils::logError("Server returned non-xml item", action, error);
        fail(ErrorCodes::DOWNLOAD_FAILED);
        return;
    }
    report();
}

// The entire reply is compressed, with no header to skip. The decoded text is handed on unparsed,
// so `outputXml` stays empty for lists.
void ServerFileLoader::readList(const std::string& reply) {
    const auto list = QuibUtils::decompress(reply);
    if (!list) {
        LogUtils::logError("Failed to decompress list", action);
        fail(ErrorCodes::DOWNLOAD_FAILED);
        return;
    }
    outputText = platform::textOf(*list);
    report();
}
