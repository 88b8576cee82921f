#include "GameDriver.h"
#include "Playthrough.h"
#include "core/Character.h"
#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "graphics/terrain/LevelGraphics.h"
#include "gui/widgets/QuibButton.h"
#include "gui/widgets/QuibSceneButton.h"
#include "gui/widgets/QuibSelectBox.h"
#include "gui/widgets/TextBox.h"
#include "platform/scene/Image.h"
#include "screens/MenuManager.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/LevelEditor.h"
#include "screens/levelEditor/SaveMenu.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorView.h"
#include "screens/levelEditor/VariableTweaker.h"
#include "screens/levelEditor/WorkingLevelsMenu.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/SystemMenu.h"
#include "screens/play/ArenaView.h"
#include "screens/play/Game.h"
#include "screens/play/GameView.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/arena/abilities/Ability.h"
#include "world/blocks/Shell.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numbers>

namespace {

constexpr int CONTROL = 17, ESCAPE = 27, KEY_A = 65, KEY_I = 73, KEY_T = 84, TAB = 9, ENTER = 13, ZOOM_IN = 187;
constexpr platform::Vec2 TARGET_AT{200, 30};

using testing_support::keepShot;
using testing_support::settled;
using testing_support::tap;

void settle(testing_support::GameDriver& game) {
    game.step(2);
    ASSERT_TRUE(game.stepUntil(settled, 300));
    game.step(8);
}

std::shared_ptr<LevelEditor> editor() {
    return MenuManager::getMenuInstance<LevelEditor>();
}

/// Where a world point of the terrain editor is on screen.
platform::Vec2 onScreen(platform::Vec2 world) {
    const auto camera = editor()->terrainEditorView()->camera();
    return camera.offset + world * camera.zoom;
}

platform::Vec2 centreOf(const platform::DisplayObject& object) {
    const auto box = object.getBounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

void clickButton(testing_support::GameDriver& game, const std::shared_ptr<QuibSceneButton>& button) {
    ASSERT_NE(button, nullptr);
    game.clickAt(centreOf(*button));
}

/// Opens the drop-down and clicks the row with that label; false when there is none.
bool choose(testing_support::GameDriver& game, QuibSelectBox& box, const std::string& label) {
    const auto closed = box.bounds(nullptr);
    game.clickAt({closed.x + closed.width - 14, closed.y + closed.height / 2});
    if (!box.isOpen())
        return false;
    for (const auto& row : box.itemsHolder()->children()) {
        auto text = row->memberAs<platform::clips::TextField>("label");
        if (text && text->text() == label) {
            const auto bounds = row->bounds(nullptr);
            game.clickAt({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
            return true;
        }
    }
    return false;
}

struct Placed {
    EditorKind kind;
    platform::Vec2 pos;
    double width, height, rotation;
    bool operator==(const Placed&) const = default;
};

/// The objects being edited, by kind: a level read back lists its pieces before its targets and its cannon.
std::vector<Placed> placed() {
    std::vector<Placed> all;
    for (const auto& object : editor()->terrainEditorModel()->getLevelBlocks())
        all.push_back({object->kind(), object->pos(), object->width(), object->height(), object->rotation()});
    std::stable_sort(all.begin(), all.end(), [](const Placed& a, const Placed& b) { return a.kind < b.kind; });
    return all;
}

void expectSamePlaces(const std::vector<Placed>& actual, const std::vector<Placed>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].kind, expected[i].kind) << i;
        EXPECT_NEAR(actual[i].pos.x, expected[i].pos.x, 1e-6) << i;
        EXPECT_NEAR(actual[i].pos.y, expected[i].pos.y, 1e-6) << i;
        EXPECT_NEAR(actual[i].width, expected[i].width, 1e-6) << i;
        EXPECT_NEAR(actual[i].rotation, expected[i].rotation, 1e-6) << i;
    }
}

std::vector<int> deckTypes() {
    std::vector<int> types;
    for (const auto& card : editor()->terrainEditorView()->abilities())
        types.push_back(card.type);
    return types;
}

struct DeveloperMode {
    DeveloperMode() { Config::DEBUG_MODE = true; }
    ~DeveloperMode() { Config::DEBUG_MODE = false; }
};

} // namespace

