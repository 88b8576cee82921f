/*
 * Steps through start-up by `_status`, moved on by frame events and by the application root. The
 * first frame ends the download step and the next one makes the root, which then reports through
 * `setProgress` and `doneLoading`. Once the status is ready, a click, the start button or the
 * timer gets `closeSplash` to send the close event; the root answers with `startFadeOut`, and
 * `update` counts the fade down to the complete event. The log text and the root are static and
 * outlast the splash, while `_instance` and the log's sinks are cleared with it.
 */
#include "app/MarrowickSplash.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "platform/clips/ClipEvent.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

using platform::clips::Clip;

MarrowickSplash* MarrowickSplash::_instance = nullptr;
std::shared_ptr<Clip> MarrowickSplash::_root;
std::string MarrowickSplash::_logText;

namespace {
/// The fade sheet overhangs the design area on every side, so that no edge shows while it darkens.
constexpr platform::Rect FADE_SHEET{-200, -200, 1500, 1000};

void stopAnimations(Clip& clip) {
    clip.forEach([](Clip& each) {
        if (each.timeline() != nullptr)
            each.stop();
    });
}

/// Once the splash has gone, log lines no longer reach its buffer or its notice box.
void detachFromLog() {
    auto& sinks = LogUtils::sinks();
    sinks.splashLine = nullptr;
    sinks.splashError = nullptr;
    sinks.splashBuffer = nullptr;
}

// A missing field and one that holds no text both come out of the cast as null and are passed
// over, so callers may hand on what `find` returns unchecked.
void setText(const std::shared_ptr<Clip>& field, const std::string& text) {
    if (auto textField = std::dynamic_pointer_cast<platform::clips::TextField>(field))
        textField->setText(text);
}
} // namespace

MarrowickSplash::MarrowickSplash(Services services) : _services(std::move(services)) {
    _instance = this;
    // While the splash is up, every log line also goes to its buffer and every error to its notice box.
    auto& sinks = LogUtils::sinks();
    sinks.splashLine = [](const std::string& line) { log(line); };
    sinks.splashError = [](const std::string& text) {
        if (_instance != nullptr)
            _instance->setNotice(text);
    };
    sinks.splashBuffer = [] { return _logText; };
}

MarrowickSplash::~MarrowickSplash() {
    // After `removeSplash`, or once a newer splash has taken `_instance`, the sinks are no longer
    // this object's to clear.
    if (_instance == this) {
        _instance = nullptr;
        detachFromLog();
    }
}

void MarrowickSplash::resetStatics() {
    _root.reset();
    _logText.clear();
}

void MarrowickSplash::setUp() {
    Clip::setUp();
    if (!Config::MOBILE_VERSION) {
        // `log` puts each new line in front, so the buffer reads the other way round: the loading
        // line, the rule, then the blank line.
        log("");
        log(std::string(31, '='));
        log(loadingLine("LOADING BRACKENLOOM "));
    }

    _fadeSheet = platform::clips::VectorShape::rectangle(FADE_SHEET, platform::Color::rgb(0x000000));
    _fadeSheet->setAlpha(0);
    _splashClip = _services.clips.create("SprMainMenu");
    stopAnimations(*_splashClip);
    if (auto ui = _splashClip->member("uiLayer"))
        ui->removeFromParent();
    addChild(_splashClip);

    // The parts are looked up while they are still attached, and held in members, because the
    // notice box and its button are taken off below and put back later by `setNotice` and
    // `doneLoading`.
    _splashLayer = _splashClip->member("splashLayer");
    _noticeBox = _splashClip->find("splashLayer.noticeBox");
    _startButton = _splashClip->find("splashLayer.noticeBox.startButton");
    auto weak = weakSelf<MarrowickSplash>();
    if (_startButton) {
        _startButton->addEventListener("click", [weak](platform::Event& event) {
            // Without this the click would go on to the splash's own listener and call
            // `closeSplash` a second time.
            static_cast<platform::clips::ClipEvent&>(event).stopPropagation();
            if (auto splash = weak.lock())
                splash->closeSplash();
        });
        _startButton->removeFromParent();
    }
    // Swallows clicks on the notice, so that a player reading it does not close the splash.
    if (_noticeBox)
        _noticeBox->addEventListener(
            "click", [](platform::Event& event) { static_cast<platform::clips::ClipEvent&>(event).stopPropagation(); });

    setText(_splashClip->find("splashLayer.version"), "v " + logText::of(Config::VERSION));
    setProgress(0, STATUS_DOWNLOADING);
    if (_noticeBox)
        _noticeBox->removeFromParent();

    _services.stage.addChild(self<Clip>());
    resizeStage(_services.stage);
    // Captures the stage and not the splash, so the root is still letterboxed after the splash has
    // gone.
    _services.stage.addEventListener("resize", [&stage = _services.stage](platform::Event&) { resizeStage(stage); });
    addEventListener("click", [weak](platform::Event&) {
        if (auto splash = weak.lock())
            splash->closeSplash();
    });
    addEventListener("enterFrame", [weak](platform::Event&) {
        if (auto splash = weak.lock())
            splash->update();
    });
}

