/*
 * Drives the terrain editor the way a user would, with mouse presses, moves and releases on a
 * TerrainEditorModel, and checks the outcome in the shared TerrainEditorState registry. The model
 * fills that registry from a level, picks objects out of it under the pointer and passes its
 * events on to listeners. Because the registry and the decal kinds outlive a single test, the
 * fixture clears them before and after, and unloads the model before the singletons go. Widths and
 * heights are measured from the centre to the edge, so a box of 60 at x 0 covers -60 to 60, and y
 * grows downwards.
 */
#include "core/Character.h"
#include "core/events/GameEvent.h"
#include "platform/base/Singletons.h"
#include "platform/scene/Image.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/EditorObjectSkin.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorState.h"
#include "skins/SkinPictures.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using platform::Vec2;

// Creates the object without registering it; a test has to pass it to state().add before it can be
// picked.
std::shared_ptr<EditorObject> box(Vec2 pos, double w = 60, double h = 60, double rotation = 0) {
    return platform::create<EditorObject>(EditorKind::StaticBox, pos, w, h, rotation);
}

class TerrainEditorTest : public ::testing::Test {
protected:
    // The registry is cleared here as well as in TearDown, so a test does not depend on what ran
    // before it. "Rock" has to be known before a decal can be added by that name.
    void SetUp() override {
        state().clear();
        DecalFactory::addDecal("Rock", 40, false, false, false, false);
    }
    // The model goes first because it listens to the registry, which must still exist while it
    // detaches. A test that has already unloaded its model gets a second unload here, so unload
    // has to tolerate being repeated.
    void TearDown() override {
        if (model)
            model->unload();
        state().clear();
        DecalFactory::reset();
        platform::Singletons::destroyAll();
    }
    static TerrainEditorState& state() { return TerrainEditorState::i(); }

    // Keeps the model in the fixture so that press, drag and TearDown can reach it. With no level
    // given, the registry still receives a cannon, at (200, 200).
    std::shared_ptr<TerrainEditorModel> makeModel(std::shared_ptr<const Level> level = nullptr) {
        model = platform::create<TerrainEditorModel>(state(), std::move(level));
        return model;
    }
    // Searches the registry by kind, so it needs makeModel to have run first; otherwise the result
    // is null.
    std::shared_ptr<EditorObject> cannon() const {
        for (const auto& object : state().editorObjects())
            if (object->kind() == EditorKind::Cannon)
                return object;
        return nullptr;
    }
    // Down and up at the same point with no move between them, so an object is selected or
    // switched but not shifted.
    void press(Vec2 at, bool ctrl = false) {
        model->mouseDown(at, ctrl);
        model->mouseUp(at);
    }
    // A single move covers the whole distance. The expected results depend on the difference
    // between the two points, not on where the object was grabbed.
    void drag(Vec2 from, Vec2 to) {
        model->mouseDown(from);
        model->mouseMove(to);
        model->mouseUp(to);
    }

    // Stays null in tests that use the registry alone, which is why TearDown checks it.
    std::shared_ptr<TerrainEditorModel> model;
};

// Later additions lie on top. The lower box covers x from -60 to 60 and the upper one from -10 to
// 110, so x 30 is inside both and the order decides, unless a preferred object is passed as the
// third argument.
TEST_F(TerrainEditorTest, PicksTheTopmostObjectUnlessTheSelectedOneIsUnderThePoint) {
    auto lower = box({0, 0});
    auto upper = box({50, 0});
    auto decal = platform::create<EditorObject>(EditorKind::Decal, Vec2{300, 0}, 20, 20);
    state().add(lower);
    state().add(upper);
    state().add(decal);

    EXPECT_EQ(state().objectUnderPoint({30, 0}), upper);
    EXPECT_EQ(state().objectUnderPoint({30, 0}, {}, lower.get()), lower);
    // The edge itself is outside.
    EXPECT_EQ(state().objectUnderPoint({-60, 0}), nullptr);
    EXPECT_EQ(state().objectUnderPoint({-59.9, 0}), lower);
    // A filter leaves out other kinds, but never the preferred object.
    auto decalsOnly = [](const EditorObject& o) { return o.kind() == EditorKind::Decal; };
    EXPECT_EQ(state().objectUnderPoint({30, 0}, decalsOnly), nullptr);
    EXPECT_EQ(state().objectUnderPoint({30, 0}, decalsOnly, lower.get()), lower);
    // Preference does not replace the hit test: the lower box ends at x 60, so at x 300 the decal
    // is found although the box is preferred.
    EXPECT_EQ(state().objectUnderPoint({300, 0}, decalsOnly, lower.get()), decal);
}

