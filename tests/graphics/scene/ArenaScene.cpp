/*
 * Builds a level scene from baked game content and plays it frame by frame. The constructor points
 * the shared GraphicsServices at the game folder, loads textures and particles, and then has
 * buildWorld() stack the layers on the stage. After that, step() moves the shell, trail, clouds
 * and pointers and advances the stage, while explode() fires effects at the shell's present place.
 * Much of the state sits in singletons that outlive the scene, so the destructor clears it there.
 * Without the baked configuration the constructor returns early, and step() must not be called.
 */
#include "ArenaScene.h"

#include "core/Character.h"
#include "graphics/GraphicsServices.h"
#include "graphics/TextureList.h"
#include "graphics/TextureLoader.h"
#include "graphics/background/ForegroundAnimation.h"
#include "graphics/background/ParalaxBackground.h"
#include "graphics/particles/ImprovedParticleSystem.h"
#include "graphics/particles/ParticleManager.h"
#include "graphics/particles/Trail.h"
#include "graphics/pointers/RadarPointer.h"
#include "graphics/terrain/LevelGraphics.h"
#include "world/blocks/PhysicsObject.h"
#include "world/blocks/levelBlocks/targets/Target.h"
#include "world/levelProcessor/LevelGeometry.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace scene_testing {
namespace {

/// The graphics configuration as the baked file gives it.
class BakedConfig : public GraphicsConfigSource {
public:
    // A file that cannot be read or parsed leaves the worlds empty: a lookup on a missing pugixml
    // node gives an empty node, so the chain of child() calls still works.
    explicit BakedConfig(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        _document.load_string(text.str().c_str());
        for (const auto world : _document.child("config").child("textures").child("worldConfig").children("world"))
            _worlds.emplace_back(world);
    }
    // The constructor has already done the reading, so the source reports itself loaded from the
    // start and load() has nothing left to do.
    bool loaded() const override { return true; }
    void load() override {}
    const pugi::xml_document& configXml() const override { return _document; }
    const std::vector<WorldOptions>& worldOptions() const override { return _worlds; }

private:
    pugi::xml_document _document;
    std::vector<WorldOptions> _worlds;
};

/// Islands of a level: a long shore, two floating islands, a stack and a small rock.
const std::vector<TerrainPiece> ISLANDS{
    {{430, 470}, 330, 55}, {{160, 250}, 95, 38}, {{780, 300}, 120, 45},
    {{720, 250}, 40, 40},  {{560, 150}, 50, 22}, {{900, 455}, 70, 70, 0.3},
};

/// Where the shell flies in frame n: an arc from the cannon over the islands.
platform::Vec2 shellAt(int n) {
    // The shell covers 6 units a frame and starts again after 900, that is after 150 frames.
    const double t = std::fmod(n * 6.0, 900.0);
    // y grows downwards. The arc starts at (40, 420), peaks at (490, 217.5) in frame 75 and would
    // come back to y = 420 at t = 900, where frame 150 puts the shell at the start again.
    return {40 + t, 420 - 0.9 * t + 0.001 * t * t};
}

} // namespace

ArenaScene::ArenaScene(const std::filesystem::path& gameFolder) {
    const auto configFile = gameFolder / "textures/Config.xml";
    // Leaves `_loaded` false and the terrain, trail and clouds null, so a caller has to ask
    // loaded() before playing the scene.
    if (!std::filesystem::exists(configFile))
        return;
    auto& services = GraphicsServices::i();
    services.config = std::make_shared<BakedConfig>(configFile);
    services.installFolder = gameFolder;
    // Pictures are decoded as they are read: the scene is built before its first frame.
    services.postCompletion = nullptr;
    // The callbacks are set before loadTextures() below, so they are in place when a loaded atlas
    // or backdrop is handed over.
    services.particleAtlas = [](auto atlas) { ParticleManager::i().particleAtlas = std::move(atlas); };
    services.paralaxInit = [](const auto& layers, auto atlas) { ParalaxBackground::i().init(layers, atlas); };
    services.paralaxInitNoParalax = [](auto texture) { ParalaxBackground::i().initNoParalax(texture); };

    stage->setStageSize(platform::Stage::DESIGN_WIDTH, platform::Stage::DESIGN_HEIGHT);
    stage->resize(int(platform::Stage::DESIGN_WIDTH), int(platform::Stage::DESIGN_HEIGHT));
    TextureLoader::i().loadTextures(1, true);
    ParticleManager::i().load();
    // Shares ownership of the stage while pointing at the scheduler inside it, so the scheduler
    // cannot outlive its owner. It is set before buildWorld(), which passes it on to the trail.
    ParticleManager::i().scheduler = std::shared_ptr<platform::Scheduler>(stage, &stage->scheduler());
    _loaded = true;
    buildWorld();
}