std::string MarrowickSplash::loadingLine(const std::string& opening) const {
    return opening + Config::BUILD + (Config::DEBUG_MODE ? " debug" : "") + " v" + logText::of(Config::VERSION) +
           " at " + (_services.dateTime ? _services.dateTime() : std::string()) + " on " + _services.osName +
           " runtime " + _services.runtimeVersion;
}

void MarrowickSplash::log(std::string text, const std::string* error) {
    // Takes off at most two trailing line breaks: a text that ends in three keeps one.
    for (int dropped = 0; dropped < 2 && !text.empty() && text.back() == '\n'; ++dropped)
        text.pop_back();
    if (error != nullptr)
        text += "\n" + *error + "\n";
    // The console is reached through the living splash, while the buffer below is filled even when
    // there is none.
    if (_instance != nullptr && _instance->_services.console)
        _instance->_services.console(text);
    _logText = text + "\n" + _logText;
}

// The download, texture, sound and starting weights add up to 1, and each of these steps begins
// where the one before it ends: half of the sounds give 0.5 + 0.05 + 0.43 * 0.5 = 0.765. Statuses
// are compared by their text, so `STATUS_INSTANCIATING` falls in the texture step. A status not
// named here, such as the ready one, fills the bar.
double MarrowickSplash::fillFor(double p, const std::string& status) {
    if (status == STATUS_DOWNLOADING)
        return PERCENT_DOWNLOADING * p;
    if (status == STATUS_TEXTURES)
        return PERCENT_DOWNLOADING + PERCENT_INSTANCIATING * p;
    if (status == STATUS_SOUND)
        return PERCENT_DOWNLOADING + PERCENT_INSTANCIATING + PERCENT_SOUND * p;
    if (status == STATUS_LOADING_LEVEL)
        return 0.75;
    if (status == STATUS_STARTING)
        return 1 - PERCENT_STARTING + PERCENT_STARTING * p;
    return 1;
}

void MarrowickSplash::setProgress(double fraction, const std::string& status) {
    // Stored even when there are no pictures to update, since `update`, `closeSplash` and the root
    // all decide by the status.
    _status = status;
    if (!_splashClip)
        return;
    if (auto bar = _splashClip->find("splashLayer.loadingBar.progressBar"))
        bar->setScaleX(fillFor(fraction, status));
    setText(_splashClip->find("splashLayer.loadingBar.statusText"), status);
}

bool MarrowickSplash::noticeShowing() const {
    return _noticeBox && _noticeBox->parent() != nullptr;
}

void MarrowickSplash::setNotice(const std::string& text, const std::string* error) {
    if (text.empty() && error == nullptr)
        return;
    // Whether the box is attached is the only record that a notice is up: `noticeShowing` reads
    // it, and through it `doneLoading` decides whether to wait for the button.
    if (_noticeBox && _splashLayer && !noticeShowing())
        _splashLayer->addChild(_noticeBox);
    std::string shown = text;
    if (Config::DEBUG_MODE && error != nullptr)
        shown += "\n" + *error;
    if (_noticeBox)
        setText(_noticeBox->member("notice"), shown);
}

