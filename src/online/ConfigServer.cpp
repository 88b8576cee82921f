/*
 * Supplies the addresses and switches of the online side, first from local settings, then from a
 * remote document that may replace them. init stores the hooks and starts fetch, which waits for
 * one answer from ServerManager; fetched then either arranges a retry or passes the document to
 * parse and shows the collected notices. useSettings has to come before init, because fetch stops
 * when the settings address is empty. The addresses are static members, and the rest of the
 * progress is kept in one file-level state.
 */
#include "online/ConfigServer.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "core/utils/Utils.h"
#include "online/server/ServerEvent.h"
#include "online/server/ServerManager.h"
#include "platform/base/NumberText.h"
#include "platform/storage/SettingsFile.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

std::string ConfigServer::SERVER_SETTINGS_URL;
std::string ConfigServer::SERVER_URL;
std::string ConfigServer::SERVER_BUCKET_URL;
std::string ConfigServer::SHARE_URL;
std::string ConfigServer::SHARE_THUMBNAIL;
std::string ConfigServer::MUSIC_URL;
std::string ConfigServer::INTRO_URL;
std::string ConfigServer::OUTRO_URL;
std::optional<double> ConfigServer::NEWEST_VERSION;

namespace {

struct State {
    ConfigServer::Hooks hooks;
    int fetchTries = 0;
    bool serverConfigLoaded = false;
    std::vector<std::string> notices;
    // Also marks a request in progress: while it is set, fetch does not start another.
    std::optional<platform::EventDispatcher::Key> listening;
    /// The feedback form was hidden here for want of a server, not by the build or the file.
    bool contactHiddenForNoServer = false;
    std::optional<ConfigServer::LoadInfo> loadInfo;
};
State state;

struct Address {
    /// The deployment setting that gives it.
    const char* setting;
    /// The element of the remote configuration's `urls` that replaces it, if any.
    const char* element;
    std::string* value;
};
// The settings address has no remote element, so the document cannot change where it is itself
// fetched from. The setting and the element can differ in name, as for the share thumbnail.
const Address ADDRESSES[] = {
    {"serverSettingsUrl", nullptr, &ConfigServer::SERVER_SETTINGS_URL},
    {"serverUrl", "serverUrl", &ConfigServer::SERVER_URL},
    {"bucketUrl", "bucketUrl", &ConfigServer::SERVER_BUCKET_URL},
    {"shareUrl", "shareUrl", &ConfigServer::SHARE_URL},
    {"shareThumbnail", "shareThumbUrl", &ConfigServer::SHARE_THUMBNAIL},
    {"musicUrl", "musicUrl", &ConfigServer::MUSIC_URL},
    {"introUrl", "introUrl", &ConfigServer::INTRO_URL},
    {"outroUrl", "outroUrl", &ConfigServer::OUTRO_URL},
};

struct Switch {
    const char* element;
    bool* value;
};
const Switch SWITCHES[] = {
    {"HIDE_CONTACT_US", &Config::HIDE_CONTACT_US},
    {"SHOW_GREENLIGHT_BUTTON", &Config::SHOW_GREENLIGHT_BUTTON},
    {"DISABLE_ANALYTICS_LOGGING", &Config::DISABLE_ANALYTICS_LOGGING},
};

/// A number as a number field reads it: nothing gives 0, and anything but a number gives NaN.
double numberOf(std::string_view text) {
    if (QuibUtils::trimSpaces(text).empty())
        return 0;
    return platform::NumberText::parseDouble(text).value_or(std::nan(""));
}

/// The remote file can move every service, the one that receives logins included, so it may only name https
/// addresses, whose certificates the client checks. Plain http to this machine is for the local settings alone.
bool isSecureAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    // The scheme alone, with nothing after it, is refused.
    if (address.size() <= scheme.size())
        return false;
    for (std::size_t at = 0; at < scheme.size(); ++at)
        if (std::tolower(static_cast<unsigned char>(address[at])) != scheme[at])
            return false;
    return true;
}

