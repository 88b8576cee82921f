// A small running world drawn by its skins offscreen, from the baked atlas: the shell with its arms, the cannon,
// one target of each world, decals and a burning door. The picture is written beside the test for looking at.

#include "OffscreenGl.h"
#include "SkinWorld.h"
#include "graphics/GraphicsServices.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "gui/skins/SkinsView.h"
#include "platform/scene/Stage.h"
#include "skins/decals/DecalSkin.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/blocks/levelBlocks/TriggeredDoor.h"
#include "world/blocks/levelBlocks/targets/TargetFactory.h"
#include "world/levels/ExternalConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace skins_testing;

/// The game's graphics configuration, read from the baked game folder.
class BakedConfig : public GraphicsConfigSource {
public:
    explicit BakedConfig(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        _text = text.str();
    }
    bool loaded() const override { return _loaded; }
    void load() override {
        _document.load_string(_text.c_str());
        for (const auto world : _document.child("config").child("textures").child("worldConfig").children("world"))
            _worlds.emplace_back(world);
        _loaded = true;
    }
    const pugi::xml_document& configXml() const override { return _document; }
    const std::vector<WorldOptions>& worldOptions() const override { return _worlds; }

private:
    std::string _text;
    bool _loaded = false;
    pugi::xml_document _document;
    std::vector<WorldOptions> _worlds;
};

class WorldPicture : public SkinWorld {
protected:
    static constexpr int WIDTH = 960, HEIGHT = 540;
    static constexpr int BigJellyFloatIn = 64;

    void SetUp() override {
        const std::filesystem::path game = MARROWICK_GAME_DIR;
        if (!std::filesystem::exists(game / "textures/MainAtlas2048.xml"))
            GTEST_SKIP() << "the content has not been baked";
        auto& graphics = GraphicsServices::i();
        graphics.installFolder = game;
        auto config = std::make_shared<BakedConfig>(game / "textures/Config.xml");
        config->load();
        graphics.config = config;
        // The world registers the decal kinds from the configuration it reads.
        ExternalConfig::i().load(game / "textures/Config.xml");
        // The real pictures replace the test's blank ones.
        SkinPictures::reset();
        for (const auto& batch : TextureList::i().getTextureLoadBatches())
            batch->loadTextures();
    }
    void TearDown() override {
        InputContainer::init(nullptr);
        GraphicsServices::reset();
        ExternalConfig::i().reset();
        DecalFactory::reset();
    }

    std::shared_ptr<Decal> decal(const std::string& name, Vec2 at, double width = -1) {
        auto made = DecalFactory::buildDecal(name, at, width);
        EXPECT_TRUE(made) << name;
        return made;
    }

    void drawWorld(const Character& character);

    testing_support::OffscreenGl gl{WIDTH, HEIGHT};
};

TEST_F(WorldPicture, TheSkinsDrawASmallRunningWorldForEitherCharacter) {
    for (const Character* character : {&Character::FIREBALL, &Character::DART})
        drawWorld(*character);
}

void WorldPicture::drawWorld(const Character& character) {
    auto door = platform::create<TriggeredDoor>(Vec2{760, 330}, 25, 90, 0, false, false, 0, Vec2{860, 430});
    ArenaLevel level = cannonLevel({door});
    level.character = &character;
    level.cannon = worldtest::cannonAt({110, 430}, 40);
    for (int world = 1; world <= 4; ++world)
        level.targets.push_back(TargetFactory::makeTarget(Vec2{300 + 140.0 * world, 110}, 0, character, world));
    for (const auto& [name, at] : std::vector<std::pair<std::string, Vec2>>{{"Rock", {390, 250}},
                                                                            {"Bouncer", {560, 300}},
                                                                            {"Eye1", {240, 200}},
                                                                            {"CoinLarge", {880, 160}},
                                                                            {"W1_Fl_01", {300, 470}}})
        level.decals.push_back({decal(name, at)});
    level.decals.push_back({decal("SyphonFront", {60, 120}, 30)});
    run.start([level] { return level; }, 7);

    auto stage = platform::create<platform::Stage>();
    stage->setStageSize(WIDTH, HEIGHT);
    stage->resize(WIDTH, HEIGHT);
    stage->backgroundColor = 0x1a2a3a;
    InputContainer::init(platform::create<InputDevices>(stage));
    // The arena model relays the registry's announcements to its view; here the test does.
    auto model = platform::create<Model>();
    for (const char* type : {GameEvent::NEW_SKINNABLE, GameEvent::DESTROY_SKINNABLE})
        run.arena().addEventListener(type, [model](platform::Event& event) { model->dispatchEvent(event); });
    auto view = platform::create<SkinsView>(model, platform::create<Controller>(), run.arena().shared());
    stage->addChild(view);
    view->addSpecialtyCanvas<DecalSkin>(true);

    const auto play = [&](int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            run.tick();
            view->update();
        }
    };
    const auto place = [](Shell& shell, Vec2 at) {
        shell.setPosition(at);
        shell.body()->setLinearVelocity({});
    };
    // The cannon floats in, fires, and the shell touches the trigger, which lights the fuse.
    play(BigJellyFloatIn);
    auto shell = run.launch();
    play(3);
    place(*shell, *door->editableTargetPos());
    play(2);
    EXPECT_GT(door->fuseCount(), 0);
    play(6);
    for (int tick = 0; tick < 6; ++tick) {
        place(*shell, {600 + 20.0 * tick, 430});
        play(1);
    }
    stage->render();
    const bool dart = &character == &Character::DART;
    const auto picturePath =
        std::filesystem::path(::testing::TempDir()) / (dart ? "skins-world-dart.png" : "skins-world.png");
    gl.savePng(picturePath.string());
    std::cout << "world picture: " << picturePath.string() << "\n";

    // The cannon, four targets, six decals, the door, the shell and, for FIREBALL, its arms.
    EXPECT_EQ(view->skinCount(), dart ? 13u : 14u);
    for (const auto& entry : SkinPictures::missing())
        std::cout << "picture missing from the atlas: " << entry << "\n";
    // Every skin drawn here finds its pictures in the atlas.
    EXPECT_TRUE(SkinPictures::missing().empty());

    // The cannon's bell and a target body cover the background where they stand.
    const auto pixels = gl.readPixels();
    const std::uint32_t background = 0x1a2a3a;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{110, 420}, {720, 110}, {760, 330}, {700, 430}})
        EXPECT_NE(pixels.at(x, y) >> 8, background) << x << ", " << y;
    stage->removeChildren();
    InputContainer::init(nullptr);
}

} // namespace
