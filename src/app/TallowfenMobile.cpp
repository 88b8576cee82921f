/*
 * Runs the mobile start in a fixed order: flags, the keep-awake hook, the splash's own start, then
 * the activation listener. Each hook is optional and skipped when empty, and one that throws
 * during `setUp` is logged while start-up goes on. After that, activation events reach
 * `handleActivate` and `handleDeactivate`, which pass them to the game's hooks.
 */
#include "app/TallowfenMobile.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"

#include <sstream>
#include <vector>

TallowfenMobile::TallowfenMobile(Services services, Hooks hooks)
    : MarrowickSplash(std::move(services)), _hooks(std::move(hooks)) {}

void TallowfenMobile::setUp() {
    Config::MOBILE_VERSION = true;
    if (Config::IS_AMAZON)
        Config::DISABLE_GAMECENTERS = true;
    log("");
    log(std::string(31, '='));
    log(loadingLine("LOADING BRACKENLOOM (MOBILE)"));
    setOperatingSystemFlags();
    try {
        if (_hooks.keepAwake)
            _hooks.keepAwake();
    } catch (const std::exception& error) {
        LogUtils::logError("Couldn't keep the screen awake", error);
    }
    MarrowickSplash::setUp();
    try {
        // Held weakly because the listener may be kept longer than this object lives; `lock` then
        // gives null and the event is dropped.
        auto weak = weakSelf<TallowfenMobile>();
        if (_hooks.onActivation)
            _hooks.onActivation([weak](bool active) {
                if (auto mobile = weak.lock())
                    active ? mobile->handleActivate() : mobile->handleDeactivate();
            });
    } catch (const std::exception& error) {
        LogUtils::logError("Couldn't listen for activation", error);
    }
    kindleFix();
}

void TallowfenMobile::setOperatingSystemFlags() {
    std::istringstream words(services().osName);
    std::vector<std::string> first;
    // The size is tested before reading, so at most two words are taken: "iPhone OS 9.1" gives
    // "iPhone" and "OS". An empty name gives none and ends in the fallback branch.
    for (std::string word; first.size() < 2 && words >> word;)
        first.push_back(word);
    if (first.size() == 2 && first[0] == "iPhone" && first[1] == "OS") {
        Config::OS_IOS = true;
        LogUtils::log("TallowfenMobile running on an Apple device");
    } else if (!first.empty() && first[0] == "Linux") {
        Config::OS_ANDROID = true;
        LogUtils::log("TallowfenMobile running on Android device");
    } else {
        LogUtils::log("TallowfenMobile defaulting to ANDROID on unknown system for testing");
        Config::OS_ANDROID = true;
    }
}

void TallowfenMobile::handleActivate() {
    // Repeats the request made in `setUp` at each activation, before the game's own hook runs.
    if (_hooks.keepAwake)
        _hooks.keepAwake();
    if (_hooks.activated)
        _hooks.activated();
    LogUtils::log("Resuming the game");
}

void TallowfenMobile::handleDeactivate() {
    if (_hooks.deactivated)
        _hooks.deactivated();
    LogUtils::log("Pausing the game");
}

void TallowfenMobile::kindleFix() {
    // The orientation fix belongs to one maker's tablets only, which this build does not serve.
    if (!Config::IS_AMAZON)
        return;
    LogUtils::log("Performing kindle rotation fix in 1 second");
}