TEST(Editor, ALevelIsBuiltTestedSavedReopenedAndWonByPointerAndKeys) {
    testing_support::GameDriver game;
    ASSERT_TRUE(game.passTheSplash());
    DeveloperMode developer;
    // A level played from the working folder has no id of its own.
    game.expectError("a negative level");
    GameCookie::i().setPlayedIntro(true, Character::FIREBALL);
    MenuManager::showMain();
    settle(game);
    ASSERT_TRUE(game.click("editorButton"));
    settle(game);
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->mode(), LevelEditorMode::EditTerrain);
    auto view = editor()->terrainEditorView();
    auto model = editor()->terrainEditorModel();
    const auto start = placed();
    ASSERT_EQ(start.size(), 1u) << "a new level holds its cannon";

    // A square of ground comes in under the screen point (200, 200), selected. A drag from its middle moves it,
    // one from its lower right corner resizes it and one from its upper right corner turns it.
    clickButton(game, view->buttons().at("terrainSquare"));
    ASSERT_EQ(placed().size(), 2u);
    auto ground = model->getLevelBlocks().back();
    ASSERT_EQ(ground->kind(), EditorKind::StaticBox);
    const platform::Vec2 dropped = ground->pos();
    game.drag(onScreen(dropped), onScreen(dropped + platform::Vec2{300, 100}));
    EXPECT_NEAR(ground->pos().x, dropped.x + 300, 1e-6);
    EXPECT_NEAR(ground->pos().y, dropped.y + 100, 1e-6);
    const platform::Vec2 centre = ground->pos();
    game.drag(onScreen(centre + platform::Vec2{45, 45}), onScreen(centre + platform::Vec2{95, 95}));
    EXPECT_NEAR(ground->width(), 110, 1e-6);
    EXPECT_NEAR(ground->height(), 110, 1e-6);
    game.drag(onScreen(centre + platform::Vec2{95, -95}), onScreen(centre + platform::Vec2{100, 0}));
    EXPECT_NEAR(ground->rotation(), std::numbers::pi / 4, 1e-6);
    game.step();
    ASSERT_TRUE(view->ground()) << "the islands that the boxes make are drawn under them";
    EXPECT_GT(view->ground()->ground()->numChildren(), 0);

    // A rock, moved aside and deleted by its lower left handle.
    clickButton(game, view->buttons().at("rockSquare"));
    auto rock = model->getLevelBlocks().back();
    ASSERT_EQ(rock->kind(), EditorKind::DynamicPiece);
    game.drag(onScreen(rock->pos()), onScreen({760, 120}));
    game.clickAt(onScreen(rock->pos() + platform::Vec2{-45, 45}));
    EXPECT_EQ(placed().size(), 2u);
    EXPECT_EQ(model->selectedPiece(), nullptr) << "a deleted object is no longer selected";

    // A target for the first creature, by its key, put above the cannon, which shoots straight up.
    game.pressKey(KEY_A);
    auto target = model->getLevelBlocks().back();
    ASSERT_EQ(target->kind(), EditorKind::Target);
    game.drag(onScreen(target->pos()), onScreen(TARGET_AT));

    // The deck: two cards added, the first removed again by a click on its picture.
    const auto& adds = view->deckAddButtons();
    ASSERT_GE(adds.size(), 4u);
    game.clickAt(centreOf(*adds[0]));
    game.clickAt(centreOf(*adds[3]));
    game.step();
    ASSERT_EQ(deckTypes(), (std::vector<int>{Ability::DIRECTIONAL_ROCKET_CLICK, Ability::PARACHUTE_ABILITY_HOLD}));
    ASSERT_EQ(view->deckPictures().size(), 2u);
    game.clickAt(centreOf(*view->deckPictures()[0]));
    game.step();
    EXPECT_EQ(deckTypes(), (std::vector<int>{Ability::PARACHUTE_ABILITY_HOLD}));
    // Letters typed into the overlay name field stay there: A adds no target.
    const auto before = placed().size();
    game.clickAt({145, 516});
    game.pressKey(KEY_A);
    EXPECT_EQ(placed().size(), before);
    game.clickAt({850, 250}); // empty space: the field lets go of the keys
    // The guide's picture: the ground selected, with its handles, and the fruit panel open.
    game.clickAt(onScreen(ground->pos()));
    EXPECT_EQ(model->selectedPiece(), ground);
    clickButton(game, view->buttons().at("fruit"));
    game.step(2);
    keepShot(game, "editor-1-built");
    clickButton(game, view->buttons().at("fruit"));
    game.pressKey(KEY_I);
    ASSERT_EQ(view->islandSkinDropDowns().size(), 30u);
    EXPECT_TRUE(view->islandSkinDropDowns()[0]->parent()->visible());
    keepShot(game, "editor-1-islands");
    game.pressKey(KEY_I);
    const auto built = placed();

    // Test plays what was built; Build comes back to it untouched.
    clickButton(game, editor()->testButton());
    game.step(5);
    EXPECT_EQ(editor()->mode(), LevelEditorMode::EditCreature);
    EXPECT_EQ(ArenaState::i().numTargetsRemaining(), 1);
    keepShot(game, "editor-2-testing");
    clickButton(game, editor()->buildButton());
    game.step(2);
    EXPECT_EQ(editor()->mode(), LevelEditorMode::EditTerrain);
    expectSamePlaces(placed(), built);

    // T tests as the second creature and flips the button; T again builds.
    game.pressKey(KEY_T);
    game.step(2);
    EXPECT_EQ(editor()->mode(), LevelEditorMode::EditCreature);
    EXPECT_EQ(Level::i()->character, &Character::DART);
    EXPECT_TRUE(editor()->buildButton()->parent());
    EXPECT_FALSE(editor()->testButton()->parent());
    game.pressKey(KEY_T);
    game.step(2);
    EXPECT_EQ(editor()->mode(), LevelEditorMode::EditTerrain);
    EXPECT_TRUE(editor()->testButton()->parent());
    expectSamePlaces(placed(), built);

    // Save through the pause menu: with no names the dialog stays and says why; with them it writes the file.
    game.clickAt({924, 36});
    settle(game);
    ASSERT_TRUE(MenuManager::getMenuInstance<SystemMenu>());
    const double zoom = view->camera().zoom;
    game.pressKey(ZOOM_IN);
    game.step(8);
    EXPECT_EQ(view->camera().zoom, zoom) << "the zoom keys rest while a menu is over the editor";
    ASSERT_TRUE(game.click("saveButton"));
    settle(game);
    auto dialog = MenuManager::getMenuInstance<SaveMenu>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(game.click("saveButton"));
    EXPECT_TRUE(MenuManager::getMenuInstance<SaveMenu>()) << "nothing to save under";
    EXPECT_FALSE(dialog->errorText().empty());
    game.clickAt({560, 197});
    game.typeText("Sky Garden!");
    EXPECT_EQ(dialog->nameText(), "Sky Garden") << "a name takes only letters, digits, spaces, - and _";
    EXPECT_EQ(dialog->errorText(), "") << "the refusal goes once the name is edited";
    // Tab walks on to the file name, the publish box and Save, which Enter presses.
    game.pressKey(TAB);
    game.typeText("sky_garden");
    EXPECT_EQ(dialog->fileNameText(), "sky_garden");
    keepShot(game, "editor-3-save");
    game.pressKey(TAB);
    game.pressKey(TAB);
    ASSERT_TRUE(dialog->selectedButton());
    EXPECT_EQ(dialog->selectedButton()->name(), "saveButton");
    game.pressKey(ENTER);
    settle(game);
    EXPECT_FALSE(MenuManager::getMenuInstance<SaveMenu>()) << dialog->errorText();
    const auto file = game.saveFolder() / "levels" / "working" / "sky_garden.xml";
    ASSERT_TRUE(std::filesystem::exists(file));
    game.pressKey(ESCAPE);
    settle(game);
    EXPECT_TRUE(MenuManager::getMenuInstance<SystemMenu>()) << "Escape opens the pause menu over the editor";
    game.pressKey(ESCAPE);
    settle(game);
    EXPECT_FALSE(MenuManager::getMenuInstance<SystemMenu>());

    // Reopened from the working levels with Ctrl held: the same objects and deck.
    const auto& working = editor()->workingLevels();
    ASSERT_TRUE(working && working->dropDown());
    game.keyDown(CONTROL);
    ASSERT_TRUE(choose(game, *working->dropDown(), "sky_garden"));
    game.keyUp(CONTROL);
    settle(game);
    ASSERT_TRUE(game.stepUntil([] { return editor() && editor()->takesInput(); }, 300));
    expectSamePlaces(placed(), built);
    EXPECT_EQ(deckTypes(), (std::vector<int>{Ability::PARACHUTE_ABILITY_HOLD}));
    EXPECT_EQ(editor()->levelName(), "Sky Garden");
    keepShot(game, "editor-4-reopened");

    // Played from the same list, and won: launch, the card, and the burst by the target.
    ASSERT_TRUE(choose(game, *editor()->workingLevels()->dropDown(), "sky_garden"));
    settle(game);
    auto played = [] { return std::dynamic_pointer_cast<Game>(MenuManager::i()->currentMenu()); };
    ASSERT_TRUE(game.stepUntil([&] { return played() && played()->takesInput(); }, 300));
    game.step(40);
    ASSERT_EQ(ArenaState::i().numTargetsRemaining(), 1);
    keepShot(game, "editor-5-play");
    tap(game);
    game.step();
    tap(game);
    // Burst on reaching the target, unless touching it has burst the creature already.
    game.stepUntil(
        [] {
            const auto& shell = ArenaState::i().shell();
            return !shell || shell->pos().y < TARGET_AT.y + 40 || ArenaState::i().numTargetsRemaining() == 0;
        },
        90);
    if (ArenaState::i().shell())
        tap(game);
    ASSERT_TRUE(game.stepUntil([] { return ArenaState::i().numTargetsRemaining() == 0; }, 120));
    ASSERT_TRUE(game.stepUntil([&] { return played()->arenaView()->endLevelAnimation() != nullptr; }, 90))
        << "the level is won";
    keepShot(game, "editor-6-won");

    // Flapping on leads to the next file of the working folder, in its order...
    std::filesystem::copy_file(file, file.parent_path() / "sky_garden_2.xml");
    const auto playing = [&](const char* fileName) {
        return played() && played()->takesInput() && Level::isSet() && Level::i()->levelFileName == fileName;
    };
    bool onTheNext = false;
    for (int frame = 0; frame < 900 && !onTheNext; frame += 30) {
        tap(game);
        onTheNext = game.stepUntil([&] { return playing("sky_garden_2"); }, 30);
    }
    ASSERT_TRUE(onTheNext);
    EXPECT_TRUE(Level::i()->isLoadedFromWorkingDir);

    // ...and going on from the last, back to the editor, with that level.
    game.pressKey(ESCAPE);
    settle(game);
    ASSERT_TRUE(game.click("nextLevelButton"));
    ASSERT_TRUE(game.stepUntil([] { return editor() && editor()->takesInput(); }, 300));
    EXPECT_EQ(editor()->levelFileName(), "sky_garden_2");
    expectSamePlaces(placed(), built);
}

