/*
 * Drives the texture loader from an in-memory configuration and small picture files, and checks
 * what it registers, hands on, logs and drops. loadTextures starts a load, and runCompletions then
 * delivers the finished batches, so a test can look at the state in between. The services in SetUp
 * record each hand-on in heard next to the loader's "complete" event, which makes their order
 * testable. Loader, texture lists and texture manager are shared singletons, so the outcome of a
 * request depends on what was loaded before it.
 */
#include "graphics/TextureLoader.h"

#include "GraphicsFixture.h"
#include "graphics/BackgroundTextureManager.h"
#include "graphics/IslandTextureList.h"
#include "graphics/TextureList.h"
#include "graphics/TextureManager.h"

#include <optional>
#include <stdexcept>

using graphics_testing::GraphicsTest;
using graphics_testing::tgaBytes;

namespace {

/// Three worlds: the first two share an island type, and the first has two parallax layers.
constexpr const char* CONFIG = R"(<config><textures>
  stray text that the reader ignores
  <islandTexture name="default" groundWidth="600" groundHeight="500" grassWidth="220" grassHeight="55"
                 grassOffset="25" sway="0.12" animationSpeed="0.015" showRange="0.75"/>
  <islandTexture name="World2" groundWidth="600" groundHeight="600" grassWidth="190" grassHeight="45"/>
  <decals>
    <decal name="Rock" width="50" behindGround="true" pulses="true"/>
    <decal name="Eye1" width="40" behindGround="True" dances="1"/>
  </decals>
  <worldConfig>
    <world id="1" noParallax="World1" island="default">
      <background><layer className="W1Sky" height="540" heightOffset="0" paralaxAmount="0.02"/>
                  <layer className="W1Far" height="260" heightOffset="180" paralaxAmount="0.2"/></background>
    </world>
    <world id="2" noParallax="World2" island="default">
      <background><layer className="W2Water" height="540" heightOffset="0" paralaxAmount="0.02"/></background>
    </world>
    <world id="3" noParallax="World3" island="World2">
      <background><layer className="W3Sky" height="540" heightOffset="0" paralaxAmount="0.02"/></background>
    </world>
    <world id="4" noParallax="..\World1" island="../default"/>
  </worldConfig>
</textures></config>)";

// Holds the configuration, the recorders for what the loader hands on, and the files it reads. The
// configuration and services must be in place before the first request, as SetUp sees to.
class TextureLoaderTest : public GraphicsTest {
protected:
    std::shared_ptr<graphics_testing::ConfigInMemory> config =
        std::make_shared<graphics_testing::ConfigInMemory>(CONFIG);
    std::shared_ptr<platform::TextureAtlas> particleAtlas;
    std::vector<ParalaxLayerSpec> layers;
    // Set only by the hand-on for a background without parallax, so null means that no such
    // background has arrived.
    std::shared_ptr<platform::Texture> flatBackground;
    int completes = 0;
    /// The texture layer's hand-ons and the loader's "complete", in the order they came.
    std::vector<std::string> heard;

    void SetUp() override {
        GraphicsTest::SetUp();
        auto& services = GraphicsServices::i();
        services.config = config;
        services.particleAtlas = [this](auto atlas) { particleAtlas = atlas, heard.push_back("particles"); };
        services.paralaxInit = [this](const auto& given, auto) { layers = given, heard.push_back("paralax"); };
        services.paralaxInitNoParalax = [this](auto texture) { flatBackground = texture, heard.push_back("flat"); };
        // Added here, this listener comes before any that a test adds during a load.
        TextureLoader::i().addEventListener("complete", [this](platform::Event&) {
            ++completes;
            heard.push_back("complete");
        });
        writeArt();
    }

