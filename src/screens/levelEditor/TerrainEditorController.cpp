/*
 * Joins the terrain editor's model and view behind one object. Edits and pointer input go to the
 * model, and camera calls go to the view. Events come back the other way: a selection change in
 * the model is handed to the view, while requests to move or zoom the screen are passed on to
 * whoever listens to this controller. Once set up, it runs the model and then the view on each
 * frame event, until unload detaches it and empties the shared registry.
 */
#include "screens/levelEditor/TerrainEditorController.h"

#include "core/events/GameEvent.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "platform/scene/DisplayEvents.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorState.h"
#include "screens/levelEditor/TerrainEditorView.h"

TerrainEditorController::TerrainEditorController(std::shared_ptr<TerrainEditorModel> model,
                                                 std::shared_ptr<TerrainEditorView> view, TerrainEditorState& state)
    : _terrainEditorModel(std::move(model)), _terrainEditorView(std::move(view)), _state(state) {}

// Listeners are added here and not in the constructor, because self() needs an object that is
// already owned by a shared pointer.
void TerrainEditorController::setUp() {
    Controller::setUp();
    const auto me = self<TerrainEditorController>();
    _terrainEditorModel->listen<&TerrainEditorController::relay>(GameEvent::START_MOVE_SCREEN, me);
    _terrainEditorModel->listen<&TerrainEditorController::selectBlock>(TerrainEditorEvent::SELECT_BLOCK, me);
    for (const char* type : {GameEvent::MOVE_SCREEN_TO, GameEvent::ZOOM_SCREEN_TO})
        _terrainEditorView->listen<&TerrainEditorController::relay>(type, me);
    // With no input container there is no frame event to hear, so update then runs only when
    // called directly. _subscribed records which case applied, for unload.
    if (InputContainer::exists()) {
        InputContainer::inputt().listen<&TerrainEditorController::enterFrame>(platform::EnterFrameEvent::ENTER_FRAME,
                                                                              me);
        _subscribed = true;
    }
}

// Block order follows the registry, while skins, abilities and style are read from the view at the
// moment of the call.
EditedLevel TerrainEditorController::getLevel(const std::string& fileName, const std::string& levelName) const {
    EditedLevel level;
    level.levelName = levelName;
    level.levelFileName = fileName;
    level.levelStyleId = _terrainEditorView->toolbar().levelStyleId();
    level.abilities = _terrainEditorView->abilities();
    level.islandSkins = _terrainEditorView->islandSkins();
    level.objects = getLevelBlocks();
    return level;
}

// The returned list is separate from the registry's own, but its entries point at the same editor
// objects: adding to the list leaves the registry alone, whereas changing an object through it
// changes the edit.
std::vector<std::shared_ptr<EditorObject>> TerrainEditorController::getLevelBlocks() const {
    return _terrainEditorModel->getLevelBlocks();
}

std::shared_ptr<EditorObject> TerrainEditorController::addTerrain(TerrainKind kind, bool round, platform::Vec2 pos) {
    return _terrainEditorModel->addTerrain(kind, round, pos);
}

std::shared_ptr<EditorObject> TerrainEditorController::addTentacleBlocker(platform::Vec2 pos) {
    return _terrainEditorModel->addTentacleBlocker(pos);
}

std::shared_ptr<EditorObject> TerrainEditorController::addDecal(const std::string& name, platform::Vec2 pos,
                                                                double width, double height) {
    return _terrainEditorModel->addDecal(name, pos, width, height);
}

std::shared_ptr<EditorObject> TerrainEditorController::addTarget(platform::Vec2 pos, const Character& character) {
    return _terrainEditorModel->addTarget(pos, character);
}

void TerrainEditorController::mouseDown(platform::Vec2 pos) {
    _terrainEditorModel->mouseDown(pos);
}

void TerrainEditorController::mouseMove(platform::Vec2 pos) {
    _terrainEditorModel->mouseMove(pos);
}

void TerrainEditorController::mouseUp(platform::Vec2 pos) {
    _terrainEditorModel->mouseUp(pos);
}

void TerrainEditorController::moveScreen(platform::Vec2 delta) {
    _terrainEditorView->moveScreen(delta);
}

void TerrainEditorController::moveScreenTo(platform::Vec2 pos) {
    _terrainEditorView->moveScreenTo(pos);
}

void TerrainEditorController::zoomScreen(double factor) {
    _terrainEditorView->zoomScreen(factor);
}

platform::Vec2 TerrainEditorController::hackPos() const {
    return _terrainEditorView->hackPos();
}

// Clearing the model's active flag also silences the editor's keys, which check it before acting.
// The frame subscription stays in place, so update goes on being called while hidden.
void TerrainEditorController::hide() {
    _terrainEditorView->hide();
    _terrainEditorModel->active = false;
}

void TerrainEditorController::show() {
    _terrainEditorView->show();
    _terrainEditorModel->active = true;
}

// The model runs first, so the view works from the state of the same frame. The guard covers a
// frame event or direct call that arrives after unload.
void TerrainEditorController::update() {
    if (_unloaded)
        return;
    _terrainEditorModel->update();
    _terrainEditorView->update();
}

void TerrainEditorController::enterFrame(platform::EnterFrameEvent&) {
    update();
}

// The handler receives the base event type, so the cast is needed to reach the two selections; an
// event of another type is ignored.
void TerrainEditorController::selectBlock(platform::Event& event) {
    if (auto* select = dynamic_cast<TerrainEditorEvent*>(&event))
        _terrainEditorView->selectBlock(select->selected, select->previousSelected);
}

void TerrainEditorController::relay(platform::Event& event) {
    passOnEvent(event);
}

void TerrainEditorController::unload() {
    if (_unloaded)
        return;
    // Set before anything is torn down, so that a call coming back in during the steps below
    // returns at once.
    _unloaded = true;
    Controller::unload();
    const auto me = self<TerrainEditorController>();
    if (_subscribed && InputContainer::exists())
        InputContainer::inputt().unlisten<&TerrainEditorController::enterFrame>(platform::EnterFrameEvent::ENTER_FRAME,
                                                                                me);
    _subscribed = false;
    _terrainEditorModel->unlisten<&TerrainEditorController::relay>(GameEvent::START_MOVE_SCREEN, me);
    _terrainEditorModel->unlisten<&TerrainEditorController::selectBlock>(TerrainEditorEvent::SELECT_BLOCK, me);
    // The registry is emptied while the model still listens to it; the model drops those listeners
    // in its own unload just after.
    _state.clear();
    _terrainEditorModel->unload();
    _terrainEditorView->unload();
}
