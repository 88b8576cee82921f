/*
 * Builds the level editor in stages and takes it down again. setUp() settles which level is
 * edited, init() asks for the textures of its style, and texturesLoaded() builds the controllers,
 * models, views and embedded game once they are there, either inside init() or later. Until then
 * the accessors for the parts answer null, an empty name or the terrain mode. unload() copes with
 * being called at either stage and gives back what is shared: the texture listener, the terrain
 * state, the editing flag and the current level.
 */
#include "screens/levelEditor/LevelEditor.h"

#include "core/Character.h"
#include "core/utils/Utils.h"
#include "graphics/TextureLoader.h"
#include "screens/levelEditor/LevelEditorController.h"
#include "screens/levelEditor/LevelEditorView.h"
#include "screens/levelEditor/TerrainEditorController.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorState.h"
#include "screens/levelEditor/TerrainEditorView.h"
#include "screens/play/Game.h"
#include "screens/play/GameController.h"
#include "world/GameState.h"
#include "world/levels/Level.h"

LevelToolsConfig& LevelEditor::toolsConfig() {
    // One configuration for all editors, handed out by reference so that the start-up can write
    // into it.
    static LevelToolsConfig config{"levels", std::nullopt};
    return config;
}

LevelEditor::LevelEditor(std::shared_ptr<Level> level) : _level(std::move(level)) {}

void LevelEditor::setUp() {
    Menu::setUp();
    if (!_level)
        _level = platform::create<Level>(-1, Character::FIREBALL);
    else
        Level::setI(_level);
}

void LevelEditor::init() {
    auto& loader = TextureLoader::i();
    // Set before the load is asked for: if the answer comes inside the call, texturesLoaded() must
    // find the flag true to remove the listener.
    _listeningForTextures = true;
    // The loader answers inside the call when the style's textures are loaded already.
    loader.listen<&LevelEditor::texturesLoaded>("complete", self<LevelEditor>());
    loader.loadTextures(_level->levelStyleId, false);
}

void LevelEditor::texturesLoaded(platform::Event&) {
    // The loader is shared, so the listener goes after its first answer; otherwise a load for
    // another purpose would call this editor again.
    if (_listeningForTextures) {
        TextureLoader::i().unlisten<&LevelEditor::texturesLoaded>("complete", self<LevelEditor>());
        _listeningForTextures = false;
    }
    // Builds the parts once only, and not at all when the screen was closed while its textures
    // were still loading.
    if (_game || unloaded())
        return;
    GameState::i().editingLevel = true;
    const std::shared_ptr<Level> level = _level;

    // The order matters: the view takes the controller and the model when it is made, so the
    // controller exists first and is given the other two afterwards.
    _levelEditorController = makeLevelEditorController();
    auto model = makeLevelEditorModel();
    _levelEditorView = makeLevelEditorView(model, _levelEditorController);
    addChild(_levelEditorView);
    _levelEditorController->setLevelEditorModel(model);
    _levelEditorController->setLevelEditorView(_levelEditorView);
    _levelEditorController->setLevelNames(level->levelFileName, level->levelName);

    // The terrain state is shared and outlives an editor, so it is emptied before the first part
    // that works on it is built.
    TerrainEditorState::i().clear();
    auto terrainModel = makeTerrainEditorModel(level);
    // The toolbar copies the level's options before the editor opens every permission of the level.
    auto terrainView = makeTerrainEditorView(terrainModel, *level);
    auto terrainController = makeTerrainEditorController(terrainModel, terrainView);
    level->levelOptions.controlMuscles = level->levelOptions.editBones = level->levelOptions.startStop =
        level->levelOptions.editMuscles = true;

    _game = platform::create<Game>(level, true);
    _game->init();
    const auto& gameController = _game->gameController();
    // Without this controller the set-up ends early. The level editor's controller then lacks both
    // the game and the terrain controller, so its swapViews() returns at once.
    if (!gameController) {
        Utils::logError("GameController is null after instanciating Game.");
        return;
    }
    gameController->clear();
    // From here LevelEditorController::update() steps the game; if it also stepped itself, it
    // would advance twice in a frame.
    gameController->disableSelfUpdate();
    _levelEditorController->setGameController(gameController);
    _levelEditorView->setGameView(_game);
    _levelEditorView->setTerrainEditorView(terrainView);
    _levelEditorController->setTerrainEditorController(terrainController);
    Menu::init();
}

std::shared_ptr<LevelEditorController> LevelEditor::makeLevelEditorController() {
    return platform::create<LevelEditorController>();
}

std::shared_ptr<DesktopLevelEditorModel> LevelEditor::makeLevelEditorModel() {
    return platform::create<DesktopLevelEditorModel>(toolsConfig());
}

