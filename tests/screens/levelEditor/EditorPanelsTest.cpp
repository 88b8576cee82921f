/*
 * Checks the editor's panels without drawing them: the ability deck, the island skin list and the
 * keyboard commands of the terrain editor. The deck and skin tests work on plain vectors that the
 * code under test changes in place. The keyboard tests send key codes with a camera and read the
 * result from TerrainEditorState, which is shared by the whole process and therefore cleared
 * around each test.
 */
#include "core/Character.h"
#include "platform/base/Singletons.h"
#include "screens/levelEditor/AbilityDeckEditor.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/TerrainEditorKeys.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorState.h"
#include "world/blocks/decals/DecalFactory.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Vec2;

TEST(AbilityDeckEditorTest, EditsTheLevelsDeckWithoutLaunchOrExplosion) {
    std::vector<LevelObjects::Ability> deck{{4, 0}, {5, 0}, {3, 0}, {0, 0}};
    // The constructor itself strips the vector it is given: types 4 and 0 go, leaving 5 and 3 in
    // their old order.
    AbilityDeckEditor editor(deck);
    ASSERT_EQ(deck.size(), 2u);
    EXPECT_EQ(deck[0].type, 5);

    // The same type may be added twice, so the deck becomes 5, 3, 8, 8.
    editor.addAbility(8);
    editor.addAbility(8);
    EXPECT_EQ(deck.size(), 4u);

    // A click removes; a drag of ten pixels or more keeps.
    editor.pressPicture(1, {100, 60});
    // The pointer moved by (3, 4), a distance of 5, which is still a click. Entry 1, the 3, goes
    // and the first 8 takes its place. The release at (110, 60) below is exactly 10 away and
    // already counts as a drag.
    editor.release({103, 64});
    ASSERT_EQ(deck.size(), 3u);
    EXPECT_EQ(deck[1].type, 8);
    editor.pressPicture(1, {100, 60});
    editor.release({110, 60});
    EXPECT_EQ(deck.size(), 3u);
}

TEST(AbilityDeckEditorTest, DraggingADirectionalRocketTurnsItToThePointer) {
    std::vector<LevelObjects::Ability> deck{{5, 0}, {3, 0}};
    AbilityDeckEditor editor(deck);
    const Vec2 size{40, 40};
    const Vec2 centre = AbilityDeckEditor::pictureCentre(0, size);
    editor.pressPicture(0, {0, 0});
    // The angle is measured from the picture's centre, not from the press point: straight down is
    // pi / 2 and straight right is 0.
    editor.movePointer(centre + Vec2{0, 50}, size);
    EXPECT_NEAR(deck[0].angle, std::numbers::pi / 2, 1e-12);
    editor.movePointer(centre + Vec2{50, 0}, size);
    EXPECT_NEAR(deck[0].angle, 0, 1e-12);
    editor.release({100, 100});

    // Type 3 has no direction, so the same drag leaves its angle at 0.
    editor.pressPicture(1, {0, 0});
    editor.movePointer(AbilityDeckEditor::pictureCentre(1, size) + Vec2{0, 50}, size);
    EXPECT_EQ(deck[1].angle, 0);
}

TEST(IslandSkinsTest, PadsToThirtyAndFillsDown) {
    std::vector<int> skins{2, 1, 1};
    // Padding appends zeros up to 30 and never shortens: the list of 40 below keeps its length.
    IslandSkins::pad(skins);
    ASSERT_EQ(skins.size(), 30u);
    EXPECT_EQ(skins[29], 0);
    // The first entry is copied over the rest, so the 1s are lost as well as the zeros.
    IslandSkins::fillDown(skins);
    EXPECT_EQ(skins, std::vector<int>(30, 2));
    std::vector<int> longer(40, 1);
    IslandSkins::pad(longer);
    EXPECT_EQ(longer.size(), 40u);
}

class TerrainEditorKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        TerrainEditorState::i().clear();
        for (const char* kind : {"CoinSmall", "CoinLarge"})
            DecalFactory::addDecal(kind, 30, false, false, false, false);
        // Opened without a level, the model still puts one object into the state, the cannon at
        // (200, 200) that cannon() returns.
        model = platform::create<TerrainEditorModel>(TerrainEditorState::i(), nullptr);
        keys.emplace(model, TerrainEditorState::i(), std::vector<std::string>{"CoinSmall", "CoinLarge"},
                     [this] { return dialogShown; });
    }
    void TearDown() override {
        // The model works on the shared state, so it is unloaded before that state is cleared.
        model->unload();
        TerrainEditorState::i().clear();
        DecalFactory::reset();
        platform::Singletons::destroyAll();
    }
    std::shared_ptr<EditorObject> cannon() const { return TerrainEditorState::i().editorObjects().front(); }

    std::shared_ptr<TerrainEditorModel> model;
    std::optional<TerrainEditorKeys> keys;
    bool dialogShown = false;
    TerrainEditorKeys::Camera camera{{-100, 40}, 0.5};
};

TEST_F(TerrainEditorKeysTest, AddsUnderTheSameScreenPointWhateverThePanAndZoom) {
    keys->keyDown(65, false, camera);
    keys->keyDown(65, false, camera);
    const auto objects = TerrainEditorState::i().editorObjects();
    ASSERT_EQ(objects.size(), 3u);
    // Undoing the camera's pan and zoom from screen point (200, 200) gives (200 + 100) / 0.5 = 600
    // and (200 - 40) / 0.5 = 320.
    EXPECT_EQ(objects[1]->pos(), (Vec2{600, 320}));
    EXPECT_EQ(objects[2]->pos(), objects[1]->pos());
    EXPECT_EQ(model->selectedPiece(), objects[2]);

    // Digit keys pick from the decal list given to the constructor: 50 is the key 2 and adds the
    // second name. 57 is the key 9, which has no entry, so the count stays at four: the cannon,
    // two pieces and one decal.
    keys->keyDown(50, false, camera);
    EXPECT_EQ(model->selectedPiece()->decalName, "CoinLarge");
    keys->keyDown(57, false, camera);
    EXPECT_EQ(TerrainEditorState::i().editorObjects().size(), 4u);
}

TEST_F(TerrainEditorKeysTest, ShiftBSwitchesBlockersOnlyModeAndSaysSo) {
    EXPECT_EQ(keys->keyDown(66, true, camera), "Setting Only Edit Blockers: true");
    EXPECT_EQ(keys->keyDown(66, true, camera), "Setting Only Edit Blockers: false");
    EXPECT_FALSE(TerrainEditorState::i().onlySelectBlockersMode);
}

TEST_F(TerrainEditorKeysTest, ArrowsMoveTheLevelButNotUnderADialogOrWhileTesting) {
    // One press of the right arrow moves the cannon by 20, from x 200 to 220.
    keys->keyDown(39, false, camera);
    EXPECT_EQ(cannon()->pos(), (Vec2{220, 200}));

    dialogShown = true;
    keys->keyDown(39, false, camera);
    // The add key must be ignored under the dialog too; the count of one at the end of the test
    // covers this press.
    keys->keyDown(65, false, camera);
    EXPECT_EQ(cannon()->pos(), (Vec2{220, 200}));
    dialogShown = false;

    model->active = false;
    keys->keyDown(40, false, camera);
    EXPECT_EQ(cannon()->pos(), (Vec2{220, 200}));
    EXPECT_EQ(TerrainEditorState::i().editorObjects().size(), 1u);
}

} // namespace