/// Calls `apply` with the text of each child of `parent` named `name` that is meant for this version.
template <class Apply>
void forApplicable(pugi::xml_node parent, const char* name, Apply apply) {
    // Matches are applied in document order, so for a switch or an address the last one that fits
    // this version wins.
    for (auto child : parent.children(name))
        if (ConfigServer::versionApplies(child.attribute("version").value()))
            apply(std::string(child.child_value()));
}

} // namespace

void ConfigServer::useSettings(const platform::SettingsFile& settings) {
    for (const auto& address : ADDRESSES)
        *address.value = settings.get(address.setting);
    hideContactFormWithoutServer();
}

void ConfigServer::init(Hooks hooks) {
    // Stored even when the remote configuration is disabled, since splashExists needs the hooks as
    // well.
    state.hooks = std::move(hooks);
    if (!Config::DISABLE_SERVER_CONFIG)
        fetch();
}

void ConfigServer::reset() {
    state = State{};
    for (const auto& address : ADDRESSES)
        address.value->clear();
    NEWEST_VERSION.reset();
}

int ConfigServer::fetchTries() {
    return state.fetchTries;
}

bool ConfigServer::serverConfigLoaded() {
    return state.serverConfigLoaded;
}

const std::vector<std::string>& ConfigServer::notices() {
    return state.notices;
}

void ConfigServer::setLoadInfo(LoadInfo info) {
    state.loadInfo = std::move(info);
}

// Logs an error when nothing was set, while launchParameter quietly returns an empty string in
// that case.
std::optional<ConfigServer::LoadInfo> ConfigServer::loadInfo() {
    if (!state.loadInfo)
        LogUtils::logError("Couldn't get loader info");
    return state.loadInfo;
}

std::string ConfigServer::launchParameter(std::string_view key) {
    if (!state.loadInfo)
        return {};
    const auto found = state.loadInfo->parameters.find(std::string(key));
    return found != state.loadInfo->parameters.end() ? found->second : std::string();
}

void ConfigServer::logLaunchParameters() {
    if (const auto info = loadInfo())
        for (const auto& [name, value] : info->parameters)
            LogUtils::log("Launch parameter ", name, " = ", value);
}

ConfigServer::LoadInfo ConfigServer::loadInfoOf(int argc, const char* const* argv) {
    LoadInfo info;
    if (argc > 0 && argv[0] != nullptr)
        info.url = argv[0];
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at] != nullptr ? argv[at] : "";
        // Splits at the first equals sign, so "a=b=c" gives a the value "b=c". Arguments without a
        // name or without the sign are skipped, and a repeated name keeps its last value.
        const auto equals = argument.find('=');
        if (equals != std::string_view::npos && equals > 0)
            info.parameters[std::string(argument.substr(0, equals))] = std::string(argument.substr(equals + 1));
    }
    return info;
}

// With Config::VERSION at 5, "5", "3+" and "7-" apply, while "3" and "7+" do not. A number that
// reads as 0 applies to every version. The signs are searched for anywhere in the text, so this
// relies on parseNumber reading the number beside them.
bool ConfigServer::versionApplies(std::string_view versionText) {
    const double version = QuibUtils::parseNumber(versionText);
    const bool andLater = versionText.find('+') != std::string_view::npos;
    const bool andEarlier = versionText.find('-') != std::string_view::npos;
    return version == 0 || version == Config::VERSION || (andLater && version <= Config::VERSION) ||
           (andEarlier && version >= Config::VERSION);
}

void ConfigServer::fetch() {
    if (state.serverConfigLoaded || state.listening)
        return;
    if (SERVER_SETTINGS_URL.empty()) {
        LogUtils::log("No server configuration address set; playing offline.");
        return;
    }
    // The listener is in place before the request goes out, so even an immediate answer is caught.
    state.listening = ServerManager::i().addEventListener(ServerEvent::GET_SERVER_CONFIG, [](platform::Event& event) {
        if (auto* result = dynamic_cast<ServerEvent*>(&event))
            fetched(*result);
    });
    ServerManager::getServerConfig();
}

