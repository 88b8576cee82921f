/*
 * Stacks the level editor's two sub-views under a layer of controls and flips those controls when
 * the mode is swapped through it. setUp creates both layers, so it has to run before the game view
 * and the terrain view are handed in. The swap button and the test key apply the same input checks
 * and meet in swapViews, which changes the buttons and then passes the swap on to the controller.
 * The controller is held weakly and locked for each use, so every path through it has an answer
 * for a controller that is gone.
 */
#include "screens/levelEditor/LevelEditorView.h"

#include "core/Character.h"
#include "core/Config.h"
#include "core/utils/Utils.h"
#include "graphics/TextureManager.h"
#include "gui/widgets/QuibSceneButton.h"
#include "gui/widgets/QuibTooltip.h"
#include "platform/clips/SimpleButton.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/Image.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/levelEditor/LevelEditor.h"
#include "screens/levelEditor/LevelEditorController.h"
#include "screens/levelEditor/TerrainEditorView.h"
#include "screens/levelEditor/WorkingLevelsMenu.h"

namespace {

// The slot holds a weak pointer, so being registered here does not keep a closed view alive.
std::weak_ptr<LevelEditorView>& liveView() {
    static std::weak_ptr<LevelEditorView> view;
    return view;
}

/// The pause button and the Test/Build pair are drawn as buttons inside containers; each becomes a GPU button with
/// its own textures.
std::shared_ptr<QuibSceneButton> sceneButton(const std::shared_ptr<platform::clips::Clip>& parent,
                                             const std::string& name, std::function<void()> click,
                                             const std::string& tooltipKey) {
    // A missing container and a missing button end the same way: a logged error and a null result,
    // which callers must check before adding the button.
    auto drawn = parent ? parent->memberAs<platform::clips::SimpleButton>(name) : nullptr;
    if (!drawn) {
        Utils::logError("Couldn't initButton: " + name);
        return nullptr;
    }
    auto button = QuibSceneButton::fromSimpleButton(drawn, std::move(click), std::nullopt, std::nullopt, true,
                                                    "levelEditorGui_" + name);
    // The drawn button leaves its container so that an image made from the container afterwards
    // does not show it a second time.
    parent->removeChild(drawn);
    if (button)
        QuibTooltip::forDisplayObject(button, Utils::localize(tooltipKey));
    return button;
}

} // namespace

// Null before the first setUp, after unload, and once the view has been destroyed, so callers
// check the result.
std::shared_ptr<LevelEditorView> LevelEditorView::i() {
    return liveView().lock();
}

LevelEditorView::LevelEditorView(std::shared_ptr<DesktopLevelEditorModel> model,
                                 const std::shared_ptr<LevelEditorController>& controller,
                                 std::function<bool()> takesInput)
    : _levelEditorModel(std::move(model)), _levelEditorController(controller), _takesInput(std::move(takesInput)) {}

void LevelEditorView::setUp() {
    View::setUp();
    // A second view takes over the slot even while the first still lives; unload allows for that
    // by comparing before it clears.
    if (!liveView().expired())
        Utils::log("LevelEditorView.i unexpectedly non-null, replacing.");
    liveView() = self<LevelEditorView>();
    // The order of the two addChild calls sets the depth: the controls are added last and so lie
    // over both sub-views.
    _subViewCanvas = platform::create<platform::Sprite>();
    addChild(_subViewCanvas);
    _uiCanvas = platform::create<platform::Sprite>();
    addChild(_uiCanvas);
    buildControls();
    // Presses on the controls stop there.
    _uiCanvas->addEventListener(platform::TouchEvent::TOUCH, [](platform::Event& event) {
        if (auto* touch = dynamic_cast<platform::TouchEvent*>(&event))
            touch->stopPropagation();
    });
}

