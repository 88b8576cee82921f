/*
 * Wires the online services together at start-up and takes them apart again for another run in the
 * same process. The settings are handed out first, then the HTTP client and game services, and the
 * remote configuration fetch starts last. In between, callbacks placed in WorldServices let level
 * results reach the services.
 */
#include "online/OnlineServices.h"

#include "core/Config.h"
#include "online/OnlineSettings.h"
#include "online/server/ServerManager.h"
#include "online/server/ServerUser.h"
#include "online/services/GameServerManager.h"
#include "world/WorldServices.h"
#include "world/levels/LevelList.h"

platform::HttpClientSettings onlineClientSettings(const platform::SettingsFile& settings) {
    platform::HttpClientSettings client;
    client.allowLoopbackHttp = OnlineSettings::wantsLoopbackHttp(settings);
    return client;
}

void connectOnlineServices(const platform::SettingsFile& settings, OnlineHooks hooks) {
    OnlineSettings::use(settings);
    ServerManager::setHttpClient(std::move(hooks.http));

    // The fallback asks LevelList at each call, not while connecting.
    auto levelIds =
        hooks.levelIds ? std::move(hooks.levelIds) : [](int worldId) { return LevelList::i().getLevelIds(worldId); };
    GameServerManager::setUp({std::move(hooks.gameServices), std::move(levelIds), OnlineSettings::boardIds(settings),
                              OnlineSettings::achievementIds(settings)});

    // The game services start on their first use, which is the first new best time or the first press of one of
    // their buttons; the menus reach them directly.
    auto& world = WorldServices::i();
    world.registerLevelTime = [](std::int32_t ticks, int levelId, const Character& character) {
        GameServerManager::i().registerLevelTime(ticks, levelId, character);
    };
    world.unlockCheevo = [](const std::string& name) { GameServerManager::i().unlockCheevo(name); };
    // Read from ServerUser at each call, so a later login shows without connecting again; a
    // missing display name becomes empty text.
    world.signedInPlayer = [] {
        const auto& user = ServerUser::i();
        return WorldServices::Player{user.userId, user.displayName.value_or("")};
    };

    // Must follow OnlineSettings::use, which supplies the address this fetch goes to.
    ConfigServer::init(std::move(hooks.timers));
}

void disconnectOnlineServices() {
    // The callbacks go first, so that no level result reaches a service already reset.
    auto& world = WorldServices::i();
    world.registerLevelTime = nullptr;
    world.unlockCheevo = nullptr;
    world.signedInPlayer = nullptr;
    ServerManager::reset();
    ConfigServer::reset();
    ServerUser::reset();
}

bool contactFormOffered() {
    return !Config::HIDE_CONTACT_US && !ConfigServer::SERVER_URL.empty();
}
