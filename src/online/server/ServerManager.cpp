#include "online/server/ServerManager.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "online/ConfigServer.h"
#include "online/server/ServerEvent.h"
#include "platform/base/Singletons.h"

#include <chrono>

/// One fetch of a stored file, from its start to its one report.
struct ServerManager::FileRequest {
    std::string action;
    std::string rawError;
    platform::Xml outputXml;
};

namespace {

std::shared_ptr<platform::EventDispatcher> dispatcher;
std::shared_ptr<platform::HttpClient> httpClient;

std::int64_t epochMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string failureOf(const platform::HttpResponse& response) {
    const std::string why = response.answered() ? "status " + std::to_string(response.status) : response.error;
    return std::string(ServerManager::LOADER_ERROR) + " " + why;
}

} // namespace

platform::EventDispatcher& ServerManager::i() {
    if (!dispatcher) {
        dispatcher = platform::create<platform::EventDispatcher>();
        platform::Singletons::adopt(dispatcher, [] { dispatcher.reset(); });
    }
    return *dispatcher;
}

void ServerManager::setHttpClient(std::shared_ptr<platform::HttpClient> client) {
    httpClient = std::move(client);
}

void ServerManager::getServerConfig() {
    fetchFile(ServerEvent::GET_SERVER_CONFIG, ConfigServer::SERVER_SETTINGS_URL);
}

void ServerManager::fetchFile(const std::string& action, const std::string& address) {
    auto request = std::make_shared<FileRequest>();
    request->action = action;
    if (address.empty() || !httpClient) {
        request->rawError = std::string(LOADER_ERROR) +
                            (address.empty() ? " no address to fetch " + action + " from" : " no network client");
        actionComplete(*request);
        return;
    }
    // A developer sees each change on the server at once, past every cache on the way.
    const auto url = Config::DEBUG_MODE ? QuibUtils::preventCaching(address, epochMilliseconds()) : address;
    LogUtils::log("Fetching file from: ", url);
    httpClient->get(url, [request](const platform::HttpResponse& response) { fileArrived(*request, response); });
}

void ServerManager::fileArrived(FileRequest& request, const platform::HttpResponse& response) {
    // A fetch that got no answer is not logged here: the configuration fetcher says why, in words fit for the
    // splash.
    if (!response.succeeded()) {
        request.rawError = failureOf(response);
    } else {
        try {
            request.outputXml = platform::Xml::parse(response.body, "the server configuration");
        } catch (const platform::XmlError& error) {
            LogUtils::logError("Server returned non-xml config", request.action, error);
            request.rawError = DOWNLOAD_FAILED;
        }
    }
    actionComplete(request);
}

void ServerManager::actionComplete(FileRequest& request) {
    ServerEvent::Output output;
    if (QuibUtils::isEmpty(request.rawError))
        output.data = std::make_shared<const platform::Xml>(std::move(request.outputXml));
    ServerEvent event(request.action, std::move(output), request.rawError);
    i().dispatchEvent(event);
}
