/*
 * Checks that an edited level survives the trip to XML and back, and that whatever would not
 * survive is named to the user. sampleLevel() supplies the input, generateLevelXml() writes it,
 * and testXML() fills a Level from it. One test carries on through TerrainEditorModel and writes
 * the level again, to show that opening and saving changes nothing. That test uses the shared
 * TerrainEditorState and clears it before and after.
 */
#include "screens/levelEditor/LevelEditorModel.h"

#include "core/Character.h"
#include "platform/base/Singletons.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorState.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Vec2;

std::shared_ptr<EditorObject> object(EditorKind kind, Vec2 pos, double w = 60, double h = 60, double rotation = 0,
                                     bool round = false) {
    return platform::create<EditorObject>(kind, pos, w, h, rotation, round);
}

// Each call builds new objects with equal values, so a test may change its copy, and two calls can
// be compared as text. Some tests depend on the order: index 0 is the rotated box and index 4 is
// the decal.
EditedLevel sampleLevel() {
    EditedLevel level;
    // Quotes, an ampersand and angle brackets all need escaping in an XML attribute.
    level.levelName = "Wet \"feet\" & <tears>";
    level.levelFileName = "wetFeet";
    level.levelStyleId = 2;
    // Angles are in radians here and in degrees in the document.
    level.abilities = {{1, std::numbers::pi / 2}, {3, 0}, {6, 0}};
    level.islandSkins = {0, 0};
    // The long fractions would expose a writer that rounds coordinates.
    level.objects.push_back(object(EditorKind::StaticBox, {570.8544240014501, -46.39177585714762}, 120, 40, 0.25));
    level.objects.push_back(object(EditorKind::StaticBox, {900, 300}, 60, 60));
    auto fireballTarget = object(EditorKind::Target, {1500, 200});
    fireballTarget->character = &Character::FIREBALL;
    auto dartTarget = object(EditorKind::Target, {1600, 200});
    dartTarget->character = &Character::DART;
    level.objects.push_back(fireballTarget);
    level.objects.push_back(dartTarget);
    auto decal = object(EditorKind::Decal, {50, 60}, 30, 30);
    decal->decalName = "Rock";
    level.objects.push_back(decal);
    level.objects.push_back(object(EditorKind::Cannon, {200, 200}, 60, 60));
    return level;
}

class LevelEditorModelTest : public ::testing::Test {
protected:
    void TearDown() override { platform::Singletons::destroyAll(); }
};

TEST_F(LevelEditorModelTest, WritesDeckThenObjectsInRegistryOrderThenIslandSkins) {
    const platform::Xml xml = LevelEditorModel::generateLevelXml(sampleLevel());
    std::vector<std::string> names;
    for (pugi::xml_node child : xml.root().children())
        names.emplace_back(child.name());
    // sampleLevel() adds its objects in this same order. The deck comes before them and the skins
    // after, one element per entry.
    EXPECT_EQ(names, (std::vector<std::string>{"Ability", "Ability", "Ability", "StaticBox", "StaticBox", "Target",
                                               "Target", "Decal", "Cannon", "IslandSkins", "IslandSkins"}));
    const pugi::xml_node root = xml.root();
    EXPECT_STREQ(root.attribute("fileName").as_string(), "wetFeet");
    // pi / 2 is written as 90, with no trailing decimals.
    EXPECT_STREQ(root.child("Ability").attribute("angle").as_string(), "90");
    EXPECT_STREQ(root.child("StaticBox").attribute("x").as_string(), "570.8544240014501");
    // An absent pugixml attribute converts to false. The decal has no character, so the attribute
    // is left out rather than written empty.
    EXPECT_FALSE(root.child("Decal").attribute("forCharacter"));
    EXPECT_STREQ(root.child("Target").next_sibling("Target").attribute("forCharacter").as_string(), "1");
    // The same level always gives the same text.
    EXPECT_EQ(xml.toText(), LevelEditorModel::generateLevelXml(sampleLevel()).toText());
}

