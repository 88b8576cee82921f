/*
 * Takes the game from an empty GPU stage to its first screen through a chain of callbacks. `start`
 * sets off the texture and sound loads; `finishedTextureLoading` and `whileSoundLoading` each
 * clear a waiting flag, and whichever comes last tells the splash. The splash answers with its
 * close event, on which `splashCompleted` makes the screen manager and starts the fade, and then
 * with its complete event, on which `removeSplash` shows that manager. The listeners hold the root
 * weakly, so a pending callback does not keep it alive.
 */
#include "app/MarrowickRoot.h"

#include "app/MarrowickSplash.h"
#include "app/Viewport.h"
#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/cookies/GraphicsCookie.h"
#include "core/cookies/UserCookie.h"
#include "core/utils/LogUtils.h"
#include "graphics/TextureManager.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "gui/utils/NextFrame.h"
#include "online/server/ServerUser.h"
#include "platform/scene/GpuContext.h"
#include "screens/MenuManager.h"
#include "world/levels/EmbedLevelList.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/LevelList.h"

#include <algorithm>
#include <cctype>

MarrowickRoot::MarrowickRoot(Application& application, Loads loads)
    : _application(application), _loads(std::move(loads)) {}

void MarrowickRoot::setUp() {
    Sprite::setUp();
    // Lowercased so that the searches below match however the driver writes its capitals.
    std::string driver = _application.driverInfo().description();
    std::transform(driver.begin(), driver.end(), driver.begin(), [](unsigned char c) { return std::tolower(c); });
    // A build may ask for the software renderer's limits whatever the driver is.
    Config::softwareMode = Config::FORCE_SOFTWARE_MODE || driver.find("software") != std::string::npos;
    Config::constrainedMode = Config::FORCE_CONSTRAINED_MODE;
    // Software rendering keeps every texture in main memory, twice while it loads: the 2048 atlases keep the game
    // within its memory there, and its viewport is at most 2048 pixels wide anyway.
    Config::supports4096Textures =
        !Config::MOBILE_VERSION && !Config::softwareMode && driver.find("large textures") != std::string::npos;
    LogUtils::log("Driver: " + driver + " softwareMode: " + logText::of(Config::softwareMode) +
                  " supports4096Textures: " + logText::of(Config::supports4096Textures));
    LogUtils::log("MarrowickRoot started");
    // A failure is logged and goes no further: the caller still gets its root, but the steps of
    // `start` after the throw are skipped.
    try {
        start();
    } catch (const std::exception& error) {
        LogUtils::logError("Failed to initialize the game. ", error);
    }
}

void MarrowickRoot::start() {
    auto& stage = _application.gpuStage();
    stage.setStageSize(GUI_WIDTH, GUI_HEIGHT);
    auto weak = weakSelf<MarrowickRoot>();
    stage.addEventListener("resize", [weak](platform::Event&) {
        if (auto root = weak.lock())
            root->resizeViewport();
    });
    // The listener above hears only later changes, so the first fit is made by hand.
    resizeViewport();
    stage.backgroundColor = 0x000000;
    GraphicsCookie::i().setSoftwareMode(Config::softwareMode);

    if (auto* splash = MarrowickSplash::i())
        splash->addEventListener(MarrowickSplash::CLOSE, [weak](platform::Event&) {
            if (auto root = weak.lock())
                root->splashCompleted();
        });

    auto hub = platform::create<InputDevices>(_application.gpuStageShared());
    InputContainer::init(hub);
    hub->addEventListener(platform::EnterFrameEvent::ENTER_FRAME, [weak](platform::Event&) {
        if (auto root = weak.lock())
            root->update();
    });
    ServerUser::i();

    ExternalConfig::i().load();
    if (_loads.initMusic)
        _loads.initMusic();
    try {
        if (_loads.startMusic)
            _loads.startMusic();
    } catch (const std::exception& error) {
        LogUtils::logError("Failed to start music.", error);
    }
    if (UserCookie::i().defaultToFullscreen()) {
        LogUtils::log("defaulting to fullscreen");
        _application.window().setFullscreen(true);
    }
    if (_loads.synchronousSteps)
        _loads.synchronousSteps();

    // Raised before the load is asked for, because `textures` may call back at once: raised
    // afterwards, it would undo the clearing in `finishedTextureLoading`, and the splash would
    // never be told. An early finish does no harm, as `_waitingForSound` is still true and the
    // sound watch does the telling.
    _waitingForTextures = true;
    const Character& character = GameCookie::i().currentCharacter();
    const int worldId = MenuManager::playableWorld(GameCookie::i().getCurrentWorldId(character));
    if (auto* splash = MarrowickSplash::i())
        splash->setProgress(0, MarrowickSplash::STATUS_TEXTURES);
    EmbedLevelList::levelList();
    GameCookie::i().setLevelIds([](int world) { return LevelList::i().getLevelIds(world); });
    if (_loads.textures)
        _loads.textures(worldId, [weak] {
            if (auto root = weak.lock())
                root->finishedTextureLoading();
        });
    else
        finishedTextureLoading();
    // The first use of the sound-effect table starts loading every effect file.
    if (_loads.soundFraction)
        _loads.soundFraction();

    // The id is kept so that `whileSoundLoading` can take its own watch off the loop once the
    // sounds are in.
    _soundWatch = _application.loop().add(platform::FrameStage::GpuFrame, [weak] {
        if (auto root = weak.lock())
            root->whileSoundLoading();
    });
    if (auto* splash = MarrowickSplash::i())
        splash->setProgress(0, MarrowickSplash::STATUS_SOUND);

    // Stays empty until `removeSplash` puts the screen manager in it.
    _canvas = platform::create<platform::Sprite>();
    addChild(_canvas);
    platform::GpuContext::notices().addEventListener(platform::GpuContext::CONTEXT_CREATED, [weak](platform::Event&) {
        if (auto root = weak.lock())
            root->onContextCreated();
    });
    LogUtils::log("Started with softwareMode " + logText::of(Config::softwareMode) + ", constrainedMode " +
                  logText::of(Config::constrainedMode) + ", driver " + _application.driverInfo().description());
}

