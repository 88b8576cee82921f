#pragma once

#include "platform/base/Xml.h"
#include "platform/net/HttpClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// One game server request, from its start to its one report. An action request posts form variables to the
/// action address and reads an XML reply; a file request (`ServerFileLoader`) fetches a stored file with a get.
///
/// Whatever happens (a reply, a reply carrying an error, no answer, an unreadable answer), the request reports
/// exactly once, through the callback given to `load`, on a later frame: the client never answers from inside
/// the call that sent. The request keeps itself alive until then.
class ServerLoader : public std::enable_shared_from_this<ServerLoader> {
public:
    /// Form variables in their text form, in the order they are sent.
    using Variables = std::vector<std::pair<std::string, std::string>>;
    using Report = std::function<void(ServerLoader& request)>;

    /// Variables whose values are credentials, never written to a log.
    static constexpr const char* SECRET_VARIABLES[] = {"password", "oldPassword", "newPassword", "sessionKey"};
    static constexpr const char* MASK = "********";

    ServerLoader(std::string action, Variables variables, bool suppressErrors = false);
    virtual ~ServerLoader() = default;
    ServerLoader(const ServerLoader&) = delete;
    ServerLoader& operator=(const ServerLoader&) = delete;

    /// Builds the request and sends it through `client`. Tells whether it was sent: an action with no address
    /// to go to sends nothing and will not report.
    bool load(platform::HttpClient& client, const platform::HttpRequestOptions& options, Report report);

    bool success() const;

    std::string action;
    std::string rawError;
    Variables variables;
    /// The parsed reply; empty whenever nothing was parsed.
    platform::Xml outputXml;
    /// The reply text, for an action only when it was not XML; for a list file the decoded list.
    std::string outputText;
    bool suppressErrors;

protected:
    /// Sets the address and method; false when the action cannot be sent.
    virtual bool prepareRequest();
    virtual void handleComplete(const std::string& reply);
    void fail(std::string rawErrorText);
    void report() { _report(*this); }

    std::string _address;
    bool _post = true;

private:
    void handleResponse(const platform::HttpResponse& response);
    void handleError(const std::string& failure);
    void logRequest() const;

    Report _report;
};

/// A fetch of a stored file: an item (level, creature, replay), a list file, or the remote configuration.
class ServerFileLoader : public ServerLoader {
public:
    static constexpr const char* BUCKET_CREATURES = "marrowick-creatures";
    static constexpr const char* BUCKET_LEVELS = "marrowick-levels";
    static constexpr const char* BUCKET_REPLAYS = "marrowick-replays";
    static constexpr const char* BUCKET_LISTS = "marrowick-lists";
    static constexpr const char* END_HEADER = "[endHeader]";

    explicit ServerFileLoader(std::string action, std::int64_t itemId = 0, int page = 0);

    std::int64_t itemId;
    int page;

protected:
    bool prepareRequest() override;
    void handleComplete(const std::string& reply) override;

private:
    void readItem(const std::string& reply);
    void readList(const std::string& reply);
};
