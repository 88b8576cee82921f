/*
 * Copies values from the settings file into the online services' static state and builds the id
 * maps that GameServerManager::setUp takes. It also decides from the same file whether the HTTP
 * client may use plain http to this machine.
 */
#include "online/OnlineSettings.h"

#include "online/ConfigServer.h"
#include "online/server/ServerManager.h"
#include "online/server/ServerUser.h"
#include "online/steam/SteamUtils.h"
#include "platform/net/AddressPolicy.h"
#include "platform/storage/SettingsFile.h"

#include <span>

namespace OnlineSettings {

namespace {

const char* const ADDRESS_SETTINGS[] = {"serverSettingsUrl", "serverUrl", "bucketUrl"};

// Looks up prefix plus key but files the id under the bare key: with prefix "boardId_" and key
// "a", the setting "boardId_a" ends up as ids["a"]. Unset ids are left out, so a lookup finds no
// entry rather than an empty id.
std::map<std::string, std::string> idsOf(const platform::SettingsFile& settings, std::string_view prefix,
                                         std::span<const char* const> keys) {
    std::map<std::string, std::string> ids;
    for (const char* key : keys)
        if (auto id = settings.get(std::string(prefix) + key); !id.empty())
            ids[key] = id;
    return ids;
}

} // namespace

void use(const platform::SettingsFile& settings) {
    ConfigServer::useSettings(settings);
    ServerUser::setSalt(settings.get("passwordSaltPrefix"), settings.get("passwordSaltSuffix"));
    ServerUser::setStoreAccountDomain(settings.get("storeAccountDomain"));
    ServerManager::setBuildTags(settings.get("buildTagDesktop"), settings.get("buildTagOther"));
    SteamUtils::setAccountTexts(settings.get("storePasswordPrefix"), settings.get("storePasswordSuffix"),
                                settings.get("storeAccountDomain"));
}

std::map<std::string, std::string> boardIds(const platform::SettingsFile& settings) {
    return idsOf(settings, "boardId_", GameServerManager::BOARD_KEYS);
}

std::map<std::string, std::string> achievementIds(const platform::SettingsFile& settings) {
    return idsOf(settings, "achievementId_", GameServerManager::ACHIEVEMENT_KEYS);
}

// Reads the settings file and not ConfigServer's addresses, which a fetched configuration may have
// replaced. One matching address is enough.
bool wantsLoopbackHttp(const platform::SettingsFile& settings) {
    constexpr std::string_view scheme = "http://";
    for (const char* name : ADDRESS_SETTINGS) {
        const auto address = settings.get(name);
        if (address.rfind(scheme, 0) != 0)
            continue;
        auto host = address.substr(scheme.size());
        host = host.substr(0, host.find_first_of("/?#"));
        if (host.empty())
            continue;
        // An IPv6 host has colons of its own, so it is taken from between its brackets:
        // "[::1]:8080" gives "::1". Otherwise the last colon starts the port, and without a colon
        // the whole text is kept.
        if (host.front() == '[')
            host = host.substr(1, host.find(']') - 1);
        else
            host = host.substr(0, host.rfind(':'));
        if (platform::AddressPolicy::isLoopbackHost(host))
            return true;
    }
    return false;
}

} // namespace OnlineSettings
