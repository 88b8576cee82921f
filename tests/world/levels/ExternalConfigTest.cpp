/*
 * Loads the configuration from text and from disk and checks how values, decals and worlds are
 * read, including what happens to bad ones. The configuration is one shared object, so the fixture
 * resets it after each test, and a log capture held by the fixture lets the tests count and search
 * the errors raised.
 */
#include "world/levels/ExternalConfig.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The odd entries matter to the tests below: a fractional offset, a flag of "yes", a second cloud
// entry, a roundness that is not a number and a third world numbered 7. Keep them when adding to
// this text.
constexpr const char* config = R"(<config><textures>
  <grass width="105" height="55" offset="19.7" sway=".3"/>
  a stray line of text
  <decals><decal name="CoinLarge" width="60" behindGround="true"/><decal name="Eye1" width="50" dances="yes"/></decals>
  <worldConfig>
    <world id="1" island="default" roundness="0.9" noParallax="World1">
      <clouds texture="Foreground1.png" numClouds="10.6" velXMin="-0.6"/>
      <clouds texture="Second.png"/>
    </world>
    <world id="2" island="World2" roundness="NaN"/>
    <world id="7" island="World3" roundness="0.8"/>
  </worldConfig>
</textures></config>)";

class ExternalConfigTest : public testing::Test {
protected:
    void TearDown() override { ExternalConfig::i().reset(); }
    testing_support::LogCapture log;
};

} // namespace

TEST_F(ExternalConfigTest, ReadsValuesDecalKindsAndWorlds) {
    ExternalConfig& loaded = ExternalConfig::i();
    // The configuration outlives the test, and its listeners with it.
    const auto completes = std::make_shared<int>(0);
    loaded.addEventListener("complete", [completes](platform::Event&) { ++*completes; });
    // The event fires during loadText(), so the listener has to be in place before it, and the
    // count can be read straight after.
    loaded.loadText(config, "config");
    EXPECT_EQ(*completes, 1);
    EXPECT_TRUE(loaded.loaded());
    // The grass entry gives no cap offset, so it reads as 0, while the offset 19.7 loses its
    // fraction and becomes 19.
    EXPECT_EQ(loaded.TEXTURE_GRASS_CAP_OFFSET, 0);
    EXPECT_EQ(loaded.TEXTURE_GRASS_OFFSET, 19);
    EXPECT_DOUBLE_EQ(loaded.TEXTURE_GRASS_SWAY, 0.3);

    ASSERT_EQ(loaded.decalKinds().size(), 2u);
    EXPECT_TRUE(loaded.decalKind("CoinLarge")->behindGround);
    // "yes" does not count as true.
    EXPECT_FALSE(loaded.decalKind("Eye1")->dances);
    // Names are matched by exact case, and an unknown one gives null.
    EXPECT_EQ(loaded.decalKind("coinlarge"), nullptr);

    const WorldOptions& first = loaded.worldOptionsFor(1);
    EXPECT_EQ(first.islandType, "default");
    ASSERT_TRUE(first.cloud);
    // The first cloud entry wins over the second, and its file name gains the folder.
    EXPECT_EQ(first.cloud->texture, "textures/noAtlas/Foreground1.png");
    EXPECT_FALSE(loaded.worldOptionsFor(2).cloud);
}

TEST_F(ExternalConfigTest, BadStyleIdsFallBackToWorldOne) {
    ExternalConfig& loaded = ExternalConfig::i();
    loaded.loadText(config, "config");
    const int logged = log.errorCount(); // the NaN roundness and the misnumbered world
    // The stray text, the "yes" and the second cloud entry raise no error of their own, or the
    // count would be higher.
    EXPECT_EQ(logged, 2) << log.errors();

    // A roundness that is not a number never reaches the terrain.
    EXPECT_EQ(loaded.worldOptionsFor(2).roundness, 1);
    // The third world calls itself 7: it takes world 1's options rather than lending its own to world 3.
    EXPECT_EQ(loaded.worldOptionsFor(3).islandType, "default");

    // Covers ids below the first world, just past the third and at the top of the int range.
    for (int styleId : {0, -1, 4, 5, 2147483647}) {
        // Comparing addresses shows that the fallback is world 1's own entry, not one that merely
        // looks like it.
        EXPECT_EQ(&loaded.worldOptionsFor(styleId), &loaded.worldOptionsFor(1)) << styleId;
        EXPECT_NE(log.takeErrors().find("No world options for style id: " + std::to_string(styleId)), std::string::npos)
            << styleId;
    }
}

TEST_F(ExternalConfigTest, TheShippedFileNamesEveryDecalTheLevelsUse) {
    ExternalConfig::i().load(std::filesystem::path(MARROWICK_SOURCE_DIR) / "content/textures/Config.xml");
    // Fewer worlds would let the loop below pass on world 1's roundness, handed out as the
    // fallback.
    ASSERT_EQ(ExternalConfig::i().worldOptions().size(), 4u);
    for (int styleId = 1; styleId <= 4; ++styleId) {
        const double roundness = ExternalConfig::i().worldOptionsFor(styleId).roundness;
        // The terrain tests use roundness values from this same range, 0.8 to 1.
        EXPECT_GE(roundness, 0.8) << styleId;
        EXPECT_LE(roundness, 1) << styleId;
    }
    for (const char* name : {"CoinLarge", "CoinLargeDart", "Rock", "W4FG_01", "W4BG_01", "W1_Fl_01", "W1_Fl_02",
                             "W1_Fl_03", "SyphonFront", "BigJelly", "Mouth1"})
        EXPECT_TRUE(ExternalConfig::i().decalKind(name)) << name;
    EXPECT_EQ(log.errorCount(), 0) << log.errors();
}

TEST_F(ExternalConfigTest, AMissingFileThrowsAndLeavesItUnloaded) {
    EXPECT_THROW(ExternalConfig::i().load(std::filesystem::path("no/such/Config.xml")), platform::XmlError);
    EXPECT_FALSE(ExternalConfig::i().loaded());
}