    /// Every picture of the fixture is TGA data under a picture's name, which the loader reads through its
    /// fallback decoder; a few files are left out on purpose.
    void writeArt() {
        const auto picture = tgaBytes(8, 4);
        // Both sizes exist, so a test can tell from the registered name which one the loader
        // chose.
        for (const char* size : {"2048", "4096"}) {
            // Just four regions are described, so the other main atlas handles find no region and
            // keep a null texture.
            write(std::string("textures/MainAtlas") + size + ".xml",
                  atlasXml({"TexBaddie", "decals/TexRock", "abilities/TexParachuteAbilityHold", "TexPointerBase"}));
            write(std::string("textures/MainAtlas") + size + ".png", tgaBytes(16, 4));
        }
        write("textures/ParticleAtlas.xml", atlasXml({"particles/TexExplosion"}));
        write("textures/ParticleAtlas.png", picture);
        for (const char* n : {"1", "2", "3", "4"})
            write(std::string("textures/noAtlas/Foreground") + n + ".png", picture);
        // 512 pixels wide on purpose: the scale test expects half the width the ground picture is
        // made for.
        write("textures/islands/default/TexGround.png", tgaBytes(512, 1));
        write("textures/islands/default/TexGroundLights.png", picture);
        write("textures/islands/default/TexGrass.png", picture);
        write("textures/islands/default/TexGrass3.png", picture);
        // World2 has grass and nothing else, so loading world 3 goes through the paths for missing
        // pictures.
        write("textures/islands/World2/TexGrass.png", picture);
        // World 4 has no files, since its configured names must be refused before any is looked
        // for.
        for (const char* id : {"1", "2", "3"}) {
            write(std::string("textures/backgrounds/Background") + id + "Atlas2048.xml",
                  atlasXml({"background/W1Sky", "background/W1Far", "background/W2Water", "background/W3Sky"}));
            write(std::string("textures/backgrounds/Background") + id + "Atlas2048.png", tgaBytes(16, 4));
            write(std::string("textures/backgrounds/noParalax/TexWorld") + id + ".png", picture);
        }
    }

    bool registered(const std::string& name) { return TextureManager::i().getTexture(name) != nullptr; }
    // Runs a request through to its end. Tests that look at the state during a load call
    // loadTextures and runCompletions themselves.
    void load(int style, bool paralax) {
        TextureLoader::i().loadTextures(style, paralax);
        runCompletions();
    }
};

} // namespace

TEST_F(TextureLoaderTest, HandsOutHandlesBeforeLoadingAndFillsThemWhenTheBatchesComplete) {
    auto& list = TextureList::i();
    EXPECT_EQ(list.baddie, nullptr);

    TextureLoader::i().loadTextures(1, true);
    EXPECT_EQ(config->loads, 1);
    ASSERT_NE(list.baddie, nullptr);
    // The handle can be shared as soon as the request returns, but its picture is null until the
    // completions have run; users must allow for that.
    EXPECT_EQ(list.baddie->texture, nullptr);
    EXPECT_EQ(list.baddie->name, "TexBaddie.png");
    EXPECT_EQ(completes, 0);

    runCompletions();
    EXPECT_EQ(completes, 1);
    EXPECT_NE(list.baddie->texture, nullptr);
    EXPECT_NE(list.parachuteAbility->texture, nullptr);
    EXPECT_NE(list.radarPointerBase->texture, nullptr);
    EXPECT_NE(list.explosionParticle->texture, nullptr);
    EXPECT_EQ(list.foreground1->name, "textures/noAtlas/Foreground1.png");
    EXPECT_TRUE(registered("textures/noAtlas/Foreground1.png"));
    EXPECT_EQ(list.water->name, "TexWater.png");
    // The world fruit have pictures of our own.
    ASSERT_NE(list.headDress, nullptr);
    EXPECT_EQ(list.goldCoin->name, "TexGoldCoin.png");
    // A handle with no picture behind it stays empty.
    EXPECT_EQ(list.ruby, nullptr);
    // The loader's "complete" follows every batch's hand-on.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "complete");
    // Each hand-on comes exactly once per load; a second would set up the particles or the
    // backdrop again.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "particles"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "paralax"), 1);
    // The service receives the very atlas object that the batch holds, not one of its own.
    EXPECT_EQ(particleAtlas, list.particleBatch->atlas());
}