void MarrowickSplash::doneLoading() {
    // Said once everything is loaded and the next press goes on; the launch bench waits for it.
    LogUtils::log("Ready to play");
    if (Config::SKIP_SPLASH) {
        // Without a splash there is no one to wait for: hand over at once, so that the screen manager is made.
        setProgress(1, STATUS_COMPLETE);
        platform::Event close(CLOSE);
        dispatchEvent(close);
        platform::Event complete(COMPLETE);
        dispatchEvent(complete);
        return;
    }
    setProgress(1, STATUS_COMPLETE);
    // A notice holds the splash open: no timer is started and an earlier wish to close is not
    // followed, so the player has time to read it.
    if (noticeShowing()) {
        if (_startButton)
            _noticeBox->addChild(_startButton);
        return;
    }
    if (_wantToDissapear) {
        closeSplash();
        return;
    }
    auto weak = weakSelf<MarrowickSplash>();
    // If a click closes the splash first, the root has already changed the status, so a late
    // firing does no more than set a flag in `closeSplash`.
    _fadeTimer = _services.timers.start(CLOSE_DELAY_MS, 1, [weak](platform::Timer&) {
        if (auto splash = weak.lock())
            splash->closeSplash();
    });
}

void MarrowickSplash::closeSplash() {
    // A click during loading is remembered, and `doneLoading` acts on it. Clicks during the fade
    // end here too, because the status is then no longer the ready one.
    if (_status != std::string(STATUS_COMPLETE)) {
        _wantToDissapear = true;
        return;
    }
    platform::Event close(CLOSE);
    dispatchEvent(close);
}

void MarrowickSplash::startFadeOut() {
    _fadeOutCount = FADEOUT_LENGTH;
    // The sheet is drawn as a picture of its own size, at the moment the game's first screen is being made: it
    // covers what the window shows now, rather than a margin wide enough for every shape of window.
    const platform::Vec2 topLeft = globalToLocal({0, 0});
    const platform::Vec2 bottomRight = globalToLocal(_services.stage.size());
    // Put as a negated test so that coordinates that are not numbers also leave here, with the
    // sheet from `setUp` still in use.
    if (!(bottomRight.x > topLeft.x && bottomRight.y > topLeft.y))
        return;
    if (_fadeSheet->parent() != nullptr)
        _fadeSheet->removeFromParent();
    // One unit is added on each side, hence 2 on each dimension: corners at 0, 0 and 960, 540 give
    // a sheet at -1, -1 of 962 x 542. The corners are in the splash's own coordinates because the
    // sheet becomes its child.
    _fadeSheet = platform::clips::VectorShape::rectangle(
        {topLeft.x - 1, topLeft.y - 1, bottomRight.x - topLeft.x + 2, bottomRight.y - topLeft.y + 2},
        platform::Color::rgb(0x000000));
    _fadeSheet->setAlpha(0);
}

void MarrowickSplash::removeSplash() {
    // Comes first so that no later frame or click runs `update` or `closeSplash` on a splash whose
    // pictures are released below.
    removeEventListeners();
    if (_fadeTimer)
        _fadeTimer->stop();
    if (_splashClip)
        _splashClip->removeFromParent();
    removeFromParent();
    // The program keeps this object to the end; its pictures, their rasters and their textures need not stay.
    _splashClip.reset();
    _splashLayer.reset();
    _noticeBox.reset();
    _startButton.reset();
    if (_instance == this) {
        _instance = nullptr;
        detachFromLog();
    }
}