TEST_F(LevelEditorModelTest, ReadingBackGivesTheSameLevelWithObjectsOfItsOwn) {
    const EditedLevel edited = sampleLevel();
    auto level = platform::create<Level>(-1, Character::FIREBALL);
    LevelEditorModel::testXML(edited, *level);

    EXPECT_EQ(level->levelName, edited.levelName);
    EXPECT_EQ(level->levelFileName, "wetFeet");
    EXPECT_EQ(level->levelStyleId, 2);
    ASSERT_EQ(level->abilities.size(), 3u);
    // The angle went to degrees and back, which can cost the last bits, hence the tolerance. The
    // position below is compared exactly.
    EXPECT_NEAR(level->abilities[0].angle, std::numbers::pi / 2, 1e-12);
    // Reading sorts the objects by kind into separate lists, so each index counts within its own
    // kind: targets[1] is the fourth object of the sample.
    ASSERT_EQ(level->levelPieces.size(), 2u);
    EXPECT_EQ(level->levelPieces[0].placement.pos, edited.objects[0]->pos());
    EXPECT_NEAR(level->levelPieces[0].placement.rotation, 0.25, 1e-12);
    ASSERT_EQ(level->targets.size(), 2u);
    EXPECT_EQ(level->targets[1].character, &Character::DART);
    ASSERT_EQ(level->decals.size(), 1u);
    EXPECT_EQ(level->decals[0].name, "Rock");
    EXPECT_EQ(level->islandSkins, (std::vector<int>{0, 0}));

    // Moving a piece of the level that was read must not move the edited one. A shared object
    // would let a test run of the level alter what is open in the editor.
    level->levelPieces[0].placement.pos = {0, 0};
    EXPECT_NE(edited.objects[0]->pos(), (Vec2{0, 0}));
}

TEST_F(LevelEditorModelTest, NamesWhatTheDocumentWillNotGiveBack) {
    EditedLevel level = sampleLevel();
    EXPECT_TRUE(LevelEditorModel::lostOnReading(level).empty());

    // Four things are lost in all: the movable piece, the fruit, the roundness of the static box
    // and the decal's zIndex, set through objects[4].
    level.objects.push_back(object(EditorKind::DynamicPiece, {0, 0}, 60, 60, 0, true));
    level.objects.push_back(object(EditorKind::Apple, {0, 0}, 20, 20));
    level.objects.push_back(object(EditorKind::StaticBox, {0, 0}, 60, 60, 0, true));
    level.objects[4]->zIndex = 2;
    const auto lost = LevelEditorModel::lostOnReading(level);
    ASSERT_EQ(lost.size(), 4u);
    EXPECT_EQ(lost[0], "movable rocks");
    EXPECT_EQ(lost[1], "fruit");
}

TEST_F(LevelEditorModelTest, ALevelOpenedSavedAndReopenedKeepsItsObjectsAndDeck) {
    auto saved = platform::create<Level>(-1, Character::FIREBALL);
    LevelEditorModel::testXML(sampleLevel(), *saved);
    const platform::Xml first = LevelEditorModel::generateLevelXml(sampleLevel());

    // Objects left in the shared state by an earlier test would otherwise be written out with this
    // level.
    TerrainEditorState::i().clear();
    auto model = platform::create<TerrainEditorModel>(TerrainEditorState::i(), saved);
    // Filled by position, so the values must follow the field order of EditedLevel: name, file
    // name, style, deck, skins, objects.
    EditedLevel reopened{saved->levelName, saved->levelFileName, saved->levelStyleId,
                         saved->abilities, saved->islandSkins,   model->getLevelBlocks()};
    // `first` comes from a separate sampleLevel() call, so equality here rests on the values and
    // not on shared objects.
    EXPECT_FALSE(XmlParser::xmlHasChanged(first, LevelEditorModel::generateLevelXml(reopened)));
    model->unload();
    TerrainEditorState::i().clear();
}

TEST_F(LevelEditorModelTest, SaveNoticeListsWhatWillBeMissing) {
    EditedLevel level = sampleLevel();
    // An empty text means there is nothing to tell. Otherwise the names are joined with "or", and
    // a cherry is reported as "fruit" just as the apple is above.
    EXPECT_EQ(LevelEditorModel::lostOnReadingNotice(level), "");
    level.objects.push_back(object(EditorKind::DynamicPiece, {0, 0}));
    level.objects.push_back(object(EditorKind::Cherry, {0, 0}, 20, 20));
    EXPECT_EQ(LevelEditorModel::lostOnReadingNotice(level),
              "Saved, but the level file does not keep movable rocks or fruit: they will be missing when the level "
              "is opened again.");
}

TEST_F(LevelEditorModelTest, TheBaseModelRefusesToSave) {
    // Writing to disk is the work of DesktopLevelEditorModel. The base throws, so a save attempted
    // without it cannot pass for a success.
    LevelEditorModel model;
    EXPECT_THROW(model.saveLevel(sampleLevel()), std::runtime_error);
}

} // namespace