TEST_F(TextureLoaderTest, TheCatalogueBatchesEveryDecalPictureAndItsFixedEntries) {
    TextureLoader::i().loadTextures(1, false);
    const auto& main = TextureList::i().mainAtlasBatch->textureWrappers();
    // The two decals of the configuration come first, in its order, followed by 105 fixed entries.
    // A new fixed entry changes this number and the one for mainAtlasKeys below.
    ASSERT_EQ(main.size(), 2u + 105u);
    EXPECT_EQ(main[0]->name, "decals/TexRock.png");
    EXPECT_EQ(main[1]->name, "decals/TexEye1.png");
    EXPECT_EQ(TextureList::i().particleBatch->textureWrappers().size(), 29u);
    EXPECT_EQ(TextureList::i().looseBatch->textureWrappers().size(), 4u);
    // Names count from one and the vector from zero, so index 4 is syphon5.
    EXPECT_EQ(TextureList::i().syphonPiecesWorld1.at(4)->name, "decals/syphons/TexW1_syphon5.png");
    EXPECT_EQ(TextureList::mainAtlasKeys().size(), 2u + 105u);
}

TEST_F(TextureLoaderTest, ARequestDuringALoadIsDroppedForTheSameStyleAndWaitsForAnother) {
    // Both second requests ask for no parallax. For the same style that wish is dropped and the
    // first load's true stands; for style 3 the request runs after the first load, with its own
    // option.
    const struct {
        int secondStyle;
        int loadedStyle;
        bool loadedParalax;
    } cases[] = {{1, 1, true}, {3, 3, false}};
    for (const auto& [secondStyle, loadedStyle, loadedParalax] : cases) {
        // Each case needs a loader with nothing loaded, so the fixture is restarted inside the
        // test.
        TearDown(), SetUp();
        // SetUp does not reset these members, so values of the previous case would carry over.
        completes = 0, flatBackground = nullptr;
        TextureLoader::i().loadTextures(1, true);
        int secondCaller = 0;
        TextureLoader::i().addEventListener("complete", [&](platform::Event&) { ++secondCaller; });
        TextureLoader::i().loadTextures(secondStyle, false);
        runCompletions();
        // Either way the second caller hears one "complete", and only once its style is there.
        EXPECT_EQ(secondCaller, 1) << secondStyle;
        // When another style waits, the first load ends without a "complete" of its own; otherwise
        // this count would be 2.
        EXPECT_EQ(completes, 1) << secondStyle;
        EXPECT_EQ(TextureLoader::i().loadedLevelStyleId(), loadedStyle);
        EXPECT_EQ(TextureLoader::i().loadedParalaxOption(), loadedParalax);
        EXPECT_EQ(flatBackground != nullptr, !loadedParalax);
    }
}

TEST_F(TextureLoaderTest, WhatIsLoadedAlreadyCompletesInsideTheRequest) {
    load(1, true);
    ASSERT_EQ(completes, 1);
    // Once something is loaded, -1 stands for the style in place, so it matches just as 1 does.
    for (int style : {1, -1}) {
        TextureLoader::i().loadTextures(style, true);
        EXPECT_TRUE(completions.empty());
        // No completions are run in this loop, so the count can rise from 1 to 2 and then to 3
        // only inside loadTextures itself. Callers must be ready for the event before they make
        // the request.
        EXPECT_EQ(completes, style == 1 ? 2 : 3);
    }
}

TEST_F(TextureLoaderTest, AStyleBeforeAnyLoadIsTheFirst) {
    load(-1, false);
    // With nothing loaded there is no style to keep, so -1 becomes world 1.
    EXPECT_EQ(TextureLoader::i().loadedLevelStyleId(), 1);
    EXPECT_NE(flatBackground, nullptr);
    EXPECT_TRUE(registered("textures/backgrounds/noParalax/TexWorld1.png"));
}

// A level file naming a style that no world is painted for used to leave the loader loading for ever.
TEST_F(TextureLoaderTest, AStyleWithoutAWorldLoadsTheFirstAndTheNextRequestStillRuns) {
    // The configuration has worlds 1 to 4, so 7 is logged and replaced by 1, and the style
    // reported afterwards is the one really loaded.
    load(7, false);
    EXPECT_NE(log.find("No world options for level style 7"), std::string::npos) << log;
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(TextureLoader::i().loadedLevelStyleId(), 1);
    EXPECT_TRUE(registered("textures/backgrounds/noParalax/TexWorld1.png"));

    // This request would be held back if the fallback had left the loader marked as loading.
    load(2, false);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(TextureLoader::i().loadedLevelStyleId(), 2);
}