void MarrowickRoot::update() {
    // A focused clip that has left the tree would swallow every key: the stage takes the focus back. The native
    // stage lets go of a removed clip's focus itself; this holds for any clip it does not hear leave.
    auto& native = _application.nativeStage();
    if (auto focused = native.focus(); focused && focused->stage() == nullptr)
        native.setFocus(nullptr);
    if (_loads.tick)
        _loads.tick();
}

void MarrowickRoot::onContextCreated() {
    LogUtils::log("MarrowickRoot: a new GPU context was created");
    // Everything else is made again by its holder; the two fades are redrawn from the screen when next needed.
    TextureManager::i().freeTexture("fadeTexture");
    TextureManager::i().freeTexture("blurredFade");
}

void MarrowickRoot::resizeViewport() {
    const auto drawable = _application.window().drawableSize();
    const auto fitted =
        GpuViewport::forWindow(drawable.x, drawable.y, Config::MOBILE_VERSION && Config::OS_IOS, Config::softwareMode);
    auto& stage = _application.gpuStage();
    const auto& old = stage.viewport();
    // Logged ahead of the two setters below, so that the line gives the old stage size and
    // viewport beside the new window size.
    LogUtils::log("MarrowickRoot.resizeViewport stage " + logText::of(stage.stageWidth()) + " x " +
                  logText::of(stage.stageHeight()) + ", viewport was " + logText::of(old.x) + ", " +
                  logText::of(old.y) + ", " + logText::of(old.width) + " x " + logText::of(old.height) + ", new size " +
                  logText::of(drawable.x) + " x " + logText::of(drawable.y));
    stage.setStageSize(fitted.stageSize.x, fitted.stageSize.y);
    stage.setViewport(fitted.viewport);
}

void MarrowickRoot::whileSoundLoading() {
    // Without a `soundFraction` the load counts as complete, so the first poll ends the wait.
    const double loaded = _loads.soundFraction ? _loads.soundFraction() : 1.0;
    LogUtils::log("whilesoundloading percent: " + logText::of(loaded));
    if (loaded < 1) {
        if (auto* splash = MarrowickSplash::i())
            splash->setProgress(loaded, MarrowickSplash::STATUS_SOUND);
        return;
    }
    // Left on the loop, the watch would come here again on the next frames and report the end of
    // loading more than once.
    _application.loop().remove(_soundWatch);
    _waitingForSound = false;
    // The sounds came in first. With `_waitingForSound` now false, `finishedTextureLoading` makes
    // the report when the textures arrive.
    if (_waitingForTextures) {
        if (auto* splash = MarrowickSplash::i())
            splash->setProgress(1, MarrowickSplash::STATUS_LOADING_LEVEL);
        return;
    }
    // The splash is looked up when that frame comes and not captured now, since it may have gone
    // in between.
    QuibUtils::onNextFrame([] {
        if (auto* splash = MarrowickSplash::i())
            splash->doneLoading();
    });
}

void MarrowickRoot::finishedTextureLoading() {
    _waitingForTextures = false;
    // The textures came in first: the sound watch is still running and makes the report.
    if (_waitingForSound)
        return;
    if (auto* splash = MarrowickSplash::i())
        splash->doneLoading();
}

void MarrowickRoot::splashCompleted() {
    auto* splash = MarrowickSplash::i();
    // A second close event would make a second screen manager. The closed status set below marks
    // the first one as handled, and it also keeps `closeSplash` from sending another, as that
    // needs the ready status.
    if (splash == nullptr || splash->status() == std::string(MarrowickSplash::STATUS_CLOSED))
        return;
    if (!_canvas)
        LogUtils::log("Warning: the splash closed before the game's canvas was made");
    splash->setProgress(1, MarrowickSplash::STATUS_CLOSED);
    if (_loads.makeScreenManager)
        _menuManager = _loads.makeScreenManager();
    auto weak = weakSelf<MarrowickRoot>();
    // Added while the close event is still being handled. When the splash is skipped,
    // `doneLoading` sends the complete event straight after the close event, so a listener added
    // any later would miss it.
    splash->addEventListener(MarrowickSplash::COMPLETE, [weak](platform::Event&) {
        if (auto root = weak.lock())
            root->removeSplash();
    });
    splash->startFadeOut();
}

// The manager was made when the splash closed, but it joins the canvas only here, at the end of
// the fade. Either part may be absent, if the build has no screen manager or `start` stopped
// early, and the splash is still taken down.
void MarrowickRoot::removeSplash() {
    if (_menuManager && _canvas)
        _canvas->addChild(_menuManager);
    if (auto* splash = MarrowickSplash::i())
        splash->removeSplash();
}
