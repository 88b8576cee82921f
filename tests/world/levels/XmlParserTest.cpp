/*
 * Feeds level, replay and cherry documents through the parser and checks the objects, defaults,
 * logged errors and exceptions that result. Decal names are looked up in the external
 * configuration, so the fixture loads a small list of kinds before each test and resets it
 * afterwards. Bad input is met in two ways: an unknown ability or decal is logged and skipped,
 * while an unusable number or a missing cannon refuses the whole level. The last test follows the
 * sizes that parsing lets through into body sizes.
 */
#include "world/levels/XmlParser.h"

#include "LogCapture.h"
#include "core/Character.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>

#include <cmath>

using LevelObjects::PieceKind;

namespace {

// Documents give angles in degrees and parsed objects hold radians: 45 in the text becomes about
// 0.785.
constexpr double degrees = 3.14159265358979323846 / 180;

/// One of every element a level document can hold, kinds interleaved, the cannon not first.
constexpr const char* everyKind = R"(<level name="Prima" fileName="oldName" levelStyleId="2">
  <Ability angle="90" type="9"/>
  <StaticBox x="10" y="20" width="100" height="40" rotation="-190"/>
  <TentacleBlocker x="1" y="2" width="30" height="30" rotation="0"/>
  <Ability angle="0" type="2"/>
  <waterLevelPiece x="3" y="4" width="50" height="60" rotation="0"/>
  <Target x="400" y="300" width="35" height="35" rotation="45"/>
  <Target x="500" y="300" width="35" height="35" rotation="0" forCharacter="1"/>
  <MovingBarrier x="5" y="6" width="20" height="10" rotation="0" targetX="105" targetY="6"/>
  <StaticBox x="-2.7352770260586246e-13" y="0" width="60" height="60" rotation="0"/>
  <Cannon x="200" y="250" width="60" height="60" rotation="45"/>
  <TriggeredDoor x="7" y="8" width="20" height="80" rotation="90" targetX="7" targetY="300"/>
  <Decal name="CoinLarge" x="300" y="100" width="-1" height="-1" rotation="0"/>
  <Decal name="CoinLarge" x="350" y="100" width="60" height="60" rotation="0" forCharacter="0"/>
  <Decal name="Rock" x="360" y="120" width="0" height="0" rotation="0"/>
  <Decal name="NoSuchDecal" x="0" y="0" width="10" height="10" rotation="0"/>
  <Cannon x="900" y="900" width="60" height="60" rotation="0"/>
  <dynamicLevelPiece x="1" y="1" width="10" height="10" rotation="0"/>
  <apple x="1" y="1" width="50" height="50" rotation="0"><pos><x>1</x><y>1</y></pos></apple>
  <cherry><id>3</id><pos><x>1</x><y>1</y></pos></cherry>
  <options><editBones>false</editBones></options>
  <IslandSkins><Style id="3"/></IslandSkins>
  <IslandSkins><Style id="8"/></IslandSkins>
</level>)";

// The two decal names the fixture makes known; NoSuchDecal in the document above is not among
// them.
constexpr const char* decalKinds = R"(<config><textures><decals>
  <decal name="CoinLarge" width="60" behindGround="true"/><decal name="Rock" width="50"/>
</decals></textures></config>)";

class XmlParserTest : public testing::Test {
protected:
    void SetUp() override { ExternalConfig::i().loadText(decalKinds, "decal kinds"); }
    void TearDown() override {
        ExternalConfig::i().reset();
        Level::setI(nullptr);
    }

    // The level must exist first, since the parser fills it in place. The file name serves a
    // document without one of its own; left empty, it lets the document's fileName stand.
    std::shared_ptr<Level> read(const std::string& text, const std::string& filename = {}) {
        auto level = platform::create<Level>(-1, Character::FIREBALL);
        XmlParser::parseLevelXml(platform::Xml::parse(text, "fixture"), *level, filename);
        return level;
    }

    testing_support::LogCapture log;
};

