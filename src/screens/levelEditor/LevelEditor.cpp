#include "screens/levelEditor/LevelEditor.h"

#include "core/Character.h"
#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/events/GameEvent.h"
#include "core/utils/Utils.h"
#include "graphics/TextureLoader.h"
#include "graphics/TextureManager.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "gui/mvc/MoveZoomController.h"
#include "gui/widgets/QuibSceneButton.h"
#include "gui/widgets/QuibTooltip.h"
#include "platform/clips/SimpleButton.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/Image.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/TerrainEditorController.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorState.h"
#include "screens/levelEditor/TerrainEditorView.h"
#include "screens/levelEditor/WorkingLevelsMenu.h"
#include "screens/play/Game.h"
#include "screens/play/GameController.h"
#include "screens/play/GameModel.h"
#include "screens/play/GameView.h"
#include "world/GameState.h"
#include "world/levels/Level.h"

namespace {

std::weak_ptr<LevelEditor>& currentEditor() {
    static std::weak_ptr<LevelEditor> editor;
    return editor;
}

/// The pause button and the Test/Build pair are drawn as buttons inside containers; each becomes a GPU button with
/// its own textures.
std::shared_ptr<QuibSceneButton> sceneButton(const std::shared_ptr<platform::clips::Clip>& parent,
                                             const std::string& name, std::function<void()> click,
                                             const std::string& tooltipKey) {
    auto drawn = parent ? parent->memberAs<platform::clips::SimpleButton>(name) : nullptr;
    if (!drawn) {
        Utils::logError("Couldn't initButton: " + name);
        return nullptr;
    }
    auto button = QuibSceneButton::fromSimpleButton(drawn, std::move(click), std::nullopt, std::nullopt, true,
                                                    "levelEditorGui_" + name);
    parent->removeChild(drawn);
    if (button)
        QuibTooltip::forDisplayObject(button, Utils::localize(tooltipKey));
    return button;
}

} // namespace

LevelToolsConfig& LevelEditor::toolsConfig() {
    static LevelToolsConfig config{"levels", std::nullopt};
    return config;
}

std::shared_ptr<LevelEditor> LevelEditor::current() {
    return currentEditor().lock();
}

LevelEditor::LevelEditor(std::shared_ptr<Level> level) : _level(std::move(level)) {}

void LevelEditor::setUp() {
    Menu::setUp();
    if (!_level)
        _level = platform::create<Level>(-1, Character::FIREBALL);
    else
        Level::setI(_level);
    _levelName = _level->levelName;
    _levelFileName = _level->levelFileName;
}

void LevelEditor::init() {
    auto& loader = TextureLoader::i();
    _listeningForTextures = true;
    // The loader answers inside the call when the style's textures are loaded already.
    loader.listen<&LevelEditor::texturesLoaded>("complete", self<LevelEditor>());
    loader.loadTextures(_level->levelStyleId, false);
}

void LevelEditor::texturesLoaded(platform::Event&) {
    if (_listeningForTextures) {
        TextureLoader::i().unlisten<&LevelEditor::texturesLoaded>("complete", self<LevelEditor>());
        _listeningForTextures = false;
    }
    if (_game || unloaded())
        return;
    GameState::i().editingLevel = true;
    currentEditor() = self<LevelEditor>();
    const std::shared_ptr<Level> level = _level;

    _model = platform::create<DesktopLevelEditorModel>(toolsConfig());
    _camera = platform::create<MoveZoomController>();
    _subViewCanvas = platform::create<platform::Sprite>();
    addChild(_subViewCanvas);
    _uiCanvas = platform::create<platform::Sprite>();
    addChild(_uiCanvas);

    auto& state = TerrainEditorState::i();
    state.clear();
    auto terrainModel = platform::create<TerrainEditorModel>(state, level);
    // The toolbar copies the level's options before the editor opens every permission of the level.
    auto terrainView = platform::create<TerrainEditorView>(terrainModel, state, level->levelOptions,
                                                           level->levelStyleId, level->abilities, level->islandSkins);
    level->levelOptions.controlMuscles = level->levelOptions.editBones = level->levelOptions.startStop =
        level->levelOptions.editMuscles = true;

    _game = platform::create<Game>(level, true);
    _game->init();
    const auto& gameController = _game->gameController();
    if (!gameController) {
        Utils::logError("GameController is null after instanciating Game.");
        return;
    }
    gameController->clear();
    gameController->disableSelfUpdate();
    if (const auto& gameModel = _game->gameModel(); gameModel && gameModel->isOverviewPlaying())
        gameModel->endOverview();
    gameController->deactivateUi();
    _subViewCanvas->addChild(_game);
    _subViewCanvas->addChild(terrainView);
    _terrainEditor = platform::create<TerrainEditorController>(terrainModel, terrainView, state);
    _camera->addController(_terrainEditor);
    buildControls();
    Menu::init();
}