ArenaScene::~ArenaScene() {
    // Terrain and trail are null when the content was not found, hence the two checks.
    if (terrain)
        terrain->unload();
    if (trail)
        trail->clear();
    ParticleManager::i().killAllParticles();
    // The backdrop is a shared object, so it has to leave this stage and drop its layers before
    // another scene uses it.
    ParalaxBackground::i().removeFromParent();
    ParalaxBackground::i().reset();
}

void ArenaScene::buildWorld() {
    auto& background = ParalaxBackground::i();
    // Children are painted in the order they are added: the backdrop first, then the world, and
    // the pointer layer last, above both. The same holds for the layers inside `worldCanvas`.
    stage->addChild(ParalaxBackground::shared());
    stage->addChild(worldCanvas);
    background.moveTo({0, 0});

    // Spans x from -300 to 1260 and y from -300 to 700, so clouds also exist beyond the edges of
    // the 960 by 540 view.
    const platform::Rect cloudArea{-300, -300, 1560, 1000};
    _backClouds = platform::create<ForegroundAnimation>(0, cloudArea);
    _backClouds->speedMultiplier = 0.5;
    worldCanvas->addChild(_backClouds);

    // Kept as a member because LevelGraphics is given a reference to it.
    _geometry = std::make_unique<LevelGeometry>(ISLANDS, 1.0);
    terrain = platform::create<LevelGraphics>(*_geometry, std::vector<int>{});
    auto& particles = ParticleManager::i();
    worldCanvas->addChild(terrain->levelBackground);
    worldCanvas->addChild(particles.lowerParticleCanvas);
    trail = platform::create<Trail>(ParticleManager::i().scheduler);
    worldCanvas->addChild(trail->hintCanvas);
    // Lies above its hint marks and the level background but below the level foreground.
    worldCanvas->addChild(trail);
    worldCanvas->addChild(terrain->levelForeground);
    worldCanvas->addChild(particles.middleParticleCanvas);
    worldCanvas->addChild(particles.highParticleCanvas);
    _frontClouds = platform::create<ForegroundAnimation>(0, cloudArea);
    worldCanvas->addChild(_frontClouds);
    stage->addChild(_pointerLayer);

    // Targets glow where they sit; two lie off-screen, for the pointers.
    for (const platform::Vec2 at :
         {platform::Vec2{200, 190}, platform::Vec2{780, 230}, platform::Vec2{1200, 120}, platform::Vec2{-150, 600}}) {
        auto target = std::make_shared<Target>(at, 0, Character::FIREBALL);
        // An empty sprite that gives the pointer a position to follow. It sits on the world
        // canvas, in the same coordinates as the target.
        auto marker = platform::create<platform::Sprite>();
        marker->x = at.x, marker->y = at.y;
        worldCanvas->addChild(marker);
        _targets.push_back(target);
        particles.targetEmit(target);
        auto pointer = platform::create<RadarPointer>(marker, target);
        _pointerLayer->addChild(pointer);
        _pointers.push_back(pointer);
    }
}

void ArenaScene::explode() {
    auto& particles = ParticleManager::i();
    // Uses the current frame without advancing it, so the burst lies where the last step() left
    // the shell. The fixed offsets below spread the effects around that point.
    const platform::Vec2 at = shellAt(frame);
    particles.killTarget(at);
    particles.killTarget({at.x + 60, at.y - 30});
    particles.explosionSparks(at);
    particles.tentacleExplode({at.x - 30, at.y + 10});
    particles.getStar({at.x + 20, at.y + 40});
    particles.fireCannon({60, 420}, -0.8);
    particles.breakRock({at.x - 50, at.y + 50});
    particles.killBlowHole({at.x + 90, at.y + 10});
    particles.bramblePowerParticles(at);
}

void ArenaScene::step() {
    ++frame;
    const platform::Vec2 shell = shellAt(frame);
    // The particle system is null once a trail has been cleared.
    if (trail && trail->particleSystem()) {
        // The trail's emitter follows the shell; here the arc stands in for it.
        trail->particleSystem()->setEmitterPosition(shell);
        // Thrusts during the middle 40 of every 120 frames: frame 45 gives 45 / 40 = 1 and
        // thrusts, while frame 130 gives 3 % 3 = 0 and does not.
        const int state = (frame / 40) % 3 == 1 ? Trail::THRUSTING : Trail::NORMAL;
        // Set just on a change, because setting THRUSTING again would add another hint mark in
        // each frame.
        if (state != trail->state())
            trail->setState(state);
        trail->update(shell);
    }
    _backClouds->update();
    _frontClouds->update();
    for (const auto& pointer : _pointers)
        pointer->update(*worldCanvas);
    // Comes last, so the particles move on from the positions set above. One step is a thirtieth
    // of a second.
    stage->advanceFrame(1.0 / 30);
}

} // namespace scene_testing