void MarrowickSplash::update() {
    if (_status == std::string(STATUS_DOWNLOADING)) {
        // The whole program is present at launch, so the first frame ends the download step.
        setProgress(0, STATUS_TEXTURES);
        // Puts `loadGame` off to the next frame, so that a frame passes with the splash up before
        // that blocking work begins.
        return;
    }
    if (!_gameLoaded)
        loadGame();
    if (_fadeOutCount >= 0) {
        // Anything added to the splash since the last frame would lie over the sheet, so the sheet
        // is moved back to the top.
        if (_fadeSheet->parent() == nullptr || childIndex(*_fadeSheet) != numChildren() - 1)
            addChild(_fadeSheet);
        // The count falls from 30 to 0, so the alpha is 0 at 30, 0.5 at 15 and 1 at 0, when the
        // complete event is sent. The decrement after that leaves -1, which ends the fade and
        // keeps the event from being sent twice.
        _fadeSheet->setAlpha(1 - double(_fadeOutCount) / FADEOUT_LENGTH);
        if (_fadeOutCount == 0) {
            platform::Event complete(COMPLETE);
            dispatchEvent(complete);
        }
        --_fadeOutCount;
    }
}

void MarrowickSplash::loadGame() {
    // Set before the attempt, so that a `makeRoot` that throws is not tried again on every frame.
    _gameLoaded = true;
    try {
        _root = _services.makeRoot();
        // The root joined the stage after `setUp` had placed the children there, so they are
        // placed once more.
        resizeStage(_services.stage);
    } catch (const std::exception& error) {
        const std::string what = error.what();
        LogUtils::logError("Failed to initialize the game.", error);
        const auto version = runtimeVersionNumber(_services.runtimeVersion);
        if (!version)
            LogUtils::log("Couldn't read the runtime's version from ", _services.runtimeVersion);
        // A version that cannot be read counts as 0 and so leads to the upgrade notice.
        const double read = version.value_or(0);
        if (read < LEAST_RUNTIME_VERSION) {
            const std::string where =
                _services.runtimeDownloadUrl.empty() ? "the runtime's website" : _services.runtimeDownloadUrl;
            setNotice("ERROR - This game requires runtime version " + fmt::format("{:.1f}", LEAST_RUNTIME_VERSION) +
                      " or higher, and this computer has version " + fmt::format("{}", read) +
                      ".\n\nYou can download an upgrade from " + where + ".");
        } else {
            setNotice("ERROR - " + what, &what);
        }
    }
}

std::optional<double> MarrowickSplash::runtimeVersionNumber(const std::string& versionString) {
    std::istringstream words(versionString);
    std::string name, numbers;
    if (!(words >> name >> numbers))
        return std::nullopt;
    // In "SDL 2,26,5" the second word is cut at its first two commas into "2" and "26". With no
    // second comma, as in "2,30", the count passed to `substr` is larger than what is left, and it
    // takes the rest, "30". With no comma at all the minor part is "0".
    const auto comma = numbers.find(',');
    const std::string major = numbers.substr(0, comma);
    const std::string minor =
        comma == std::string::npos ? "0" : numbers.substr(comma + 1, numbers.find(',', comma + 1) - comma - 1);
    const auto digits = [](const std::string& part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    // Anything but digits, such as the dots of "2.26.5", gives no version, so `stod` is handed
    // only digits around one point.
    if (!digits(major) || !digits(minor))
        return std::nullopt;
    return std::stod(major + "." + minor);
}

void MarrowickSplash::resizeStage(platform::clips::NativeStage& stage) {
    const double width = stage.size().x, height = stage.size().y;
    const double designWidth = Config::GAME_WIDTH, designHeight = Config::GAME_HEIGHT;
    double scale, x = 0, y = 0;
    // The tighter dimension sets the scale and the other is centred, rounded to a whole pixel.
    // With a 960 x 540 design, a 2560 x 1080 window gets scale 2 and x = (2560 - 1920) / 2 = 320;
    // a 1920 x 1200 one gets scale 2 and y = 60.
    if (width / height > designWidth / designHeight) {
        scale = height / designHeight;
        x = std::floor((width - designWidth * scale) / 2 + 0.5);
    } else {
        scale = width / designWidth;
        y = std::floor((height - designHeight * scale) / 2 + 0.5);
    }
    for (const auto& child : stage.children()) {
        child->setPosition({x, y});
        child->setScale(scale);
        if (!Config::MOBILE_VERSION)
            child->setClipRect(platform::Rect{0, 0, designWidth, designHeight});
    }
}