void LevelEditor::buildControls() {
    auto gui = ScreenClips::create("SprLevelEditorGui");
    std::weak_ptr<LevelEditor> weak = self<LevelEditor>();
    auto swap = [weak] {
        if (auto editor = weak.lock(); editor && editor->takesInput() && !MenuManager::isShowingStageMenu())
            editor->swapViewsFromView();
    };
    auto& textures = TextureManager::i();
    if (gui) {
        auto playBuild = gui->member("playBuildButton");
        _testButton = sceneButton(playBuild, "selected", swap, "tooltipPlayBuild");
        _buildButton = sceneButton(playBuild, "deselected", swap, "tooltipPlayBuild");
        if (playBuild)
            gui->removeChild(playBuild);
        _gameToolbar = platform::create<platform::Sprite>();
        if (auto toolbar = gui->member("gameToolbar")) {
            auto system = sceneButton(
                toolbar, "systemButton", [] { MenuManager::toggleSystemMenu(); }, "tooltipSystem");
            if (auto art = textures.imageFromSprite("levelEditorGameToolbarBg", *toolbar)) {
                art->touchable = false;
                _gameToolbar->addChild(art);
            }
            if (system)
                _gameToolbar->addChild(system);
            gui->removeChild(toolbar);
        }
        if (auto art = textures.imageFromSprite("levelEditorGuiBg", *gui)) {
            art->touchable = false;
            _uiCanvas->addChild(art);
        }
        _uiCanvas->addChildAt(_gameToolbar, 0);
        // Build mode shows the button that tests.
        if (_testButton)
            _uiCanvas->addChild(_testButton);
    }
    if (Config::DEBUG_MODE) {
        _workingLevels = std::make_shared<WorkingLevelsMenu>(toolsConfig().workingDirectory());
        _workingLevels->showIn(terrainEditorView()->overlay());
    }
    // Presses on the controls stop there.
    _uiCanvas->addEventListener(platform::TouchEvent::TOUCH, [](platform::Event& event) {
        if (auto* touch = dynamic_cast<platform::TouchEvent*>(&event))
            touch->stopPropagation();
    });
}

void LevelEditor::start() {
    Menu::start();
    // Loads the arena once with the level built from the editor, then shows the editor again, where it was.
    swapViews();
    swapViews();
    if (!_subscribed && InputContainer::exists()) {
        auto& hub = InputContainer::inputt();
        hub.listen<&LevelEditor::update>(platform::EnterFrameEvent::ENTER_FRAME, self<LevelEditor>());
        hub.listen<&LevelEditor::keyDown>(platform::KeyboardEvent::KEY_DOWN, self<LevelEditor>());
        _subscribed = true;
    }
}

std::shared_ptr<TerrainEditorModel> LevelEditor::terrainEditorModel() const {
    return _terrainEditor ? _terrainEditor->terrainEditorModel() : nullptr;
}

std::shared_ptr<TerrainEditorView> LevelEditor::terrainEditorView() const {
    return _terrainEditor ? _terrainEditor->terrainEditorView() : nullptr;
}

EditedLevel LevelEditor::edited(const std::string& fileName, const std::string& levelName) const {
    if (!_terrainEditor) {
        EditedLevel level;
        level.levelName = levelName;
        level.levelFileName = fileName;
        return level;
    }
    return _terrainEditor->getLevel(fileName, levelName);
}

