/*
 * Runs level loaders from document to delivered level and checks what the callback, the notices,
 * the log and the music state hold afterwards. The fixture puts lambdas over its own members into
 * the static services, so notices are collected and the music state is a plain string. Services
 * and current level outlive a test, so teardown clears both. A refused level still calls back
 * once, with null, and leaves the music as it was.
 */
#include "world/levels/LevelLoader.h"

#include "LogCapture.h"
#include "core/Character.h"
#include "world/levels/LevelList.h"

#include <gtest/gtest.h>

namespace {

/// A loader fed one document instead of the registry's.
class FixtureLoader : public LevelLoader {
public:
    FixtureLoader(int levelId, const Character& character, std::string text)
        : LevelLoader(levelId, character), _text(std::move(text)) {}

protected:
    // The text is parsed here and not in the constructor, so a parse error would arise while
    // loading.
    std::shared_ptr<const platform::Xml> fetchXml() override {
        return std::make_shared<const platform::Xml>(platform::Xml::parse(_text, "fixture"));
    }

private:
    std::string _text;
};

class LevelLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        // These lambdas hold the fixture's address and must not outlive it; teardown drops them.
        LevelLoader::services().showNotice = [this](const std::string& message) { notices.push_back(message); };
        LevelLoader::services().musicState = [this] { return music; };
        LevelLoader::services().setMusicState = [this](const std::string& state) { music = state; };
    }
    void TearDown() override {
        LevelLoader::services() = {};
        Level::setI(nullptr);
    }

    /// Loads and returns what the callback got, checking that it was called exactly once.
    std::shared_ptr<Level> load(const std::shared_ptr<LevelLoader>& loader, bool changeMusic = false) {
        // The callback writes to these locals by reference, so the helper suits only loaders that
        // call back before load returns. A null delivery counts as a call too.
        int calls = 0;
        std::shared_ptr<Level> delivered;
        loader->load(
            [&](std::shared_ptr<Level> level) {
                ++calls;
                delivered = std::move(level);
            },
            changeMusic);
        EXPECT_EQ(calls, 1);
        return delivered;
    }

    testing_support::LogCapture log;
    std::vector<std::string> notices;
    std::string music = "menus";
};

} // namespace

TEST_F(LevelLoaderTest, DeliversAnOfficialLevelAsTheCurrentOne) {
    const auto loader = platform::create<LevelLoader>(6, Character::FIREBALL);
    const auto level = load(loader, true);
    // The loader is itself the level, so the delivered pointer is the loader.
    ASSERT_EQ(level, loader);
    EXPECT_EQ(level->levelFileName, "Intro");
    EXPECT_EQ(level->levelStyleId, 1);
    EXPECT_EQ(Level::i(), loader);
    EXPECT_FALSE(loader->errorMessage);
    EXPECT_EQ(music, "game");
    EXPECT_EQ(log.errorCount(), 0) << log.errors();
    EXPECT_TRUE(notices.empty());
}

TEST_F(LevelLoaderTest, AnIdOutsideTheRegistryDeliversNothing) {
    const auto loader = platform::create<LevelLoader>(0, Character::FIREBALL);
    EXPECT_EQ(load(loader, true), nullptr);
    EXPECT_EQ(loader->errorMessage, LevelLoader::NOT_IN_REGISTRY);
    EXPECT_FALSE(Level::isSet());
    EXPECT_EQ(music, "menus");
}

TEST_F(LevelLoaderTest, ACorruptLevelIsToldAndNeverPlayed) {
    // All three are well-formed XML, so it is the level checks that refuse them: no cannon, a
    // position that is not a number, a width out of range.
    const char* broken[] = {
        "<level name=\"No cannon\"><Target x=\"10\" y=\"10\"/></level>",
        "<level name=\"Bad box\"><StaticBox x=\"NaN\"/><Cannon x=\"0\" y=\"0\"/><Target x=\"1\" y=\"1\"/></level>",
        "<level name=\"Huge box\"><StaticBox width=\"1e9\"/><Cannon x=\"0\" y=\"0\"/></level>",
    };
    for (const char* text : broken) {
        // One fixture serves the whole loop; without this reset the second document would find two
        // notices.
        notices.clear();
        music = "menus";
        const auto loader = platform::create<FixtureLoader>(20, Character::FIREBALL, text);
        EXPECT_EQ(load(loader, true), nullptr) << text;
        EXPECT_EQ(notices, std::vector<std::string>{LevelLoader::CORRUPT}) << text;
        EXPECT_EQ(loader->errorMessage, LevelLoader::CORRUPT) << text;
        EXPECT_FALSE(Level::isSet()) << text;
        EXPECT_EQ(music, "menus") << text;
        EXPECT_NE(log.takeErrors().find("Failed to load level: 20, "), std::string::npos) << text;
    }
}

TEST_F(LevelLoaderTest, LoadsWithoutACallback) {
    const auto loader = platform::create<LevelLoader>(14, Character::DART);
    // With no one to call, loading must still fill the level and make it current.
    loader->load(nullptr);
    EXPECT_EQ(loader->levelFileName, "w101_firstLevel");
    EXPECT_FALSE(loader->targets.empty());
    EXPECT_EQ(Level::i(), loader);
}
