#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Xml.h"
#include "platform/net/HttpClient.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ServerLoader;

/// The game server client's public face: one operation per server action, each of which checks its precondition,
/// starts one request and ends, whatever happens to it, in one `ServerEvent` named after the action on the
/// dispatcher `i()`, on a later frame. Listeners register there for the action's name.
///
/// Requests go through the HTTP client that the app hands in and polls once a frame. With no address for an
/// action (an offline deployment) or no client, the operation sends nothing, logs one plain line and dispatches
/// nothing: there is nothing to tell the player about a service that is not there.
class ServerManager {
public:
    static constexpr int RATING_LEVEL_QUALITY = 1;
    static constexpr int RATING_LEVEL_Character = 2;
    static constexpr int RATING_CREATURE_QUALITY = 3;

    static platform::EventDispatcher& i();
    static void setHttpClient(std::shared_ptr<platform::HttpClient> client);
    /// How long the server may stay silent before a request fails; tests shorten it.
    static void setReplyTimeout(std::chrono::milliseconds timeout);
    /// The `source` tag of logins and new accounts, agreed with the server: one for the desktop build, one for
    /// every other.
    static void setBuildTags(std::string desktop, std::string other);
    /// Back to no client and no settings, for a new run in the same process.
    static void reset();

    static void login(const std::optional<std::string>& email = std::nullopt,
                      const std::optional<std::string>& password = std::nullopt, bool suppressErrors = false);
    static void createUser(const std::string& email, const std::string& displayName, const std::string& password);
    static void updateUser(const std::string& email, const std::string& displayName, const std::string& oldPassword,
                           const std::string& newPassword);
    static void resetPassword(const std::string& email);
    static void saveLevel(const std::string& name, int character, const platform::Xml& data);
    static void saveCreature(std::int64_t levelId, const std::string& name, const platform::Xml& data);
    static void saveReplay(std::int64_t levelId, std::int64_t creatureId, const std::string& name,
                           const platform::Xml& data);
    static void loadLevel(std::int64_t levelId);
    static void loadCreature(std::int64_t creatureId);
    static void loadReplay(std::int64_t replayId);
    static void rateSomething(int type, std::int64_t itemId, bool rating);
    static void sendContactEmail(const std::string& email, const std::string& type, const std::string& message);
    static void getPopularLevels();
    static void getRecentLevels();
    static void getPopularCreatures();
    static void getCreaturesByLevel(std::int64_t levelId, int page = 0, int itemsPerPage = 0, bool useDatabase = false);
    static void getLevelsByUser(std::int64_t userId, int page, int itemsPerPage);
    static void getCreaturesByUser(std::int64_t userId, int page, int itemsPerPage);
    /// Fetches the remote configuration file from `ConfigServer::SERVER_SETTINGS_URL`; its event carries the
    /// parsed document.
    static void getServerConfig();

    /// Every request ends here, once.
    static void actionComplete(ServerLoader& request);

private:
    static void send(const std::shared_ptr<ServerLoader>& request);
};
