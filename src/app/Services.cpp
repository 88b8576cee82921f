/*
 * Joins the game's layers at start-up by filling their callback slots with links to the window,
 * the music, the levels and the textures. `connectServices` sets the graphics hooks, registers the
 * skins and connects the editors and menus at once, then returns a set of load steps for its
 * caller to run later. One of those steps makes the screen manager, and only then are the level
 * loader's and the menu manager's callbacks filled. Many callbacks hold the application by
 * reference, so it must outlive every use of them.
 */
#include "app/Services.h"

#include "app/Marrowick.h"
#include "app/MousePointer.h"
#include "core/Config.h"
#include "core/cookies/GraphicsCookie.h"
#include "core/cookies/UserCookie.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "graphics/AtlasPacker.h"
#include "graphics/GraphicsServices.h"
#include "graphics/TextureLoader.h"
#include "graphics/TextureManager.h"
#include "graphics/background/ParalaxBackground.h"
#include "graphics/particles/ParticleManager.h"
#include "gui/input/GamepadManager.h"
#include "gui/skins/HandlePictures.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibButton.h"
#include "gui/widgets/QuibSceneButton.h"
#include "platform/scene/StatsOverlay.h"
#include "screens/GameCookieProgress.h"
#include "screens/MenuManager.h"
#include "screens/OfficialLevels.h"
#include "screens/ScreenCatalogue.h"
#include "screens/levelEditor/LevelEditor.h"
#include "screens/menus/MenuHooks.h"
#include "screens/menus/SystemMenu.h"
#include "skins/EffectSkins.h"
#include "skins/SkinRegistry.h"
#include "sounds/GameSounds.h"
#include "sounds/MusicHandler.h"
#include "sounds/SoundList.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/Level.h"
#include "world/levels/LevelLoader.h"

#include <SDL.h>

namespace {
/// The graphics configuration as the texture lists read it, over the game's one reader of the file.
class ExternalConfigSource : public GraphicsConfigSource {
public:
    // Holds no state of its own: each call goes to the one `ExternalConfig`, so a load made
    // through this class is seen by every other reader of it.
    bool loaded() const override { return ExternalConfig::i().loaded(); }
    void load() override { ExternalConfig::i().load(); }
    const pugi::xml_document& configXml() const override { return ExternalConfig::i().configXml().document(); }
    const std::vector<WorldOptions>& worldOptions() const override { return ExternalConfig::i().worldOptions(); }
};

// Starts loading one world's textures, with or without the parallax ones as the player's graphics
// option says, and runs `complete` when the loader reports the end. An empty `complete` is
// accepted.
void loadTextures(int worldId, std::function<void()> complete) {
    auto& loader = TextureLoader::i();
    auto done = std::make_shared<std::function<void()>>(std::move(complete));
    // The key's value exists only once `addEventListener` has returned, yet the listener needs it
    // to remove itself. The listener therefore holds a pointer to this slot, which the assignment
    // below fills.
    auto key = std::make_shared<platform::EventDispatcher::Key>();
    // The loader says "complete" once, possibly before this returns; listen first and then let go.
    *key = loader.addEventListener("complete", [done, key](platform::Event&) {
        TextureLoader::i().removeEventListener("complete", *key);
        if (*done) {
            // Moved out and cleared before the call, so the callback runs at most once, even if it
            // starts another load that reports its own end.
            auto run = std::move(*done);
            *done = nullptr;
            run();
        }
    });
    loader.loadTextures(worldId, GraphicsCookie::i().getOption(GraphicsCookie::PARALAXING));
}

/// The editors' handle pictures, drawn from their clips once and kept under their texture names.
void provideHandlePictures(Application& application) {
    // The provider runs later, when a handle picture is asked for by name, so a clip is created
    // only when it is wanted.
    HandlePictures::setProvider([&application](std::string_view name) -> std::shared_ptr<platform::Texture> {
        static constexpr std::pair<std::string_view, std::string_view> PICTURES[] = {
            {HandlePictures::RESIZE, "SprHandleResize"},
            {HandlePictures::ROTATE, "SprHandleRotate"},
            {HandlePictures::DELETE, "SprHandleDelete"},
        };
        // RESIZE, for example, becomes the clip `SprHandleResize`, drawn into a square of `SIZE`
        // by `SIZE`. A name outside the table, or a clip that comes back null, ends in the null
        // return.
        for (const auto& [textureName, symbol] : PICTURES)
            if (textureName == name)
                if (auto art = application.clips().create(symbol))
                    return TextureManager::i().textureFromSprite(
                        std::string(name), *art, false, false,
                        platform::Rect{0, 0, HandlePictures::SIZE, HandlePictures::SIZE});
        return nullptr;
    });
    // A missing or broken icon file leaves the skin's placeholder, which logs the picture by name.
    OverviewAnchorSkin::iconSource() = [&application] {
        // `tryCreate` needs somewhere to put its message; the text is dropped here because the
        // skin does the logging.
        std::string error;
        return application.clips().tryCreate(OverviewAnchorSkin::ICON, error);
    };
}

/// What the menus ask of the window, the desktop and the pointer.
void connectMenus(Application& application) {
    MenuHooks::isFullscreen = [&application] { return application.window().fullscreen(); };
    // Answers whether the window ended up in the state asked for, by reading it back instead of
    // assuming that the switch worked.
    MenuHooks::setFullscreen = [&application](bool on) {
        application.window().setFullscreen(on);
        return application.window().fullscreen() == on;
    };
    MenuHooks::exitApplication = [&application] {
        application.quit();
        return true;
    };
    MenuHooks::openUrl = [](const std::string& address) { QuibUtils::openUrl(address); };
    MenuHooks::systemName = [] { return std::string(SDL_GetPlatform()); };
    // Captures nothing, so both button classes can take a copy of it and change the pointer in the
    // same way.
    const auto showCursor = [](bool hand) {
        if (hand)
            MousePointer::setButton();
        else
            MousePointer::setDefault();
    };
    QuibButton::setCursorHandler(showCursor);
    QuibSceneButton::setCursorHandler(showCursor);
}

// The level loader's hooks and the level editor's tool settings are filled before
// `MenuManager::create`, so that they are in place for the first screen.
std::shared_ptr<platform::DisplayObject> makeScreenManager(Application& application) {
    // Must stay a reference: the assignments below are meant to change the loader's own services,
    // not a copy.
    auto& levelServices = LevelLoader::services();
    levelServices.showNotice = [](const std::string& message) { MenuManager::showNotice(message); };
    levelServices.musicState = [] { return MusicHandler::state(); };
    levelServices.setMusicState = [](const std::string& state) { MusicHandler::setState(state); };

    LevelEditor::toolsConfig() = LevelToolsConfig::fromSettings(application.settings(), application.dataFolder());
    MenuManager::Setup setup;
    setup.factories = ScreenCatalogue{.siteUrl = application.settings().get("siteUrl")}.factories();
    setup.progress = std::make_shared<GameCookieProgress>();
    setup.levels = std::make_shared<OfficialLevels>();
    setup.toggleFullscreen = [&application] {
        // Reads the window's present state instead of keeping a flag, so the toggle stays right
        // after fullscreen was changed through `MenuHooks`.
        auto& window = application.window();
        window.setFullscreen(!window.fullscreen());
    };
    setup.exitApplication = [&application] { application.quit(); };
    setup.setMusicState = [](std::string_view state) { MusicHandler::setState(std::string(state)); };
    setup.toggleMute = SystemMenu::toggleMute;
    setup.traceTextures = [] { TextureManager::i().traceAllocatedTextures(); };
    setup.makeStatsOverlay = [] { return platform::create<platform::StatsOverlay>(); };
    setup.logLevelStarted = [] {
        // There may be no current level, so `isSet` is asked before the level's id is read.
        if (Level::isSet())
            LogUtils::logLevelStarted(Level::i()->levelId, UiServices::now());
    };
    setup.onDeactivate = [&application](std::function<void()> pause) {
        // Only the loss of activation is passed on; when the window becomes active again, this
        // listener does nothing.
        application.addActivationListener([pause = std::move(pause)](bool active) {
            if (!active)
                pause();
        });
    };
    setup.initGamepad = [&application](std::function<void(int keyCode)> doKey) {
        GamepadManager::initialize(application.gamepads(), std::move(doKey));
    };
    setup.softwareMode = Config::softwareMode;
    return MenuManager::create(std::move(setup));
}
} // namespace