void ConfigServer::fetched(ServerEvent& event) {
    if (state.listening)
        ServerManager::i().removeEventListener(ServerEvent::GET_SERVER_CONFIG, *state.listening);
    // Must be cleared before a retry, or fetch would take the old request as still running and
    // return.
    state.listening.reset();

    if (!event.success()) {
        LogUtils::log("Couldn't get server config: " + event.errorRaw);
        state.notices.push_back(Utils::localize("serverConfigFetchFailed"));
        // Counts failed requests only. Each failure adds a notice, but this path returns before
        // showNotices, so those wait until an answer arrives.
        if (++state.fetchTries >= MAX_FETCHES) {
            LogUtils::log("Gave up getting server config, must be offline.");
            return;
        }
        // Without a timer hook there is no retry.
        if (state.hooks.startTimer)
            state.hooks.startTimer(RETRY_MS, [] { fetch(); });
        return;
    }
    try {
        if (!event.output.data)
            throw std::runtime_error("no document");
        parse(*event.output.data);
    } catch (const std::exception& failure) {
        // A document that cannot be read is not requested again from here; only failed requests
        // are retried.
        LogUtils::logError("Failed to parse server config file.", failure);
        state.notices.push_back(Utils::localize("serverConfigParseError"));
    }
    showNotices();
}

void ConfigServer::parse(const platform::Xml& document) {
    const auto root = document.root();
    NEWEST_VERSION = numberOf(root.child("newestVersion").child_value());
    // A missing or blank element reads as 0. Throwing here, ahead of the loops below, leaves the
    // switches and addresses as they were.
    if (*NEWEST_VERSION == 0)
        throw std::runtime_error("Newest version is 0 / unparseable");

    for (const auto& [element, value] : SWITCHES)
        forApplicable(root.child("settings"), element, [value = value](const std::string& text) {
            *value = text == "true";
            // The file's word on the form holds over the start-up guess.
            if (value == &Config::HIDE_CONTACT_US)
                state.contactHiddenForNoServer = false;
        });
    for (const auto& address : ADDRESSES)
        if (address.element != nullptr)
            forApplicable(root.child("urls"), address.element,
                          [value = address.value, name = address.element](const std::string& text) {
                              // A refused address leaves the earlier value in place.
                              if (isSecureAddress(text))
                                  *value = text;
                              else
                                  LogUtils::log("Ignored a server address that is not https: ", name);
                          });
    // Has to follow both loops, as it depends on the final server address and on whether the
    // document decided about the form.
    hideContactFormWithoutServer();
    forApplicable(root.child("notices"), "notice", [](const std::string& text) { state.notices.push_back(text); });
    // Set last, so a document that throws on the way does not count as loaded.
    state.serverConfigLoaded = true;
}

bool ConfigServer::splashExists() {
    // A missing hook counts as no splash screen.
    return state.hooks.splashExists && state.hooks.splashExists();
}

// Works in both directions. If the local settings give no server address, the form is hidden and
// the flag set; if the document then supplies one, the form comes back. A form hidden by the build
// or the document does not have the flag and stays hidden.
void ConfigServer::hideContactFormWithoutServer() {
    if (SERVER_URL.empty() && !Config::HIDE_CONTACT_US) {
        LogUtils::log("No game server address set; the feedback form is hidden.");
        Config::HIDE_CONTACT_US = true;
        state.contactHiddenForNoServer = true;
    } else if (!SERVER_URL.empty() && state.contactHiddenForNoServer) {
        Config::HIDE_CONTACT_US = false;
        state.contactHiddenForNoServer = false;
    }
}

void ConfigServer::showNotices() {
    std::string text;
    for (const auto& notice : state.notices)
        text += notice + "\n\n";
    // Tabs, such as indentation inside the document's text, are dropped, while line breaks stay.
    std::erase(text, '\t');
    // The notices are kept after being shown, so a later call would show the whole list again.
    if (!text.empty() && splashExists() && state.hooks.splashNotice)
        state.hooks.splashNotice(text);
}
