#pragma once

#include "online/services/GameServerManager.h"

#include <map>
#include <string>

namespace platform {
class SettingsFile;
}

/// Hands the deployment settings to the online services: the addresses, the password salt, the build tags, the
/// store account texts and the game service's ids. `settings.example.xml` at the root of the source tree lists
/// every one. A setting that is not given is empty, and then the service it feeds stays silent.
namespace OnlineSettings {

void use(const platform::SettingsFile& settings);
/// The game service's ids of the boards and achievements, by key, for `GameServerManager::setUp`.
std::map<std::string, std::string> boardIds(const platform::SettingsFile& settings);
std::map<std::string, std::string> achievementIds(const platform::SettingsFile& settings);
/// Whether an address of the local settings is plain http to this machine, as for a server under test; only
/// then should the app's HTTP client allow loopback http. The remote configuration can never ask for it.
bool wantsLoopbackHttp(const platform::SettingsFile& settings);

} // namespace OnlineSettings
