/*
 * Prepares the shared configuration, log and save folder, then creates the splash for the chosen
 * build. The splash receives its surroundings as values and callbacks, among them one that builds
 * the game's root when called. The mobile build adds hooks that tie music, menus and the GPU layer
 * to activation. These callbacks hold the application by reference, so it must outlive their use.
 */
#include "app/Launch.h"

#include "app/Marrowick.h"
#include "app/Services.h"
#include "app/TallowfenMobile.h"
#include "core/Config.h"
#include "core/cookies/CookieManager.h"
#include "core/utils/LogUtils.h"
#include "platform/runtime/Desktop.h"
#include "screens/MenuManager.h"
#include "sounds/MusicHandler.h"

#include <ctime>

namespace {
std::string localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // In the C locale the text takes 24 characters, with the day padded to two digits, so 64 bytes
    // leave room for longer names in other locales.
    char text[64];
    std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &local);
    return text;
}

// The system name, runtime version and download setting are read now, whereas `localDateTime` is
// passed as a function and gives the time of each call.
MarrowickSplash::Services splashServices(Application& application) {
    return {application.nativeStage(),
            application.clips(),
            application.loop().timers(),
            [&application] {
                auto root = platform::create<Marrowick>(application, connectServices(application));
                // Index 0 puts the root ahead of the children the stage already has.
                application.nativeStage().addChildAt(root, 0);
                return std::static_pointer_cast<platform::clips::Clip>(root);
            },
            [&application](const std::string& line) { application.log(line); },
            platform::Desktop::osName(),
            platform::Desktop::runtimeVersion(),
            localDateTime,
            application.settings().get("runtimeDownloadUrl")};
}
} // namespace

std::shared_ptr<MarrowickSplash> launch(Application& application, BuildKind kind) {
    Config::resetVariables();
    // The sink refers to the application, whose destructor calls `LogUtils::reset`.
    LogUtils::sinks().console = [&application](const std::string& line) { application.log(line); };
    // Everything the game reads at run time lies beside the executable, wherever it was copied to.
    Config::ASSETS_DIRECTORY = (application.gameFolder() / "").string();
    // The stores may be read before the game's root is up: the mobile program's activation reads the sound setting.
    CookieManager::setFolder(application.dataFolder());
    if (kind == BuildKind::Desktop) {
        Config::BUILD = Config::BUILD_DESKTOP;
        return platform::create<MarrowickSplash>(splashServices(application));
    }
    Config::BUILD = Config::BUILD_MOBILE;
    TallowfenMobile::Hooks hooks;
    hooks.keepAwake = [] { platform::Desktop::keepAwake(); };
    // The application keeps the handler in a list that it only adds to, so whatever the handler
    // captures must stay valid that long.
    hooks.onActivation = [&application](std::function<void(bool)> handler) {
        application.addActivationListener(std::move(handler));
    };
    // Lifts the same `Application` hold that deactivation sets and lets the GPU layer tick again,
    // but does not undo the menu manager's `pause`.
    hooks.activated = [&application] {
        MusicHandler::setPaused(false, MusicHandler::PauseHold::Application);
        application.setGpuRunning(true);
    };
    hooks.deactivated = [&application] {
        // There may be no menu manager yet when the program goes to the background.
        if (auto* manager = MenuManager::i())
            manager->pause();
        MusicHandler::setPaused(true, MusicHandler::PauseHold::Application);
        application.setGpuRunning(false);
    };
    return platform::create<TallowfenMobile>(splashServices(application), std::move(hooks));
}