// Adds a valid cannon, so that a refusal is due to the children and not to a missing cannon.
std::string withCannon(const std::string& children) {
    return "<level name=\"n\">" + children + "<Cannon x=\"0\" y=\"0\" rotation=\"0\"/></level>";
}

} // namespace

TEST_F(XmlParserTest, ReadsEveryKindOfElement) {
    const auto level = read(everyKind);
    EXPECT_EQ(level->levelName, "Prima");
    EXPECT_EQ(level->levelFileName, "oldName");
    EXPECT_EQ(level->levelStyleId, 2);

    // The first cannon decides.
    EXPECT_EQ(level->cannon.pos, (platform::Vec2{200, 250}));
    EXPECT_DOUBLE_EQ(level->cannon.rotation, 45 * degrees);

    // Static boxes first, then water, barriers, doors and blockers, each kind in document order.
    const PieceKind order[] = {PieceKind::StaticBox,     PieceKind::StaticBox,     PieceKind::Water,
                               PieceKind::MovingBarrier, PieceKind::TriggeredDoor, PieceKind::TentacleBlocker};
    // Six elements become pieces; dynamicLevelPiece, apple and cherry add none. This asserts
    // rather than expects because the loop and the checks below index into the list.
    ASSERT_EQ(level->levelPieces.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(level->levelPieces[i].kind, order[i]) << i;
        EXPECT_EQ(level->levelPieces[i].id, 1);
    }
    const auto& first = level->levelPieces[0].placement;
    EXPECT_EQ(first.pos, (platform::Vec2{10, 20}));
    EXPECT_EQ(first.width, 100);
    EXPECT_EQ(first.height, 40);
    // The angle is not wrapped: -190 degrees stays as it is and does not become 170.
    EXPECT_DOUBLE_EQ(first.rotation, -190 * degrees);
    // Compared exactly: a position this close to zero is kept, not rounded away.
    EXPECT_EQ(level->levelPieces[1].placement.pos.x, -2.7352770260586246e-13);
    // Indexes follow the sorted order above, so 3 is the barrier and 4 the door. Only such moving
    // pieces are checked to have a target; the static box has none.
    EXPECT_EQ(level->levelPieces[3].target, (platform::Vec2{105, 6}));
    EXPECT_EQ(level->levelPieces[4].target, (platform::Vec2{7, 300}));
    EXPECT_FALSE(level->levelPieces[0].target);

    // A target for no one in particular is one for each character.
    ASSERT_EQ(level->targets.size(), 3u);
    EXPECT_EQ(level->targets[0].character, &Character::FIREBALL);
    EXPECT_EQ(level->targets[1].character, &Character::DART);
    EXPECT_EQ(level->targets[2].character, &Character::DART);
    // The doubled target keeps the rotation of its element.
    EXPECT_DOUBLE_EQ(level->targets[0].rotation, 45 * degrees);

    // Type 2 names no ability: logged and left out.
    ASSERT_EQ(level->abilities.size(), 1u);
    EXPECT_EQ(level->abilities[0].type, 9);
    EXPECT_DOUBLE_EQ(level->abilities[0].angle, 90 * degrees);

    // A star for no one is a star for each; the unknown decal is logged and left out.
    ASSERT_EQ(level->decals.size(), 4u);
    EXPECT_EQ(level->decals[0].forCharacter, &Character::FIREBALL);
    EXPECT_EQ(level->decals[1].forCharacter, &Character::DART);
    // The -1 is kept as read; the width of the kind replaces it only when a body size is worked
    // out.
    EXPECT_EQ(level->decals[0].placement.width, -1);
    EXPECT_EQ(level->decals[2].forCharacter, &Character::FIREBALL);
    EXPECT_EQ(level->decals[3].name, "Rock");
    // Unlike a star, a plain decal is not doubled; null means that it belongs to no single
    // character.
    EXPECT_EQ(level->decals[3].forCharacter, nullptr);

    // The ids of both IslandSkins elements are joined in document order.
    EXPECT_EQ(level->islandSkins, (std::vector<int>{3, 8}));
    // Options in a document are not read: play always gets the defaults.
    EXPECT_TRUE(level->levelOptions.editBones);

    const std::string errors = log.takeErrors();
    EXPECT_NE(errors.find("unrecognised ability id: 2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Unrecognised Decal Name: NoSuchDecal"), std::string::npos) << errors;
}

