/*
 * Presses toolbar buttons by name and checks what the toolbar then reports: the open panel, the
 * marked wind buttons, the level options and the style. Buttons that add terrain are different,
 * since they go out through the callback given to the constructor. Tests that pass an empty
 * callback press none of those.
 */
#include "screens/levelEditor/TerrainEditorToolbar.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(TerrainEditorToolbarTest, DeveloperModeAddsTwoOptionButtons) {
    EXPECT_EQ(TerrainEditorToolbar::baseButtons(false).size(), 12u);
    EXPECT_EQ(TerrainEditorToolbar::baseButtons(true).size(), 14u);
}

// A second press on the same button closes its panel, another panel's button replaces it, and
// choosing an entry such as "style3" both applies the choice and closes the panel.
TEST(TerrainEditorToolbarTest, PanelsOpenOneAtATimeAndAChoiceClosesThem) {
    TerrainEditorToolbar toolbar(LevelOptions(), 1, {});
    EXPECT_EQ(toolbar.markedForce(), "force0");
    EXPECT_EQ(toolbar.markedDirection(), "directionE");

    toolbar.buttonClicked("fruit");
    EXPECT_EQ(toolbar.currentPanel(), "panelFruit");
    toolbar.buttonClicked("fruit");
    EXPECT_EQ(toolbar.currentPanel(), std::nullopt);
    toolbar.buttonClicked("fruit");
    toolbar.buttonClicked("style");
    EXPECT_EQ(toolbar.currentPanel(), "panelStyle");
    toolbar.buttonClicked("style3");
    EXPECT_EQ(toolbar.currentPanel(), std::nullopt);
    EXPECT_EQ(toolbar.levelStyleId(), 3);
}

TEST(TerrainEditorToolbarTest, WindForceAndDirectionSetTheWind) {
    TerrainEditorToolbar toolbar(LevelOptions(), 1, {});
    toolbar.buttonClicked("windForce");
    toolbar.buttonClicked("force7");
    // Seven steps of 0.2 make 1.4. The direction is still the initial east, so the whole force
    // lies on x.
    EXPECT_NEAR(toolbar.levelOptions().wind().length(), 1.4, 1e-12);
    EXPECT_NEAR(toolbar.levelOptions().wind().x, 1.4, 1e-12);
    EXPECT_EQ(toolbar.markedForce(), "force7");
    EXPECT_EQ(toolbar.currentPanel(), std::nullopt);

    toolbar.buttonClicked("directionN");
    EXPECT_NEAR(toolbar.levelOptions().wind().y, 1.4, 1e-12);
    // Compared exactly: the cosine of pi/2 in floating point is a tiny non-zero number, which
    // would fail here if it reached the wind unrounded.
    EXPECT_EQ(toolbar.levelOptions().wind().x, 0);
    EXPECT_EQ(TerrainEditorToolbar::directionOf(0.75 * std::numbers::pi), "NW");
    // Angles go to the nearest of the eight directions; 0.1 radians is about 6 degrees, far closer
    // to E than to NE at 45.
    EXPECT_EQ(TerrainEditorToolbar::directionOf(0.1), "E");
}

// The marks are worked back from the stored wind vector, where rounding errors could push a force
// or an angle to its neighbour, so the eight directions are tried with ten forces. Force 0 is left
// out because a zero vector has no direction to recover.
TEST(TerrainEditorToolbarTest, ALevelsWindIsMarkedWhateverItsForceAndDirection) {
    for (const char* direction : {"N", "NE", "E", "SE", "S", "SW", "W", "NW"})
        for (int force = 1; force <= 10; ++force) {
            LevelOptions options;
            options.setWindForcePercent(force / 10.0, TerrainEditorToolbar::windAngleOf(direction));
            const TerrainEditorToolbar toolbar(options, 1, {});
            EXPECT_EQ(toolbar.markedForce(), "force" + std::to_string(force)) << direction;
            EXPECT_EQ(toolbar.markedDirection(), std::string("direction") + direction) << force;
        }
}

// Six names are pressed and four requests arrive, in the order pressed; "rare" and the unknown
// name are ignored without an error.
TEST(TerrainEditorToolbarTest, AddButtonsAskForTheirTerrainAndRareAddsNothing) {
    std::vector<TerrainEditorToolbar::Add> asked;
    TerrainEditorToolbar toolbar(LevelOptions(), 1, [&](TerrainEditorToolbar::Add add) { asked.push_back(add); });
    for (const char* name : {"terrainCircle", "rockSquare", "lava", "uncommon", "rare", "nonsense"})
        toolbar.buttonClicked(name);
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].terrain, TerrainKind::Static);
    EXPECT_TRUE(asked[0].round);
    EXPECT_EQ(asked[1].terrain, TerrainKind::Dynamic);
    EXPECT_EQ(asked[2].terrain, TerrainKind::Moving);
    EXPECT_EQ(asked[3].terrain, TerrainKind::Apple);

    toolbar.buttonClicked("allowBones");
    EXPECT_FALSE(toolbar.levelOptions().editBones);
}

// Surrounding spaces are ignored when a name is compared with the placeholder, but a real name is
// stored with its spaces intact.
TEST(TerrainEditorToolbarTest, ThePlaceholderOverlayNameMeansNone) {
    TerrainEditorToolbar toolbar(LevelOptions(), 1, {});
    for (const char* none : {"", "  Overlay Name ", "null"}) {
        toolbar.setOverlayName(none);
        EXPECT_EQ(toolbar.levelOptions().overlayClass, std::string()) << none;
    }
    toolbar.setOverlayName(" Fog ");
    EXPECT_EQ(toolbar.levelOptions().overlayClass, " Fog ");
}

} // namespace
