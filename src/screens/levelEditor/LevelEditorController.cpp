/*
 * Runs the editor frame by frame and switches between shaping the terrain and playing it. The
 * input container's frame event leads to update(), which steps the parts in turn. swapViews()
 * builds a new level from the terrain editor for each test, while saveLevel() and
 * generateLevelXml() read the same edit through getLevel(). The setters have to supply the model,
 * the game controller and the terrain controller before a swap has any effect, and after unload()
 * the frames cannot be started again.
 */
#include "screens/levelEditor/LevelEditorController.h"

#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "screens/MenuManager.h"
#include "screens/levelEditor/LevelEditorView.h"
#include "screens/levelEditor/TerrainEditorController.h"
#include "screens/levelEditor/TerrainEditorView.h"
#include "screens/play/GameController.h"
#include "screens/play/GameModel.h"
#include "world/GameState.h"
#include "world/levels/Level.h"

void LevelEditorController::setGameController(std::shared_ptr<GameController> gameController) {
    // The pointer is used at once, so it must not be null; LevelEditor checks it before calling.
    _gameController = std::move(gameController);
    if (const auto& gameModel = _gameController->gameModel(); gameModel && gameModel->isOverviewPlaying())
        gameModel->endOverview();
    _gameController->deactivateUi();
}

void LevelEditorController::setTerrainEditorController(std::shared_ptr<TerrainEditorController> controller) {
    _terrainEditorController = std::move(controller);
    addController(_terrainEditorController);
}

void LevelEditorController::setLevelNames(std::string fileName, std::string levelName) {
    _levelFileName = std::move(fileName);
    _levelName = std::move(levelName);
}

void LevelEditorController::start() {
    // A repeated start would attach a second listener. The flag is set only after listening, so
    // unload() removes just what was attached.
    if (_started || _unloaded || !InputContainer::exists())
        return;
    InputContainer::inputt().listen<&LevelEditorController::enterFrame>(platform::EnterFrameEvent::ENTER_FRAME,
                                                                        self<LevelEditorController>());
    _started = true;
}

void LevelEditorController::enterFrame(platform::EnterFrameEvent&) {
    update();
}

void LevelEditorController::keyDown(platform::KeyboardEvent& event) {
    if (!MenuManager::isShowingStageMenu())
        MoveZoomController::keyDown(event);
}

void LevelEditorController::update() {
    if (_unloaded)
        return;
    MoveZoomController::update();
    if (_levelEditorModel)
        _levelEditorModel->update();
    // The view is held weakly and may be gone before this controller is.
    if (auto view = _levelEditorView.lock())
        view->update();
    if (_gameController)
        _gameController->update();
}

void LevelEditorController::swapViews(const Character* character) {
    // Does nothing until all three parts are set, so the mode never changes without a view to go
    // with it.
    if (!_levelEditorModel || !_gameController || !_terrainEditorController)
        return;
    if (_levelEditorModel->editorMode == LevelEditorMode::EditTerrain) {
        _levelEditorModel->editorMode = LevelEditorMode::EditCreature;
        _terrainEditorController->hide();
        _terrainEditingPosRemembered = _terrainEditorController->terrainEditorView()->camera().offset;
        const Character& who = character ? *character : GameCookie::i().currentCharacter();
        auto level = platform::create<Level>(-1, who);
        // Only a weak reference is kept, so testLevel() answers null once nobody else holds the
        // level.
        _testLevel = level;
        LevelEditorModel::testXML(_terrainEditorController->getLevel(_levelFileName, _levelName), *level);
        // Names and options are set after the parse, so they win over what it put there. The
        // options have to come from the toolbar because generateLevelXml() does not write them.
        // All of this precedes the refresh, which needs the finished level.
        level->levelName = _levelName;
        level->levelFileName = _levelFileName;
        level->levelOptions = _terrainEditorController->terrainEditorView()->toolbar().levelOptions();
        _gameController->activateUi();
        _gameController->refreshLevelPieces();
        _gameController->startArenaPressed();
    } else {
        _levelEditorModel->editorMode = LevelEditorMode::EditTerrain;
        // The arena may have been stopped already during the test; if it still runs, it is stopped
        // before it is cleared.
        if (GameState::i().running)
            _gameController->stopArenaPressed();
        _gameController->clear();
        _gameController->deactivateUi();
        _terrainEditorController->show();
        _terrainEditorController->moveScreenTo(_terrainEditingPosRemembered);
    }
}

LevelSaveForm::Outcome LevelEditorController::saveLevel(const std::string& fileName, const std::string& levelName) {
    if (!_levelEditorModel || !_terrainEditorController)
        return {false, "The editor is not ready.", {}};
    // The form fetches the edit through this function, under the names it passes in. Capturing
    // this is sound because the form does not outlive the call.
    LevelSaveForm form(*_levelEditorModel, [this](const std::string& file, const std::string& name) {
        return _terrainEditorController->getLevel(file, name);
    });
    auto outcome = form.save(levelName, fileName);
    // The new names are adopted only when the dialog may close; after any other outcome the edit
    // keeps its earlier names for the next test.
    if (outcome.close)
        setLevelNames(fileName, levelName);
    return outcome;
}

platform::Xml LevelEditorController::generateLevelXml(const std::string& fileName, const std::string& levelName) const {
    if (_terrainEditorController)
        return LevelEditorModel::generateLevelXml(_terrainEditorController->getLevel(fileName, levelName));
    // Without a terrain editor the document holds the two names and otherwise the defaults of an
    // edited level.
    EditedLevel level;
    level.levelFileName = fileName;
    level.levelName = levelName;
    return LevelEditorModel::generateLevelXml(level);
}

void LevelEditorController::unload() {
    if (_unloaded)
        return;
    // Set first, so that a call to update() or start() during the teardown does nothing.
    _unloaded = true;
    MoveZoomController::unload();
    // The input container can be gone before the editor, and asking for it then has to be avoided.
    if (_started && InputContainer::exists())
        InputContainer::inputt().unlisten<&LevelEditorController::enterFrame>(platform::EnterFrameEvent::ENTER_FRAME,
                                                                              self<LevelEditorController>());
    _started = false;
    if (_terrainEditorController)
        _terrainEditorController->unload();
    if (auto view = _levelEditorView.lock())
        view->unload();
    if (_levelEditorModel)
        _levelEditorModel->unload();
}