void LevelEditorView::buildControls() {
    auto gui = ScreenClips::create("SprLevelEditorGui");
    if (!gui)
        return;
    // The view owns the buttons and the buttons own this callback, so a strong pointer here would
    // form a cycle and keep the view alive.
    std::weak_ptr<LevelEditorView> weak = self<LevelEditorView>();
    auto swap = [weak] {
        // swapViews makes no such checks itself, so each input path has to make them before
        // calling it.
        if (auto view = weak.lock(); view && view->_takesInput() && !MenuManager::isShowingStageMenu())
            view->swapViews();
    };
    auto& textures = TextureManager::i();
    auto playBuild = gui->member("playBuildButton");
    // Both buttons are built now, but only one is on the canvas at a time; the other waits in its
    // member until swapViews exchanges them.
    _testButton = sceneButton(playBuild, "selected", swap, "tooltipPlayBuild");
    _buildButton = sceneButton(playBuild, "deselected", swap, "tooltipPlayBuild");
    if (playBuild)
        gui->removeChild(playBuild);
    _gameToolbar = platform::create<platform::Sprite>();
    if (auto toolbar = gui->member("gameToolbar")) {
        // The pause button is taken out before the toolbar's art is made, then added over that art
        // as a live button.
        auto system = sceneButton(
            toolbar, "systemButton", [] { MenuManager::toggleSystemMenu(); }, "tooltipSystem");
        if (auto art = textures.imageFromSprite("levelEditorGameToolbarBg", *toolbar)) {
            // The art is only a picture; untouchable, it leaves presses to what lies around and
            // below it.
            art->touchable = false;
            _gameToolbar->addChild(art);
        }
        if (system)
            _gameToolbar->addChild(system);
        gui->removeChild(toolbar);
    }
    // By now the swap buttons and the toolbar have been removed from the clip, so this image holds
    // just the remaining background.
    if (auto art = textures.imageFromSprite("levelEditorGuiBg", *gui)) {
        art->touchable = false;
        _uiCanvas->addChild(art);
    }
    // Index 0 puts the toolbar beneath the background art, and swapViews uses the same index when
    // it brings the toolbar back.
    _uiCanvas->addChildAt(_gameToolbar, 0);
    // Build mode shows the button that tests.
    if (_testButton)
        _uiCanvas->addChild(_testButton);
}

// Inserting at index 0 keeps the game at the bottom even if the terrain editor was added earlier.
void LevelEditorView::setGameView(const std::shared_ptr<platform::DisplayObject>& gameView) {
    _subViewCanvas->addChildAt(gameView, 0);
}

void LevelEditorView::setTerrainEditorView(const std::shared_ptr<TerrainEditorView>& terrainEditorView) {
    _terrainEditorView = terrainEditorView;
    _subViewCanvas->addChild(terrainEditorView);
    // The drop-down is made once, in debug mode only, and lives in the overlay of the terrain
    // editor; elsewhere workingLevels() stays null.
    if (Config::DEBUG_MODE && !_workingLevels) {
        _workingLevels = std::make_shared<WorkingLevelsMenu>(LevelEditor::toolsConfig().workingDirectory());
        _workingLevels->showIn(terrainEditorView->overlay());
    }
}

LevelSaveForm::Outcome LevelEditorView::saveOfficialLevel(const std::string& fileName, const std::string& levelName) {
    auto controller = _levelEditorController.lock();
    if (!controller)
        return {false, "The editor is not ready.", {}};
    return controller->saveLevel(fileName, levelName);
}

// Gives an empty document when the controller is gone.
platform::Xml LevelEditorView::generateLevelXml() const {
    auto controller = _levelEditorController.lock();
    if (!controller)
        return {};
    return controller->generateLevelXml(controller->levelFileName(), controller->levelName());
}

void LevelEditorView::keyDown(platform::KeyboardEvent& event) {
    if (!_takesInput() || MenuManager::isShowingStageMenu())
        return;
    // The key passes a character along, while the button calls swapViews with none.
    if (int(event.keyCode) == TEST_DART_KEY)
        swapViews(&Character::DART);
}

void LevelEditorView::swapViews(const Character* character) {
    auto controller = _levelEditorController.lock();
    if (!controller)
        return;
    // Read before the controller swaps, so this is the mode being left. Leaving EditTerrain gives
    // true: the Test button and the toolbar go, and the Build button appears. Leaving EditCreature
    // does the reverse.
    const bool testing = controller->mode() == LevelEditorMode::EditTerrain;
    if (_testButton && _buildButton) {
        (testing ? _testButton : _buildButton)->removeFromParent();
        _uiCanvas->addChild(testing ? _buildButton : _testButton);
    }
    if (testing)
        _gameToolbar->removeFromParent();
    else
        _uiCanvas->addChildAt(_gameToolbar, 0);
    controller->swapViews(character);
}

void LevelEditorView::unload() {
    // A repeated call does nothing, so the base unload and the disposal below run once.
    if (_unloaded)
        return;
    _unloaded = true;
    View::unload();
    if (_workingLevels)
        _workingLevels->dispose();
    // If a newer view has taken the slot, it stays registered and only a log line is written.
    if (liveView().lock().get() == this)
        liveView().reset();
    else
        Utils::log("LevelEditorView.i unexpectedly set during unload.");
}