TEST_F(XmlParserTest, FillsDefaultsForABareLevel) {
    // Nothing but a cannon is required. The name comes from the argument, the style falls back to
    // 1, and the skins become a list holding 0 instead of an empty one.
    const auto level = read("<level><Cannon x=\"1\" y=\"2\"/></level>", "given");
    EXPECT_EQ(level->levelFileName, "given");
    EXPECT_EQ(level->levelStyleId, 1);
    EXPECT_TRUE(level->levelPieces.empty());
    EXPECT_TRUE(level->targets.empty());
    EXPECT_TRUE(level->decals.empty());
    EXPECT_TRUE(level->abilities.empty());
    EXPECT_EQ(level->islandSkins, std::vector<int>{0});
}

TEST_F(XmlParserTest, UnplayableNumbersMakeALevelCorrupt) {
    // The numbers fail in different ways: not finite, beyond the range of a double (1e400),
    // negative, too large, not a number at all, or too large for an integer id (1e30). A blocker's
    // width of -1 is refused, although a decal may have it.
    const char* corrupt[] = {
        "<StaticBox x=\"NaN\" y=\"0\" width=\"60\" height=\"60\"/>",
        "<StaticBox x=\"0\" y=\"inf\" width=\"60\" height=\"60\"/>",
        "<StaticBox x=\"0\" y=\"0\" width=\"1e400\" height=\"60\"/>",
        "<StaticBox x=\"0\" y=\"0\" width=\"-5\" height=\"60\"/>",
        "<StaticBox x=\"0\" y=\"0\" width=\"60\" height=\"60000\"/>",
        "<StaticBox x=\"1e12\" y=\"0\" width=\"60\" height=\"60\"/>",
        "<StaticBox x=\"0\" y=\"0\" width=\"60\" height=\"60\" rotation=\"1e300\"/>",
        "<StaticBox x=\"twelve\" y=\"0\" width=\"60\" height=\"60\"/>",
        "<TentacleBlocker x=\"0\" y=\"0\" width=\"-1\" height=\"60\"/>",
        "<MovingBarrier x=\"0\" y=\"0\" width=\"60\" height=\"60\" targetX=\"nan\" targetY=\"0\"/>",
        "<Target x=\"-Infinity\" y=\"0\"/>",
        "<Decal name=\"Rock\" x=\"0\" y=\"0\" width=\"-2\" height=\"50\"/>",
        "<Ability type=\"9\" angle=\"NaN\"/>",
        "<IslandSkins><Style id=\"1e30\"/></IslandSkins>",
    };
    for (const char* element : corrupt)
        EXPECT_THROW(read(withCannon(element)), CorruptLevel) << element;
    // These two go without the helper, because the cannon itself is what is wrong: one has no
    // usable position, the other is absent.
    EXPECT_THROW(read("<level><Cannon x=\"NaN\" y=\"0\"/></level>"), CorruptLevel);
    EXPECT_THROW(read("<level name=\"no cannon\"><StaticBox x=\"0\" y=\"0\"/></level>"), CorruptLevel);

    // Sizes of 0 and a decal's "own size" stay playable.
    EXPECT_NO_THROW(read(withCannon("<StaticBox x=\"0\" y=\"0\" width=\"0\" height=\"0\"/>")));
    // For a decal -1 is the one negative size allowed; the -2 in the list above is refused.
    EXPECT_NO_THROW(read(withCannon("<Decal name=\"Rock\" x=\"0\" y=\"0\" width=\"-1\" height=\"0\"/>")));
}