TEST_F(TextureLoaderTest, ChangingOnlyTheParallaxOptionReloadsOnlyTheBackground) {
    load(1, true);
    // Copying the handle allows a comparison by identity at the end: the same object means that
    // the island textures were not built again.
    const auto ground = IslandTextureList::i().islandTextures.at(0).groundTexture;
    ASSERT_NE(ground->texture, nullptr);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[1].textureName, "background/W1Far.png");
    EXPECT_DOUBLE_EQ(layers[1].paralaxAmount, 0.2);
    EXPECT_DOUBLE_EQ(layers[1].heightOffset, 180);
    EXPECT_DOUBLE_EQ(layers[1].recentreOffset, -220);
    EXPECT_TRUE(registered("textures/backgrounds/Background1Atlas2048.png"));

    // Leaves only the second load's events to compare.
    heard.clear();
    {
        // The backdrop on screen keeps its picture until the new one has been handed on.
        const TextureLoader::PicturesOnShow arena;
        // The style is the same and only the option differs, so the catalogue and island pictures
        // can stay.
        TextureLoader::i().loadTextures(1, false);
        EXPECT_TRUE(registered("textures/backgrounds/Background1Atlas2048.png"));
        runCompletions();
    }
    // No "particles" here: the catalogue is not handed on a second time.
    EXPECT_EQ(heard, (std::vector<std::string>{"flat", "complete"}));
    EXPECT_FALSE(registered("textures/backgrounds/Background1Atlas2048.png"));
    EXPECT_TRUE(registered("textures/backgrounds/noParalax/TexWorld1.png"));
    EXPECT_TRUE(registered("textures/islands/default/TexGround.png"));
    EXPECT_EQ(IslandTextureList::i().islandTextures.at(0).groundTexture, ground);
}

// Both worlds' pictures in memory at once made the peak of a change of world.
TEST_F(TextureLoaderTest, TheOldWorldsPicturesGoBeforeTheNewOnesAreReadUnlessAViewShowsThem) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "on show" : "not on show");
        load(1, true);
        // The optional lets one loop body run with and without the guard. It is destroyed at the
        // end of the pass, after all the checks.
        std::optional<TextureLoader::PicturesOnShow> arena;
        if (shown)
            arena.emplace();
        TextureLoader::i().loadTextures(3, true);
        // Checked before any completion runs: unless a view shows them, the old pictures are gone
        // by the time the request returns, so old and new are not held together.
        EXPECT_EQ(registered("textures/islands/default/TexGround.png"), shown);
        EXPECT_EQ(registered("textures/backgrounds/Background1Atlas2048.png"), shown);
        EXPECT_TRUE(registered("textures/MainAtlas2048.png")) << "the catalogue stays";
        runCompletions();
        // With a guard the old pictures only go later; once the load has finished they are
        // released either way.
        EXPECT_FALSE(registered("textures/islands/default/TexGround.png"));
        EXPECT_FALSE(registered("textures/backgrounds/Background1Atlas2048.png"));
        EXPECT_TRUE(registered("textures/islands/World2/TexGrass.png"));
        EXPECT_TRUE(registered("textures/backgrounds/Background3Atlas2048.png"));
    }
}

