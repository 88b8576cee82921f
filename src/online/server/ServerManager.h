#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/net/HttpClient.h"

#include <memory>
#include <string>

/// The game server client's public face: one operation per server action, each of which starts one request and
/// ends, whatever happens to it, in one `ServerEvent` named after the action on the dispatcher `i()`. Listeners
/// register there for the action's name.
///
/// Requests go through the HTTP client that the app hands in and polls once a frame. Without a client, or without
/// an address to ask, an action fails at once through the same event, so callers have one path for every failure.
class ServerManager {
public:
    /// The raw error of a request that got no good answer: a transfer failure or an error status.
    static constexpr const char* LOADER_ERROR = "LOADER_ERROR";
    /// The raw error of an answer that could not be read.
    static constexpr const char* DOWNLOAD_FAILED = "DOWNLOAD_FAILED";

    static platform::EventDispatcher& i();
    static void setHttpClient(std::shared_ptr<platform::HttpClient> client);

    /// Fetches the remote configuration file from `ConfigServer::SERVER_SETTINGS_URL`; its event carries the
    /// parsed document.
    static void getServerConfig();

private:
    struct FileRequest;
    static void fetchFile(const std::string& action, const std::string& address);
    static void fileArrived(FileRequest& request, const platform::HttpResponse& response);
    /// Every request ends here, once.
    static void actionComplete(FileRequest& request);
};
