/*
 * Stacks the level's views beneath a layer of corner buttons. Start and stop presses leave as
 * events for the controller, while the two corner buttons call the menu manager directly. setUp
 * builds both buttons and addView then keeps one of them on show, so setUp must come first. unload
 * also undoes what reaches outside this view: the listener on the graphics options and the tweaker
 * in the menu layer.
 */
#include "screens/play/GameView.h"

#include "core/Config.h"
#include "core/cookies/GraphicsCookie.h"
#include "core/events/GameEvent.h"
#include "core/events/OptionsEvent.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "gui/tweens/UiServices.h"
#include "gui/utils/DisplayUtils.h"
#include "gui/widgets/QuibSceneButton.h"
#include "platform/clips/SimpleButton.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/levelEditor/VariableTweaker.h"
#include "screens/play/GameModel.h"
#include "world/levels/Level.h"

#include <algorithm>

namespace {

/// The first drawn button of a clip, depth first.
std::shared_ptr<platform::clips::SimpleButton> firstButton(const std::shared_ptr<platform::clips::Clip>& clip) {
    if (!clip)
        return nullptr;
    // The clip itself is tested before its children, so a clip that is already a button is
    // returned as it is.
    if (auto button = std::dynamic_pointer_cast<platform::clips::SimpleButton>(clip))
        return button;
    for (const auto& child : clip->children())
        if (auto button = firstButton(child))
            return button;
    return nullptr;
}

} // namespace

std::shared_ptr<QuibSceneButton> GameView::cornerButton(const char* symbol, std::function<void()> click) {
    // Both corner drawings name their button "button"; their textures are named by the drawing, so that one
    // does not show the other's art.
    auto button = QuibSceneButton::fromSimpleButton(firstButton(ScreenClips::create(symbol)), std::move(click),
                                                    std::nullopt, std::nullopt, true, std::string(symbol));
    if (!button)
        return nullptr;
    const auto screen = Utils::getScreenSize();
    const auto box = button->bounds();
    // Shifts the button so that its drawn box, not its origin, keeps the margin from the right and
    // top edges. On a screen 960 wide, a box from 10 to 50 with x at 25 gives 960 - 20 - 30 + 25 =
    // 935 less the margin, which puts the box's right edge at 960 less the margin.
    button->x = screen.x - box.width / 2 - BUTTON_MARGIN - (box.x + box.width / 2) + button->x;
    button->y = box.height / 2 + BUTTON_MARGIN - (box.y + box.height / 2) + button->y;
    return button;
}

void GameView::setUp() {
    View::setUp();
    _viewCanvas = platform::create<platform::Sprite>();
    addChild(_viewCanvas);
    _uiCanvas = platform::create<platform::Sprite>();
    // The canvas is made even when it is not shown, so the buttons have a parent and activateUi
    // can attach it later.
    if (GraphicsCookie::i().getOption(GraphicsCookie::SHOW_UI) || Config::MOBILE_VERSION)
        addChild(_uiCanvas);
    _systemButton = cornerButton("SprSystemMenuButton", [] { MenuManager::toggleSystemMenu(); });
    _skipButton = cornerButton("SprSkipIntroButton", [] {
        if (auto* manager = MenuManager::i()) {
            // The level is read at the click, not when the button is made, so it is the one
            // current at that moment.
            const auto level = Level::i();
            LoadedLevel current;
            current.level = level;
            current.levelId = level->levelId;
            current.character = level->character;
            current.levelFileName = level->levelFileName;
            manager->nextLevel(current);
        }
    });
    if (_systemButton)
        _uiCanvas->addChild(_systemButton);
    if (_skipButton)
        _uiCanvas->addChild(_skipButton);
    GraphicsCookie::i().listen<&GameView::showUiChanged>(OptionsEvent::SHOW_UI_CHANGED, self<GameView>());
    _variableTweaker = platform::create<VariableTweaker>();
    _variableTweaker->setVisible(false);
    // The tweaker hangs in the menu layer, not under this view, so taking the view off the stage
    // does not remove it; unload has to.
    if (const auto layer = UiServices::menuLayer())
        layer->addChild(_variableTweaker);
}

void GameView::addView(const std::shared_ptr<View>& view, bool isIntro) {
    const auto& shown = isIntro ? _skipButton : _systemButton;
    const auto& hidden = isIntro ? _systemButton : _skipButton;
    // Both buttons stay held by their members, so the one taken off here is kept and a later call
    // can put it back.
    if (hidden)
        hidden->removeFromParent();
    if (shown)
        _uiCanvas->addChild(shown);
    _views.push_back(view);
    _viewCanvas->addChild(view);
}

void GameView::activateUi() {
    addChild(_uiCanvas);
}
void GameView::deactivateUi() {
    _uiCanvas->removeFromParent();
}

void GameView::finishLevel(std::function<void()> retry) {
    auto dialog = MenuManager::showLevelComplete();
    // Without a dialog there is nothing to listen to, and the retry is dropped.
    if (!dialog || !retry)
        return;
    dialog->addEventListener(GameEvent::STOP_ARENA_PRESSED, [retry = std::move(retry)](platform::Event&) { retry(); });
}

void GameView::startArenaPressed() {
    GameEvent event(GameEvent::START_ARENA_PRESSED);
    dispatchEvent(event);
}

void GameView::stopArenaPressed() {
    GameEvent event(GameEvent::STOP_ARENA_PRESSED);
    dispatchEvent(event);
}

int GameView::getLevelId() const {
    // A model without a level gives -1.
    return _gameModel->level ? _gameModel->level->levelId : -1;
}

void GameView::keyDown(platform::KeyboardEvent& event) {
    if (!_gameModel->active || MenuManager::isShowingStageMenu() || InputContainer::inputt().isShiftDown())
        return;
    const auto& toggle = Config::KEYS_TOGGLE_VARIABLE_TWEAKER;
    if (_variableTweaker && std::find(toggle.begin(), toggle.end(), static_cast<int>(event.keyCode)) != toggle.end())
        _variableTweaker->setVisible(!_variableTweaker->visible());
    // Each key that gets past the guard asks to end the overview, the tweaker's key included; the
    // controller ignores the event once the overview is over.
    GameEvent overview(GameEvent::END_OVERVIEW);
    dispatchEvent(overview);
}

void GameView::showUiChanged(platform::Event& event) {
    // On mobile the button canvas is attached whatever the option says, as in setUp, so a change
    // of the option is ignored.
    if (Config::MOBILE_VERSION)
        return;
    if (auto* options = dynamic_cast<OptionsEvent*>(&event)) {
        if (options->newVal)
            activateUi();
        else
            deactivateUi();
    }
}

void GameView::unload() {
    if (_unloaded)
        return;
    _unloaded = true;
    View::unload();
    // The options object is shared beyond this screen; from here on, a change of the option no
    // longer attaches or removes the canvas of an unloaded view.
    GraphicsCookie::i().unlisten<&GameView::showUiChanged>(OptionsEvent::SHOW_UI_CHANGED, self<GameView>());
    if (_variableTweaker)
        _variableTweaker->removeFromParent();
    removeChildren();
    _gameController.reset();
}
