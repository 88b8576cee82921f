#pragma once

#include "platform/base/Xml.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SettingsFile;
}
class ServerEvent;

/// The addresses of the online services, and the remote configuration that may change them for this run.
///
/// The addresses are deployment settings. Once a run, early while the splash is still up, a small XML file is
/// fetched from SERVER_SETTINGS_URL; it can replace the addresses, set three of `Config`'s switches and carry
/// notices for the player, which the splash shows. Every element of it may name the game versions it is meant for
/// in a `version` attribute: "1.2" that version only, "1.2+" that one and later, "1.2-" up to that one. A fetch
/// that gets no answer is tried again a minute later, three times in all; nothing of it is saved, so each run
/// starts from the settings again. An address the file gives is taken only when it is https; with no address to
/// fetch from, nothing is asked and the game plays offline without a word to the player. While no game server
/// address is set, by the settings or by the file, `Config::HIDE_CONTACT_US` is set.
class ConfigServer {
public:
    // Where the configuration comes from; not replaced by it.
    static std::string SERVER_SETTINGS_URL;
    // The game server's action address, with "%ACTION%" for the action's name.
    static std::string SERVER_URL;
    // The stored files' address, with "%BUCKET%" and "%FILE%".
    static std::string SERVER_BUCKET_URL;
    static std::string SHARE_URL;
    static std::string SHARE_THUMBNAIL;
    static std::string MUSIC_URL;
    static std::string INTRO_URL;
    static std::string OUTRO_URL;
    /// The newest game version according to the last file read; NaN when it said something else than a number.
    static std::optional<double> NEWEST_VERSION;

    static constexpr int MAX_FETCHES = 3;
    static constexpr double RETRY_MS = 60000;

    /// What the app lends: a one-shot timer on the game's thread, and the splash's notice box.
    struct Hooks {
        std::function<void(double ms, std::function<void()> fire)> startTimer;
        std::function<bool()> splashExists;
        std::function<void(const std::string& text)> splashNotice;
    };

    /// Takes the addresses from the deployment settings; an address that is not set is empty.
    static void useSettings(const platform::SettingsFile& settings);
    /// Starts the fetch, unless the build switches it off.
    static void init(Hooks hooks);
    /// Back to the state before the first `init`, the addresses emptied, for a new run in the same process.
    static void reset();

    static int fetchTries();
    static bool serverConfigLoaded();
    /// Notices queued during the run, in order.
    static const std::vector<std::string>& notices();

    /// How the program was started: the executable's path and its `name=value` arguments.
    struct LoadInfo {
        std::string url;
        std::map<std::string, std::string> parameters;
    };
    /// Told once by the program's entry point.
    static void setLoadInfo(LoadInfo info);
    /// None, with an error line, when the program never said how it was started.
    static std::optional<LoadInfo> loadInfo();
    /// A launch parameter's value, empty when it was not given.
    static std::string launchParameter(std::string_view key);
    /// Logs every launch parameter, one line each.
    static void logLaunchParameters();
    /// The load information of a command line: arguments of the form `name=value`; any other is ignored.
    static LoadInfo loadInfoOf(int argc, const char* const* argv);

    /// Whether the splash is still up, as the app's hook tells; false before `init`.
    static bool splashExists();

    /// Whether an element carrying this `version` text is meant for this game's version.
    static bool versionApplies(std::string_view versionText);
    /// Applies a configuration document; throws `std::runtime_error` when it must be refused. What a refused
    /// document applied before the fault stays applied.
    static void parse(const platform::Xml& document);

private:
    static void fetch();
    static void fetched(ServerEvent& event);
    static void showNotices();
    /// A feedback form with no server to go to would swallow what the player wrote.
    static void hideContactFormWithoutServer();
};
