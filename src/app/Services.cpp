#include "app/Services.h"

#include "app/Marrowick.h"
#include "core/Config.h"
#include "core/cookies/GraphicsCookie.h"
#include "graphics/AtlasPacker.h"
#include "graphics/GraphicsServices.h"
#include "graphics/TextureLoader.h"
#include "graphics/background/ParalaxBackground.h"
#include "graphics/particles/ParticleManager.h"
#include "gui/input/GamepadManager.h"
#include "screens/GameCookieProgress.h"
#include "screens/MenuManager.h"
#include "screens/OfficialLevels.h"
#include "screens/ScreenCatalogue.h"
#include "skins/SkinRegistry.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/Level.h"
#include "world/levels/LevelLoader.h"

namespace {
/// The graphics configuration as the texture lists read it, over the game's one reader of the file.
class ExternalConfigSource : public GraphicsConfigSource {
public:
    bool loaded() const override { return ExternalConfig::i().loaded(); }
    void load() override { ExternalConfig::i().load(); }
    const pugi::xml_document& configXml() const override { return ExternalConfig::i().configXml().document(); }
    const std::vector<WorldOptions>& worldOptions() const override { return ExternalConfig::i().worldOptions(); }
};

void loadTextures(int worldId, std::function<void()> complete) {
    auto& loader = TextureLoader::i();
    auto done = std::make_shared<std::function<void()>>(std::move(complete));
    auto key = std::make_shared<platform::EventDispatcher::Key>();
    // The loader says "complete" once, possibly before this returns; listen first and then let go.
    *key = loader.addEventListener("complete", [done, key](platform::Event&) {
        TextureLoader::i().removeEventListener("complete", *key);
        if (*done) {
            auto run = std::move(*done);
            *done = nullptr;
            run();
        }
    });
    loader.loadTextures(worldId, GraphicsCookie::i().getOption(GraphicsCookie::PARALAXING));
}

std::shared_ptr<platform::DisplayObject> makeScreenManager(Application& application) {
    LevelLoader::services().showNotice = [](const std::string& message) { MenuManager::showNotice(message); };

    MenuManager::Setup setup;
    setup.factories = ScreenCatalogue{.siteUrl = application.settings().get("siteUrl")}.factories();
    setup.progress = std::make_shared<GameCookieProgress>();
    setup.levels = std::make_shared<OfficialLevels>();
    setup.toggleFullscreen = [&application] {
        auto& window = application.window();
        window.setFullscreen(!window.fullscreen());
    };
    setup.exitApplication = [&application] { application.quit(); };
    setup.initGamepad = [&application](std::function<void(int keyCode)> doKey) {
        GamepadManager::initialize(application.gamepads(), std::move(doKey));
    };
    setup.softwareMode = Config::softwareMode;
    return MenuManager::create(std::move(setup));
}
} // namespace

MarrowickRoot::Loads connectServices(Application& application) {
    auto& graphics = GraphicsServices::i();
    graphics.postCompletion = [&application](std::function<void()> work) {
        application.postCompletion(std::move(work));
    };
    graphics.config = std::make_shared<ExternalConfigSource>();
    graphics.installFolder = application.gameFolder();
    graphics.rootScale = [] {
        const auto* root = Marrowick::marrowickMain();
        return root != nullptr ? root->scaleX() : 1.0;
    };
    graphics.levelName = [] { return Level::isSet() ? Level::i()->levelName : std::string(); };
    graphics.particleAtlas = [](auto atlas) { ParticleManager::i().particleAtlas = std::move(atlas); };
    graphics.paralaxInit = [](const auto& layers, auto atlas) { ParalaxBackground::i().init(layers, atlas); };
    graphics.paralaxInitNoParalax = [](auto texture) { ParalaxBackground::i().initNoParalax(texture); };
    SkinRegistry::registerAll();

    MarrowickRoot::Loads loads;
    loads.synchronousSteps = [&application] {
        AtlasPacker::bitmapFontFromString("0123456789:. shotsinbestChapter", "MoolBoran", 100);
        // Particle systems move on the GPU stage's clock, which a hit-stop pauses.
        const auto& stage = application.gpuStageShared();
        ParticleManager::i().scheduler = std::shared_ptr<platform::Scheduler>(stage, &stage->scheduler());
        ParticleManager::i().load();
        ParalaxBackground::i().fitToStage(stage->stageWidth(), stage->stageHeight());
    };
    loads.textures = loadTextures;
    loads.makeScreenManager = [&application] { return makeScreenManager(application); };
    return loads;
}
