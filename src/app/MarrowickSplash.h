#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/NativeStage.h"
#include "platform/runtime/Timers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The first thing on screen and the loader of the whole application. It letterboxes the native display list to
/// the 960 x 540 design area, fills one progress bar weighted by start-up step, keeps the start-up log, shows
/// start-up notices and errors in its notice box, makes the application root, and once the root reports that
/// loading is done waits for the player or three seconds, fades to black and goes.
///
/// The application root drives it through `setProgress`, `doneLoading`, `startFadeOut` and `removeSplash`, and
/// hears "close" (the splash may close now) and "complete" (the fade has reached black).
class MarrowickSplash : public platform::clips::Clip {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr const char* COMPLETE = "complete";

    static constexpr const char* STATUS_DOWNLOADING = "loading game files...";
    static constexpr const char* STATUS_INSTANCIATING = "loading textures...";
    static constexpr const char* STATUS_TEXTURES = "loading textures...";
    static constexpr const char* STATUS_SOUND = "loading sound...";
    static constexpr const char* STATUS_LOADING_LEVEL = "loading level...";
    static constexpr const char* STATUS_STARTING = "starting game...";
    static constexpr const char* STATUS_COMPLETE = "ready";
    static constexpr const char* STATUS_CLOSED = "starting game";

    static constexpr double PERCENT_DOWNLOADING = 0.5;
    static constexpr double PERCENT_INSTANCIATING = 0.05;
    static constexpr double PERCENT_SOUND = 0.43;
    static constexpr double PERCENT_STARTING = 0.02;
    static constexpr int FADEOUT_LENGTH = 30;
    static constexpr double CLOSE_DELAY_MS = 3000;

    /// What the splash needs of the platform and of the application: handed in, so that tests drive it.
    struct Services {
        platform::clips::NativeStage& stage;
        platform::clips::ClipLibrary& clips;
        platform::Timers& timers;
        /// Makes the application root and puts it on the native stage, under the splash; throws on failure.
        std::function<std::shared_ptr<platform::clips::Clip>()> makeRoot;
        /// Lines written to the developer console.
        std::function<void(const std::string&)> console;
        /// The system's facts for the first log lines: its name, the runtime's version and the local time.
        std::string osName;
        std::string runtimeVersion;
        std::function<std::string()> dateTime;
        /// Where a player whose runtime is too old finds a newer one.
        std::string runtimeDownloadUrl = {};
    };

    /// The oldest runtime the game runs on, as major.minor.
    static constexpr double LEAST_RUNTIME_VERSION = 2.0;
    /// The runtime's major and minor version, read from its version string ("SDL 2,26,5" is 2.26), or none.
    static std::optional<double> runtimeVersionNumber(const std::string& versionString);

    explicit MarrowickSplash(Services services);
    ~MarrowickSplash() override;

    /// The one splash while it exists.
    static MarrowickSplash* i() { return _instance; }
    /// The application root the splash made; it stays after the splash has gone.
    static const std::shared_ptr<platform::clips::Clip>& marrowickInstance() { return _root; }
    /// The start-up log, newest line first; it outlives the splash.
    static const std::string& logText() { return _logText; }
    static void log(std::string text, const std::string* error = nullptr);
    /// Forgets the start-up log and the root, so that a process may start the game again.
    static void resetStatics();

    void setProgress(double fraction, const std::string& status);
    const std::optional<std::string>& status() const { return _status; }
    /// The bar's fill for a status and the fraction of its step.
    static double fillFor(double fraction, const std::string& status);

    void setNotice(const std::string& text, const std::string* error = nullptr);
    void doneLoading();
    void startFadeOut();
    void removeSplash();
    void closeSplash();

    /// Places every child of the native stage on the letterboxed design area.
    static void resizeStage(platform::clips::NativeStage& stage);

protected:
    void setUp() override;
    /// The line that opens the start-up log: build, version, time and system.
    std::string loadingLine(const std::string& opening) const;
    Services& services() { return _services; }

private:
    void update();
    void loadGame();
    bool noticeShowing() const;

    Services _services;
    std::shared_ptr<platform::clips::Clip> _splashClip;
    std::shared_ptr<platform::clips::Clip> _fadeSheet;
    std::shared_ptr<platform::clips::Clip> _noticeBox;
    std::shared_ptr<platform::clips::Clip> _startButton;
    std::shared_ptr<platform::clips::Clip> _splashLayer;
    std::optional<std::string> _status;
    bool _gameLoaded = false;
    int _fadeOutCount = -1;
    bool _wantToDissapear = false;
    std::shared_ptr<platform::Timer> _fadeTimer;

    static MarrowickSplash* _instance;
    static std::shared_ptr<platform::clips::Clip> _root;
    static std::string _logText;
};