void LevelEditor::swapViewsFromView(const Character* character) {
    if (!_model)
        return;
    const bool testing = _model->editorMode == LevelEditorMode::EditTerrain;
    if (_testButton && _buildButton) {
        (testing ? _testButton : _buildButton)->removeFromParent();
        _uiCanvas->addChild(testing ? _buildButton : _testButton);
    }
    if (_gameToolbar) {
        if (testing)
            _gameToolbar->removeFromParent();
        else
            _uiCanvas->addChildAt(_gameToolbar, 0);
    }
    swapViews(character);
}

void LevelEditor::swapViews(const Character* character) {
    if (!_model || !_game || !_game->gameController())
        return;
    const auto& gameController = _game->gameController();
    if (_model->editorMode == LevelEditorMode::EditTerrain) {
        _model->editorMode = LevelEditorMode::EditCreature;
        _terrainEditor->hide();
        const auto offset = terrainEditorView()->camera().offset;
        _terrainEditingPosRemembered = offset;
        const Character& who = character ? *character : GameCookie::i().currentCharacter();
        auto level = platform::create<Level>(-1, who);
        _testLevel = level;
        LevelEditorModel::testXML(edited(_levelFileName, _levelName), *level);
        level->levelName = _levelName;
        level->levelFileName = _levelFileName;
        level->levelOptions = terrainEditorView()->toolbar().levelOptions();
        gameController->activateUi();
        gameController->refreshLevelPieces();
        gameController->startArenaPressed();
    } else {
        _model->editorMode = LevelEditorMode::EditTerrain;
        if (GameState::i().running)
            gameController->stopArenaPressed();
        gameController->clear();
        gameController->deactivateUi();
        _terrainEditor->show();
        _terrainEditor->moveScreenTo(_terrainEditingPosRemembered);
    }
}

LevelSaveForm::Outcome LevelEditor::saveOfficialLevel(const std::string& fileName, const std::string& levelName) {
    if (!_model)
        return {false, "The editor is not ready.", {}};
    LevelSaveForm form(*_model,
                       [this](const std::string& file, const std::string& name) { return edited(file, name); });
    auto outcome = form.save(levelName, fileName);
    if (outcome.close) {
        _levelName = levelName;
        _levelFileName = fileName;
    }
    return outcome;
}

void LevelEditor::update(platform::Event&) {
    if (!_game || unloaded())
        return;
    _camera->update();
    _model->update();
    if (const auto& gameController = _game->gameController())
        gameController->update();
}

void LevelEditor::keyDown(platform::KeyboardEvent& event) {
    if (!takesInput() || MenuManager::isShowingStageMenu())
        return;
    if (int(event.keyCode) == TEST_DART_KEY)
        swapViewsFromView(&Character::DART);
}

std::shared_ptr<platform::Texture> LevelEditor::getScreenshotTexture(const std::string& textureName) {
    return _game ? _game->getScreenshotTexture(textureName) : nullptr;
}

void LevelEditor::unload() {
    Menu::unload();
    if (_unloadedEditor)
        return;
    _unloadedEditor = true;
    if (_listeningForTextures) {
        TextureLoader::i().unlisten<&LevelEditor::texturesLoaded>("complete", self<LevelEditor>());
        _listeningForTextures = false;
    }
    if (_subscribed && InputContainer::exists()) {
        auto& hub = InputContainer::inputt();
        hub.unlisten<&LevelEditor::update>(platform::EnterFrameEvent::ENTER_FRAME, self<LevelEditor>());
        hub.unlisten<&LevelEditor::keyDown>(platform::KeyboardEvent::KEY_DOWN, self<LevelEditor>());
        _subscribed = false;
    }
    if (_camera)
        _camera->unload();
    if (_terrainEditor)
        _terrainEditor->unload();
    else
        TerrainEditorState::i().clear();
    if (_workingLevels)
        _workingLevels->dispose();
    if (_model)
        _model->unload();
    if (_game)
        _game->unload();
    GameState::i().editingLevel = false;
    // The level of the last test is the current one, unless the way out has made another level current already.
    if (Level::isSet() && (Level::i() == _testLevel.lock() || Level::i() == _level))
        Level::i()->dispose();
    if (currentEditor().lock().get() == this)
        currentEditor().reset();
}