// The quarter turn makes the 100 by 10 box tall and narrow. A point 90 below the centre is
// therefore inside, while one 90 to the right is outside; a test against the unrotated box would
// give the opposite answers.
TEST_F(TerrainEditorTest, PicksARotatedObjectInItsOwnFrame) {
    auto thin = box({0, 0}, 100, 10, std::numbers::pi / 2);
    state().add(thin);
    EXPECT_EQ(state().objectUnderPoint({0, 90}), thin);
    EXPECT_EQ(state().objectUnderPoint({90, 0}), nullptr);
}

// The registry order is pieces, targets, decals and then the cannon, and the indices below rely on
// it. One object of each sort makes four, so a second default cannon beside the level's own would
// break the size check.
TEST_F(TerrainEditorTest, FillsTheRegistryFromTheLevelWithExactlyOneCannon) {
    auto level = platform::create<Level>(-1, Character::FIREBALL);
    level->levelPieces.push_back({LevelObjects::PieceKind::MovingBarrier, {{10, 20}, 50, 40, 0}, Vec2{10, -200}, 1});
    level->targets.push_back({{500, 100}, 0, &Character::DART});
    level->decals.push_back({"Rock", {{5, 5}, 30, 30, 0}, nullptr});
    level->cannon = {{77, 88}, 60, 60, 0.5};
    makeModel(level);

    const auto objects = state().editorObjects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]->kind(), EditorKind::MovingBarrier);
    // The target point is an absolute position and not an offset from the barrier at (10, 20), so
    // it comes through unchanged.
    EXPECT_EQ(objects[0]->editableTargetPos(), (Vec2{10, -200}));
    EXPECT_EQ(objects[1]->character, &Character::DART);
    EXPECT_EQ(objects[2]->decalName, "Rock");
    EXPECT_EQ(objects[3]->pos(), (Vec2{77, 88}));
    for (const auto& object : objects)
        EXPECT_TRUE(object->editorMode());
}

// The corners act only on an object that is already selected. This keeps the press that selects
// something from deleting, resizing or turning it by accident.
TEST_F(TerrainEditorTest, FirstPressSelectsAndMovesThenCornersDeleteResizeAndTurn) {
    makeModel();
    auto piece = model->addTerrain(TerrainKind::Static, false, {1000, 1000});
    // A newly added piece is already selected, so it has to be deselected for the next press to
    // count as a first one.
    model->selectPiece(nullptr);

    // A first press in the delete corner only selects and moves.
    drag({945, 1045}, {955, 1045});
    EXPECT_EQ(model->selectedPiece(), piece);
    EXPECT_EQ(piece->pos(), (Vec2{1010, 1000}));

    // Bottom right: resize, never below the minimum size.
    drag({1065, 1055}, {1085, 1075});
    EXPECT_DOUBLE_EQ(piece->width(), 80);
    EXPECT_DOUBLE_EQ(piece->height(), 80);
    // The pointer travels 185 to the left, far more than the width of 80, so the size stops at the
    // minimum instead of turning negative.
    drag({1085, 1075}, {900, 900});
    EXPECT_DOUBLE_EQ(piece->width(), piece->minSize());
    EXPECT_EQ(piece->pos(), (Vec2{1010, 1000}));

    // Top right: the corner turns to point at the pointer.
    piece->setWidth(60);
    piece->setHeight(60);
    // The pointer ends straight below the centre, at an angle of pi/2. The top right corner of an
    // unrotated square lies at -pi/4, so the piece has to turn by pi/2 + pi/4 to bring it there.
    drag({1060, 950}, {1010, 1100});
    EXPECT_NEAR(piece->rotation(), std::numbers::pi / 2 + std::numbers::pi / 4, 1e-9);
}