// Call this before any texture is loaded, since the graphics hooks set here supply the
// configuration and the install folder. The lambdas look up the root, the level and the managers
// when they are called, so those need not exist yet.
MarrowickRoot::Loads connectServices(Application& application) {
    auto& graphics = GraphicsServices::i();
    graphics.postCompletion = [&application](std::function<void()> work) {
        application.postCompletion(std::move(work));
    };
    graphics.config = std::make_shared<ExternalConfigSource>();
    graphics.installFolder = application.gameFolder();
    // The root can be absent when the scale is asked for; 1.0 then means unscaled.
    graphics.rootScale = [] {
        const auto* root = Marrowick::marrowickMain();
        return root != nullptr ? root->scaleX() : 1.0;
    };
    graphics.levelName = [] { return Level::isSet() ? Level::i()->levelName : std::string(); };
    graphics.particleAtlas = [](auto atlas) { ParticleManager::i().particleAtlas = std::move(atlas); };
    graphics.paralaxInit = [](const auto& layers, auto atlas) { ParalaxBackground::i().init(layers, atlas); };
    graphics.paralaxInitNoParalax = [](auto texture) { ParalaxBackground::i().initNoParalax(texture); };
    SkinRegistry::registerAll();
    provideHandlePictures(application);
    connectMenus(application);

    MarrowickRoot::Loads loads;
    // The GPU stage is fetched when this step runs, not when it is stored, so the stage must exist
    // by then.
    loads.synchronousSteps = [&application] {
        AtlasPacker::bitmapFontFromString("0123456789:. shotsinbestChapter", "MoolBoran", 100);
        // Particle systems move on the GPU stage's clock, which a hit-stop pauses.
        const auto& stage = application.gpuStageShared();
        // This pointer shares ownership of the stage while pointing at the scheduler inside it, so
        // the scheduler can't be destroyed while the particle manager holds it.
        ParticleManager::i().scheduler = std::shared_ptr<platform::Scheduler>(stage, &stage->scheduler());
        ParticleManager::i().load();
        ParalaxBackground::i().fitToStage(stage->stageWidth(), stage->stageHeight());
    };
    loads.textures = loadTextures;
    // Asked anew at each call, so the caller can follow the sounds as they load.
    loads.soundFraction = [] { return SoundList::i().percentLoaded(); };
    loads.initMusic = [] {
        preloadMusic();
        connectWorldSounds();
        MusicHandler::init();
        // Connected after `init`, so that a change of volume reaches a music handler that has been
        // set up.
        UserCookie::i().setVolumesChanged([] { MusicHandler::setVolume(); });
    };
    loads.startMusic = [] { MusicHandler::setVolume(true); };
    loads.tick = [] { MusicHandler::update(); };
    loads.makeScreenManager = [&application] { return makeScreenManager(application); };
    return loads;
}