TEST_F(TextureLoaderTest, IslandTexturesChangeOnlyWithTheIslandType) {
    load(1, false);
    auto& islands = IslandTextureList::i();
    const auto& first = islands.islandTextures.at(0);
    EXPECT_EQ(first.name, "default");
    EXPECT_EQ(first.groundDims, (platform::Vec2{600, 500}));
    // Made for 1024 pixels, the ground picture is 512 wide: its scale factor is the load width over its own.
    EXPECT_DOUBLE_EQ(first.groundTexture->texture->scale(), 2);
    // The lights picture is 8 pixels wide and uses the same load width, which gives a scale of
    // 128.
    EXPECT_DOUBLE_EQ(first.groundLightsTexture->texture->scale(), 1024.0 / 8);
    // The reference above points into a list that later loads change, so the handle itself is
    // copied for the comparison.
    const auto ground = first.groundTexture;

    load(2, false);
    // World 2 also uses the island type "default", so the very same handle stays in place.
    EXPECT_EQ(islands.islandTextures.at(0).groundTexture, ground);
    EXPECT_TRUE(registered("textures/islands/default/TexGround.png"));

    load(3, false);
    EXPECT_EQ(islands.islandTextures.at(0).name, "World2");
    EXPECT_FALSE(registered("textures/islands/default/TexGround.png"));
    EXPECT_TRUE(registered("textures/islands/World2/TexGrass.png"));

    // Going back must read the dropped pictures again, not hand out handles that were emptied.
    load(1, false);
    EXPECT_EQ(islands.islandTextures.at(0).name, "default");
    EXPECT_NE(islands.islandTextures.at(0).groundTexture->texture, nullptr);
}

TEST_F(TextureLoaderTest, MissingPicturesAndRegionsAreLoggedByNameAndSkipped) {
    load(3, false);
    EXPECT_EQ(completes, 1);
    const auto& world2 = IslandTextureList::i().islandTextures.at(0);
    // A missing picture leaves a handle with a null texture, and the island's other pictures still
    // load.
    EXPECT_EQ(world2.groundTexture->texture, nullptr);
    EXPECT_NE(world2.grassTexture->texture, nullptr);
    EXPECT_NE(log.find("Failed to load external texture: textures/islands/World2/TexGround.png"), std::string::npos);
    EXPECT_NE(log.find("skipped: textures/islands/World2/TexGround.png"), std::string::npos);
    // An optional picture is skipped without an error.
    EXPECT_NE(log.find("skipped: textures/islands/World2/TexGrass2.png"), std::string::npos);
    // Only a required picture such as TexGround is reported as an error; optional ones just appear
    // as skipped.
    EXPECT_EQ(log.find("Failed to load external texture: textures/islands/World2/TexGrass2.png"), std::string::npos);
    // The atlas was read, but it describes no such region, so the name is logged and the handle
    // stays empty.
    EXPECT_NE(log.find("Texture Not Found in Atlas: TexCannonFront"), std::string::npos);
    EXPECT_EQ(TextureList::i().cannonFront->texture, nullptr);

    // A picture that no decoder reads is skipped too.
    EXPECT_FALSE(TextureLoader::decode(std::vector<std::uint8_t>(30, 'x'), "junk"));
}

TEST_F(TextureLoaderTest, TheMainAtlasSizeFollowsTheGpu) {
    for (bool large : {false, true}) {
        Config::supports4096Textures = large;
        EXPECT_EQ(TextureLoader::selectAtlasQuality("MainAtlas"), large ? "MainAtlas4096" : "MainAtlas2048");
    }
    Config::supports4096Textures = true;
    load(1, false);
    EXPECT_EQ(TextureList::i().mainAtlasBatch->atlasName(), "MainAtlas4096");
    EXPECT_TRUE(registered("textures/MainAtlas4096.png"));
    // Only the chosen size is read, though files for both are there.
    EXPECT_FALSE(registered("textures/MainAtlas2048.png"));
}