// The press lands in the delete corner of the piece that addTerrain has just selected. The long
// move afterwards shows that a deleted piece is no longer dragged along.
TEST_F(TerrainEditorTest, DeletingTheSelectedObjectClearsTheSelection) {
    makeModel();
    auto piece = model->addTerrain(TerrainKind::Static, false, {1000, 1000});
    // Starts out non-null, so the null check at the end passes only if the event really arrived
    // and carried an empty selection.
    std::shared_ptr<EditorObject> lastSelected = piece;
    model->addEventListener(TerrainEditorEvent::SELECT_BLOCK, [&](platform::Event& event) {
        lastSelected = static_cast<TerrainEditorEvent&>(event).selected;
    });
    model->mouseDown({945, 1045});
    model->mouseMove({1200, 1200});
    model->mouseUp({1200, 1200});

    EXPECT_FALSE(state().holds(piece.get()));
    EXPECT_EQ(model->selectedPiece(), nullptr);
    EXPECT_EQ(lastSelected, nullptr);
    EXPECT_EQ(piece->pos(), (Vec2{1000, 1000}));
}

// Both objects are selected before the corner drag, so a plain piece would be deleted or resized
// here. These two fall back to moving: the cannon by 10 and the target by 45 on each axis.
TEST_F(TerrainEditorTest, TheCannonIsMovedNotDeletedAndATargetIsTurnedNotResized) {
    makeModel();
    auto launcher = cannon();
    press(launcher->pos());
    drag(launcher->pos() + Vec2{-55, 55}, launcher->pos() + Vec2{-45, 55});
    EXPECT_TRUE(state().holds(launcher.get()));
    EXPECT_EQ(launcher->pos(), (Vec2{210, 200}));

    auto target = model->addTarget({600, 600}, Character::FIREBALL);
    drag({655, 655}, {700, 700});
    EXPECT_DOUBLE_EQ(target->width(), 60);
    EXPECT_EQ(target->pos(), (Vec2{645, 645}));
}

// For a selected door the target point is tested before the objects under the pointer. The press
// is 10 away from the point and the drag covers 100, so the point moves by 100 without jumping to
// the pointer.
TEST_F(TerrainEditorTest, APressNearTheTargetPointDragsItEvenOverAnotherObject) {
    makeModel();
    auto door = model->addTerrain(TerrainKind::Moving, false, {1000, 1000});
    const Vec2 targetPoint = *door->editableTargetPos();
    auto over = box(targetPoint);
    state().add(over);
    model->selectPiece(door);

    drag(targetPoint + Vec2{10, 0}, targetPoint + Vec2{110, 0});
    EXPECT_EQ(door->editableTargetPos(), (targetPoint + Vec2{100, 0}));
    EXPECT_EQ(door->pos(), (Vec2{1000, 1000}));
    EXPECT_EQ(over->pos(), targetPoint);
    EXPECT_EQ(model->selectedPiece(), door);

    // Moving the door carries its target point.
    drag({1000, 1000}, {1000, 1050});
    EXPECT_EQ(door->editableTargetPos(), (targetPoint + Vec2{100, 50}));
}

// A press that picks nothing clears the selection and asks for the screen to be moved, whether the
// spot is empty or its object is filtered out.
TEST_F(TerrainEditorTest, PressOnEmptySpaceDeselectsAndPans) {
    makeModel();
    model->addTerrain(TerrainKind::Water, false, {1000, 1000});
    int pans = 0;
    model->addEventListener(GameEvent::START_MOVE_SCREEN, [&](platform::Event&) { ++pans; });
    press({-3000, -3000});
    EXPECT_EQ(model->selectedPiece(), nullptr);
    EXPECT_EQ(pans, 1);

    // In blockers-only mode another kind is not picked.
    state().onlySelectBlockersMode = true;
    press({1000, 1000});
    EXPECT_EQ(model->selectedPiece(), nullptr);
    EXPECT_EQ(pans, 2);
    // The flag belongs to the shared state rather than the model, so it is put back by hand.
    state().onlySelectBlockersMode = false;
}

