/*
 * Loads the baked pictures from the real game folder and fails with the names of those that come
 * out without a texture. SetUp points the services at that folder and its Config.xml, each test
 * asks a catalogue for its batches, and loadAll loads them, runs the waiting completions and
 * collects the gaps. The atlas size flag in Config is read by the catalogues, so tests set it
 * before asking for batches. When the content has not been baked, the tests are skipped.
 */
#include "GraphicsFixture.h"
#include "graphics/BackgroundTextureManager.h"
#include "graphics/IslandTextureList.h"
#include "graphics/TextureList.h"

#include <fstream>
#include <sstream>
#include <string>

// The pictures that the content build bakes, read as the game reads them: every name the texture lists expect of
// them must be there.

using graphics_testing::GraphicsTest;

namespace {

class BakedContentTest : public GraphicsTest {
protected:
    const std::filesystem::path game = MARROWICK_GAME_DIR;

    // The base goes first because it resets the services and points them at the scratch folder;
    // run later, it would undo the settings made here. TearDown deletes the scratch folder only,
    // never the game folder.
    void SetUp() override {
        GraphicsTest::SetUp();
        // A skip inside SetUp also keeps the test body from running, so no test sees half-made
        // services.
        if (!std::filesystem::exists(game / "textures/Config.xml"))
            GTEST_SKIP() << "the content has not been baked";
        std::ifstream file(game / "textures/Config.xml");
        std::ostringstream text;
        text << file.rdbuf();
        auto config = std::make_shared<graphics_testing::ConfigInMemory>(text.str());
        // Until load has run, the source reports itself as not loaded and has no worlds.
        config->load();
        GraphicsServices::i().config = config;
        GraphicsServices::i().installFolder = game;
    }

    /// Loads the batches and gives the handles that came out without a texture.
    std::vector<std::string> loadAll(const std::vector<std::shared_ptr<AssetBatch>>& batches) {
        for (const auto& batch : batches)
            batch->loadTextures();
        // Textures reach their handles through work posted to the completions stage, so all
        // batches are started first and nothing is judged finished before that queue is empty.
        runCompletions();
        std::vector<std::string> missing;
        for (const auto& batch : batches) {
            EXPECT_TRUE(batch->finished());
            // Handles marked optional may lack a texture. Returning names rather than a count lets
            // a failed comparison print which pictures are absent.
            for (const auto& handle : batch->textureWrappers())
                if (!handle->texture && !handle->optional)
                    missing.push_back(handle->name);
        }
        return missing;
    }
};

} // namespace

TEST_F(BakedContentTest, TheParticleAtlasHoldsEveryParticlePicture) {
    auto batch = platform::create<ParticleAssetBatch>();
    for (const auto& key : TextureList::particleAtlasKeys())
        batch->add(key + ".png");
    EXPECT_EQ(loadAll({batch}), std::vector<std::string>{});
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}

TEST_F(BakedContentTest, TheCatalogueFindsEveryPictureInEitherMainAtlas) {
    for (bool large : {false, true}) {
        // Has to be set before the batches are requested in the argument below. TearDown resets
        // it, so the large setting does not reach the next test.
        Config::supports4096Textures = large;
        EXPECT_EQ(loadAll(TextureList::i().getTextureLoadBatches()), std::vector<std::string>{}) << large;
        // An empty list of batches would also give no missing names; a handle known to the
        // catalogue shows that something was really loaded.
        EXPECT_NE(TextureList::i().silverCoin->texture, nullptr) << large;
    }
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}

TEST_F(BakedContentTest, EveryWorldsIslandsAndBackgroundsLoad) {
    for (int world = 1; world <= 4; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        // Each world has an island type of its own, so every world loads its own batch.
        const auto islands = IslandTextureList::i().getTextureLoadBatches(world);
        ASSERT_EQ(islands.size(), 1u);
        EXPECT_EQ(loadAll(islands), std::vector<std::string>{});
        // The island's textures are looked at only after loadAll has filled the handles.
        const auto& island = IslandTextureList::i().islandTextures.at(0);
        for (const auto& grass :
             {island.grassTexture2, island.grassTexture3, island.grassTexture4, island.grassTexture5})
            EXPECT_NE(grass->texture, nullptr) << grass->name;

        for (bool large : {false, true}) {
            Config::supports4096Textures = large;
            EXPECT_EQ(loadAll(BackgroundTextureManager::i().getTextureLoadBatches(world, true)),
                      std::vector<std::string>{});
            EXPECT_GE(BackgroundTextureManager::i().backgroundLayers->size(), 4u);
        }
        // The flag is still at its large setting here, left by the last pass of the loop above, so
        // this variant is tried with that one only.
        EXPECT_EQ(loadAll(BackgroundTextureManager::i().getTextureLoadBatches(world, false)),
                  std::vector<std::string>{});
    }
    // These files belong to no world, so they are tried once, each in a batch of its own.
    for (const auto& file : TextureList::looseFiles()) {
        auto loose = platform::create<AssetBatch>();
        loose->add(file);
        EXPECT_EQ(loadAll({loose}), std::vector<std::string>{});
    }
    EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
}