TEST_F(TextureLoaderTest, AnAtlasKeepsOnlyThePartItsRegionsReachAndItsRegionsStillFindTheirPixels) {
    // The second region starts at (8, 4) and is 4 x 4, so it ends at (12, 8), the furthest point
    // in use of a 64 x 64 picture.
    write("textures/ParticleAtlas.xml", "<TextureAtlas><SubTexture name=\"particles/TexExplosion\" x=\"0\" y=\"0\" "
                                        "width=\"4\" height=\"4\"/><SubTexture name=\"particles/TexGetStar\" "
                                        "x=\"8\" y=\"4\" width=\"4\" height=\"4\"/></TextureAtlas>");
    write("textures/ParticleAtlas.png", tgaBytes(64, 64));
    load(1, false);
    ASSERT_NE(particleAtlas, nullptr);
    // The regions reach 12 x 8 pixels: the picture keeps 16 x 8, sides of powers of two.
    EXPECT_EQ(particleAtlas->atlasTexture()->pixelWidth(), 16);
    EXPECT_EQ(particleAtlas->atlasTexture()->pixelHeight(), 8);
    const auto star = particleAtlas->texture("particles/TexGetStar");
    ASSERT_NE(star, nullptr);
    // The coordinates must be relative to the trimmed picture: 8 / 16 and 4 / 8 give 0.5, and the
    // far corner 12 / 16 and 8 / 8 gives 0.75 and 1. Against the full 64 pixels they would miss
    // the region.
    EXPECT_EQ(star->rootUv({0, 0}).x, 0.5);
    EXPECT_EQ(star->rootUv({0, 0}).y, 0.5);
    EXPECT_EQ(star->rootUv({1, 1}).x, 0.75);
    EXPECT_EQ(star->rootUv({1, 1}).y, 1);
    // A picture whose regions reach its edges, or a side left unknown, is kept whole.
    EXPECT_EQ(TextureLoader::keepUsedPart(platform::Bitmap(16, 4), 13, 3).height(), 4);
    // -1 is the unknown side. The known 3 alone must not cause a cut, so all 16 rows stay.
    EXPECT_EQ(TextureLoader::keepUsedPart(platform::Bitmap(16, 16), -1, 3).height(), 16);
}

TEST_F(TextureLoaderTest, ABrokenAtlasDescriptionIsLoggedByNameAndTheLoadCompletes) {
    // The text breaks off inside an attribute, so the parser fails and no region can be read.
    write("textures/MainAtlas2048.xml", std::string("<TextureAtlas><SubTexture name="));
    load(1, true);
    EXPECT_NE(log.find("Failed to load Atlas XML: MainAtlas2048"), std::string::npos) << log;
    // A batch that fails must still count as finished, or the loader would stay busy and hold back
    // later requests.
    EXPECT_FALSE(TextureLoader::i().currentlyLoading());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(TextureList::i().baddie->texture, nullptr);
    // The particle atlas is a batch of its own, so a broken main atlas does not affect it.
    EXPECT_NE(TextureList::i().explosionParticle->texture, nullptr);
}

TEST_F(TextureLoaderTest, ConfiguredNamesThatLeaveTheirFolderAreRefused) {
    // World 4 climbs out of its folder with a backslash in one name and a slash in the other; both
    // forms must be refused.
    load(4, false);
    EXPECT_NE(log.find("Refused island type: ../default"), std::string::npos) << log;
    EXPECT_NE(log.find("Refused background picture: ..\\World1"), std::string::npos) << log;
    EXPECT_EQ(flatBackground, nullptr);
    // Refusing both names still ends the load with one "complete", so nobody waits for ever.
    EXPECT_EQ(completes, 1);
    for (const auto& name : TextureManager::i().names())
        EXPECT_EQ(name.find(".."), std::string::npos) << name;
}

TEST_F(TextureLoaderTest, TheParallaxOptionReloadsTheBackgroundExceptDuringTheIntro) {
    load(2, true);
    std::string level = "World2 Level 3";
    // The lambda captures level by reference, so changing the variable changes the answer at the
    // next call.
    GraphicsServices::i().levelName = [&] { return level; };
    heard.clear();
    level = "The IntroCannon";
    // During the intro the change starts no load at all: nothing is handed on and no "complete"
    // comes.
    BackgroundTextureManager::i().changeParalaxOption(false);
    runCompletions();
    EXPECT_TRUE(heard.empty());

    level = "World2 Level 3";
    // The same value is passed again and now takes effect, so the ignored call must not have been
    // noted as already applied.
    BackgroundTextureManager::i().changeParalaxOption(false);
    runCompletions();
    EXPECT_EQ(heard, (std::vector<std::string>{"flat", "complete"}));
    EXPECT_TRUE(registered("textures/backgrounds/noParalax/TexWorld2.png"));
}
