#pragma once

#include "online/ConfigServer.h"
#include "online/services/GameServices.h"
#include "platform/net/HttpClient.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class SettingsFile;
}

/// The one place where the app plugs the online services in at start-up, after logging and the save folder are up
/// and before the splash finishes:
///
///     auto http = std::make_shared<platform::HttpClient>(onlineClientSettings(settings));  // polled once a frame
///     connectOnlineServices(settings, {.http = http, .timers = ..., .gameServices = ...});
///
/// It hands the deployment settings to every service, lends them the HTTP client, routes the simulation's level
/// results (new best times, achievements, the signed-in player) to the game services and the server account,
/// hides the feedback form when there is no server to send it to, and starts the remote configuration fetch.
/// Nothing here blocks: every answer comes later, from the client's poll.
struct OnlineHooks {
    /// The client the app polls once a frame; without one nothing is sent.
    std::shared_ptr<platform::HttpClient> http;
    /// A one-shot timer on the game's thread and the splash's notice box, for the remote configuration.
    ConfigServer::Hooks timers;
    /// The device's phone game service; none when empty.
    std::shared_ptr<GameServices> gameServices;
    /// The official level ids of a world (1 to 4) in play order; the built-in level list when empty.
    std::function<std::vector<int>(int worldId)> levelIds;
};

/// How the app's HTTP client must talk: https only, except plain http to this machine when the local settings
/// name such an address (a server under test). The remote configuration can never widen this.
platform::HttpClientSettings onlineClientSettings(const platform::SettingsFile& settings);

void connectOnlineServices(const platform::SettingsFile& settings, OnlineHooks hooks);

/// Unplugs everything `connectOnlineServices` plugged in, for a new run in the same process.
void disconnectOnlineServices();

/// Whether the feedback form has somewhere to go: a game server address is set and nothing asked to hide it.
/// While it has not, `Config::HIDE_CONTACT_US` is kept set.
bool contactFormOffered();