TEST_F(XmlParserTest, ChangeTestIgnoresNamesAndRoundsOnlyPositionElements) {
    // The first text is the old document and the second the new one.
    auto changed = [](const char* a, const char* b) {
        return XmlParser::xmlHasChanged(platform::Xml::parse(a, "old"), platform::Xml::parse(b, "new"));
    };
    // Name, file name and style differ or stand on one side only, and none of them counts as a
    // change.
    EXPECT_FALSE(changed("<level name=\"a\" levelStyleId=\"1\"><Cannon x=\"1\"/></level>",
                         "<level name=\"b\" fileName=\"f\"><Cannon x=\"1\"/></level>"));
    // 10.2 and 9.6 both round to 10, and 3 and 3.4 both round to 3, so these positions are equal.
    EXPECT_FALSE(changed("<level><apple><pos><x>10.2</x><y>3</y></pos></apple></level>",
                         "<level><apple><pos><x>9.6</x><y>3.4</y></pos></apple></level>"));
    // Attributes are compared unrounded, so a difference of 0.001 is a change.
    EXPECT_TRUE(changed("<level><Cannon x=\"1\"/></level>", "<level><Cannon x=\"1.001\"/></level>"));
    // The order of elements matters: the same two swapped count as a change.
    EXPECT_TRUE(changed("<level><Cannon x=\"1\"/><Target x=\"2\"/></level>",
                        "<level><Target x=\"2\"/><Cannon x=\"1\"/></level>"));
}

TEST_F(XmlParserTest, ReplayIsEmptyUnderFiveSeconds) {
    auto empty = [](int tick) {
        const auto replay = platform::Xml::parse(
            "<replay><stateChange type=\"2\" tick=\"" + std::to_string(tick) + "\"/></replay>", "replay");
        return XmlParser::isEmptyReplay(&replay);
    };
    // The limit lies exactly between these two: a last change at tick 149 is still empty, one at
    // 150 is not. A missing replay counts as empty.
    EXPECT_TRUE(empty(149));
    EXPECT_FALSE(empty(150));
    EXPECT_TRUE(XmlParser::isEmptyReplay(nullptr));
}

TEST(XmlParser, ReadsCherriesFromTheTextsOfTheirChildren) {
    const auto xml = platform::Xml::parse(R"(<cherries>
      <cherry><pos><x>12.5</x><y>-40</y></pos><id>3</id></cherry>
      <!-- a note -->
      <cherry><pos><x>7</x></pos></cherry>
    </cherries>)",
                                          "cherries");
    // Children are found by name, so pos may come before id, and the XML comment between the
    // cherries is passed over. The second cherry lacks y and id, and both read as 0.
    const auto cherries = XmlParser::parseCherriesXml(xml.root(), nullptr);
    ASSERT_EQ(cherries.size(), 2u);
    EXPECT_EQ(cherries[0].pos, (platform::Vec2{12.5, -40}));
    EXPECT_EQ(cherries[0].id, 3);
    EXPECT_EQ(cherries[1].pos, (platform::Vec2{7, 0}));
    EXPECT_EQ(cherries[1].id, 0);
    const auto broken =
        platform::Xml::parse("<cherries><cherry><pos><x>nan</x><y>0</y></pos></cherry></cherries>", "cherries");
    // A missing coordinate reads as 0, but one that is present and not finite makes the document
    // corrupt.
    EXPECT_THROW(XmlParser::parseCherriesXml(broken.root(), nullptr), CorruptLevel);
}

TEST(LevelObjects, EveryReadSizeGivesABodyTheEngineAccepts) {
    // A size of -1 takes the width of the kind, for each side on its own: -1 by 20 with kind width
    // 50 gives 50 by 20. Results of 0 are raised to 0.5, also when the kind's own width is 0.
    // Ordinary sizes pass unchanged.
    const struct {
        double width, height, kindWidth;
        platform::Vec2 body;
    } cases[] = {{-1, -1, 60, {60, 60}},
                 {-1, 20, 50, {50, 20}},
                 {0, 0, 50, {0.5, 0.5}},
                 {-1, -1, 0, {0.5, 0.5}},
                 {30, 40, 50, {30, 40}}};
    for (const auto& [width, height, kindWidth, body] : cases)
        EXPECT_EQ(LevelObjects::bodyHalfExtents({{}, width, height, 0}, kindWidth), body) << width << " " << height;
}