std::shared_ptr<LevelEditorView>
LevelEditor::makeLevelEditorView(std::shared_ptr<DesktopLevelEditorModel> model,
                                 const std::shared_ptr<LevelEditorController>& controller) {
    // The editor owns the view, so a strong pointer in the view's function would form a cycle and
    // keep both alive. Once the editor is gone the function answers false.
    std::weak_ptr<LevelEditor> weak = self<LevelEditor>();
    return platform::create<LevelEditorView>(std::move(model), controller, [weak] {
        auto editor = weak.lock();
        return editor && editor->takesInput();
    });
}

std::shared_ptr<TerrainEditorController>
LevelEditor::makeTerrainEditorController(std::shared_ptr<TerrainEditorModel> model,
                                         std::shared_ptr<TerrainEditorView> view) {
    return platform::create<TerrainEditorController>(std::move(model), std::move(view), TerrainEditorState::i());
}

std::shared_ptr<TerrainEditorModel> LevelEditor::makeTerrainEditorModel(const std::shared_ptr<Level>& level) {
    return platform::create<TerrainEditorModel>(TerrainEditorState::i(), level);
}

std::shared_ptr<TerrainEditorView> LevelEditor::makeTerrainEditorView(std::shared_ptr<TerrainEditorModel> model,
                                                                      const Level& level) {
    return platform::create<TerrainEditorView>(std::move(model), TerrainEditorState::i(), level.levelOptions,
                                               level.levelStyleId, level.abilities, level.islandSkins);
}

void LevelEditor::start() {
    Menu::start();
    if (!_levelEditorController)
        return;
    // Loads the arena once with the level built from the editor, then shows the editor again, where it was.
    _levelEditorController->swapViews();
    // Two swaps leave the mode as it was. The first remembers the camera offset and the second
    // restores it; the frames start only after both, so no frame falls between them.
    _levelEditorController->swapViews();
    _levelEditorController->start();
}

LevelEditorMode LevelEditor::mode() const {
    return _levelEditorController ? _levelEditorController->mode() : LevelEditorMode::EditTerrain;
}

const std::string& LevelEditor::levelName() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return _levelEditorController ? _levelEditorController->levelName() : none;
}

const std::string& LevelEditor::levelFileName() const {
    static const std::string none;
    return _levelEditorController ? _levelEditorController->levelFileName() : none;
}

std::shared_ptr<TerrainEditorController> LevelEditor::terrainEditorController() const {
    return _levelEditorController ? _levelEditorController->terrainEditorController() : nullptr;
}

// Each step of the chain can be null: no editor controller yet, or one that has not been given its
// terrain controller.
std::shared_ptr<TerrainEditorModel> LevelEditor::terrainEditorModel() const {
    const auto controller = terrainEditorController();
    return controller ? controller->terrainEditorModel() : nullptr;
}

std::shared_ptr<TerrainEditorView> LevelEditor::terrainEditorView() const {
    const auto controller = terrainEditorController();
    return controller ? controller->terrainEditorView() : nullptr;
}

std::shared_ptr<QuibSceneButton> LevelEditor::testButton() const {
    return _levelEditorView ? _levelEditorView->testButton() : nullptr;
}

std::shared_ptr<QuibSceneButton> LevelEditor::buildButton() const {
    return _levelEditorView ? _levelEditorView->buildButton() : nullptr;
}

std::shared_ptr<WorkingLevelsMenu> LevelEditor::workingLevels() const {
    return _levelEditorView ? _levelEditorView->workingLevels() : nullptr;
}

std::shared_ptr<platform::Texture> LevelEditor::getScreenshotTexture(const std::string& textureName) {
    return _game ? _game->getScreenshotTexture(textureName) : nullptr;
}

void LevelEditor::unload() {
    Menu::unload();
    // Menu::unload() runs on each call, but the teardown below runs once.
    if (_unloadedEditor)
        return;
    _unloadedEditor = true;
    // Still listening means the textures never arrived; removing the listener keeps the loader
    // from calling a closed editor.
    if (_listeningForTextures) {
        TextureLoader::i().unlisten<&LevelEditor::texturesLoaded>("complete", self<LevelEditor>());
        _listeningForTextures = false;
    }
    // Fetched before anything is unloaded. The controller holds the test level weakly, so this
    // pointer keeps it alive for the comparison at the end.
    const auto testLevel = _levelEditorController ? _levelEditorController->testLevel() : nullptr;
    if (_levelEditorController)
        _levelEditorController->unload();
    else
        TerrainEditorState::i().clear();
    if (_game)
        _game->unload();
    GameState::i().editingLevel = false;
    // The level of the last test is the current one, unless the way out has made another level current already.
    if (Level::isSet() && ((testLevel && Level::i() == testLevel) || Level::i() == _level))
        Level::i()->dispose();
}