// Two ctrl presses step through FIREBALL and then DART. The plain press at the end shows that the
// switch depends on ctrl and not on clicking the decal again.
TEST_F(TerrainEditorTest, CtrlPressOnTheSelectedDecalSwitchesItsCharacter) {
    makeModel();
    auto decal = model->addDecal("Rock", {500, 500}, 100, 100);
    press({500, 500}, true);
    EXPECT_EQ(decal->character, &Character::FIREBALL);
    press({500, 500}, true);
    EXPECT_EQ(decal->character, &Character::DART);
    press({500, 500});
    EXPECT_EQ(decal->character, &Character::DART);
}

// Sizes are half extents, so a picture of 80 by 20 gives a decal of 40 by 10. An unknown kind
// returns null, leaves the registry as it was and ends with nothing selected.
TEST_F(TerrainEditorTest, ANewDecalTakesItsKindsSizeAndAnUnknownKindAddsNothing) {
    makeModel();
    DecalFactory::setPictureSize("Rock", {80, 20});
    auto rock = model->addDecal("Rock", {0, 0});
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->width(), 40);
    EXPECT_EQ(rock->height(), 10);

    const auto before = state().editorObjects().size();
    EXPECT_EQ(model->addDecal("NoSuchKind", {0, 0}), nullptr);
    EXPECT_EQ(state().editorObjects().size(), before);
    EXPECT_EQ(model->selectedPiece(), nullptr);
}

TEST_F(TerrainEditorTest, ADecalIsDrawnWithItsKindsOwnPicture) {
    const auto picture = platform::Texture::empty(16, 8);
    // The picture is filed under the texture name of the kind and has to be there before redraw
    // looks it up.
    SkinPictures::provideDecal(DecalFactory::info("Rock")->texture.name, picture);
    auto decal = platform::create<EditorObject>(EditorKind::Decal, Vec2{0, 0}, 40, 20);
    decal->decalName = "Rock";
    auto skin = platform::create<EditorObjectSkin>(decal);
    skin->redraw();
    ASSERT_GT(skin->numChildren(), 0);
    const auto* image = dynamic_cast<const platform::Image*>(skin->getChildAt(0).get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->texture(), picture);
    // The image is stretched to the decal's full width, twice 40, whatever the texture's own 16
    // pixels.
    EXPECT_EQ(image->width(), 80);
}

TEST_F(TerrainEditorTest, MoveEverythingAndDecalDepth) {
    makeModel();
    auto first = model->addDecal("Rock", {0, 0}, 10, 10);
    auto second = model->addDecal("Rock", {100, 0}, 10, 10);
    auto third = model->addDecal("Rock", {200, 0}, 10, 10);
    model->selectPiece(first);
    // One call takes the decal past both others: first, second, third becomes second, third,
    // first. The end of the list is the top.
    model->moveDecalZ(1);
    auto objects = state().editorObjects();
    EXPECT_EQ(objects.back(), first);
    EXPECT_EQ(objects[objects.size() - 3], second);

    // Cleared first, so that the check below proves moveEverything sets it again.
    model->groundNeedsUpdating = false;
    model->moveEverything({0, 20});
    EXPECT_EQ(third->pos(), (Vec2{200, 20}));
    EXPECT_EQ(cannon()->pos(), (Vec2{200, 220}));
    EXPECT_TRUE(model->groundNeedsUpdating);
}

// The model listens to the registry and passes NEW_SKINNABLE on to its own listeners. After unload
// the count stays at 1, and the registry holds no listener for that event, so it cannot call into
// a model that is gone.
TEST_F(TerrainEditorTest, UnloadStopsRelayingTheRegistry) {
    makeModel();
    int relayed = 0;
    model->addEventListener(GameEvent::NEW_SKINNABLE, [&](platform::Event&) { ++relayed; });
    state().add(box({0, 0}));
    EXPECT_EQ(relayed, 1);
    model->unload();
    state().add(box({5, 5}));
    EXPECT_EQ(relayed, 1);
    EXPECT_FALSE(state().hasEventListener(GameEvent::NEW_SKINNABLE));
}

} // namespace