namespace {

constexpr int BACKSPACE = 8, KEY_V = 86;

/// How far the creature has flown 8 frames after the launch on the first level, with `typed` put into the tuning
/// panel's "cannon force" row first (by a click on its box, backspaces and typing).
double flightAfterLaunch(const char* typed) {
    testing_support::GameDriver game;
    EXPECT_TRUE(game.passTheSplash());
    Game::arenaModels() = [](const std::string&) { return platform::create<ArenaModel>(); };
    struct Restore {
        ~Restore() {
            Game::arenaModels() = nullptr;
            Config::resetVariables();
        }
    } restore;
    MenuManager::playLevel(14, Character::FIREBALL);
    auto played = [] { return std::dynamic_pointer_cast<Game>(MenuManager::i()->currentMenu()); };
    EXPECT_TRUE(game.stepUntil([&] { return played() && played()->takesInput(); }, 300));
    settle(game);
    game.step(40);
    if (typed) {
        game.pressKey(KEY_V);
        const auto& panel = played()->gameView()->variableTweaker();
        EXPECT_TRUE(panel->visible());
        const auto rows = VariableTweaker::rows();
        const auto row =
            std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.label == "cannon force"; });
        const auto& box = panel->boxes()[std::size_t(row - rows.begin())];
        const auto bounds = box->bounds(nullptr);
        EXPECT_LT(bounds.bottom(), 540) << "every row is on screen";
        game.clickAt({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
        for (int i = 0; i < 4; ++i)
            game.pressKey(BACKSPACE);
        game.typeText(typed);
        EXPECT_EQ(box->getText(), typed);
    }
    const auto& cannon = ArenaState::i().cannon();
    const platform::Vec2 start = cannon ? cannon->pos() : platform::Vec2{};
    keepShot(game, typed ? "tuning-typed" : "tuning-plain");
    tap(game);
    EXPECT_NE(ArenaState::i().shell(), nullptr);
    game.step(8);
    const auto& shell = ArenaState::i().shell();
    return shell ? (shell->pos() - start).length() : 0;
}

} // namespace

TEST(Editor, AValueTypedInTheTuningPanelChangesTheFlight) {
    const double plain = flightAfterLaunch(nullptr);
    ASSERT_GT(plain, 0);
    EXPECT_GT(flightAfterLaunch("60"), plain * 1.5);
}
