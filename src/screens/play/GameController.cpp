/*
 * Runs the level's frame loop and passes requests between the game model, the game view and the
 * arena. A press in the view arrives as an event and goes to the model; if the model allows it,
 * START_ARENA or STOP_ARENA comes back and is carried out on the arena and the view. The three
 * setters must run before start, which uses the model directly and reaches the arena and the view
 * through its events. After unload, update does nothing and the view and arena pointers are empty.
 */
#include "screens/play/GameController.h"

#include "core/events/GameEvent.h"
#include "core/utils/LogUtils.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "gui/tweens/UiServices.h"
#include "platform/scene/DisplayEvents.h"
#include "screens/MenuManager.h"
#include "screens/menus/Dialogs.h"
#include "screens/play/ArenaController.h"
#include "screens/play/GameModel.h"
#include "screens/play/GameView.h"
#include "world/GameState.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaState.h"
#include "world/levels/Level.h"

void GameController::start() {
    InputContainer::inputt().listen<&GameController::enterFrame>(platform::EnterFrameEvent::ENTER_FRAME,
                                                                 self<GameController>());
    _selfUpdating = true;
    _gameModel->active = true;
    platform::Event none("start");
    // Ends the overview at once instead of letting it count down: the camera is sent to its end
    // position and the arena is asked to start within this call. The event is a dummy, as the
    // handler ignores it.
    endOverview(none);
}

void GameController::setGameModel(const std::shared_ptr<GameModel>& model) {
    _gameModel = model;
    const auto me = self<GameController>();
    model->listen<&GameController::moveScreenHandler>(GameEvent::MOVE_SCREEN, me);
    model->listen<&GameController::moveScreenToHandler>(GameEvent::MOVE_SCREEN_TO, me);
    model->listen<&GameController::zoomScreenHandler>(GameEvent::ZOOM_SCREEN, me);
    model->listen<&GameController::zoomScreenToHandler>(GameEvent::ZOOM_SCREEN_TO, me);
    model->listen<&GameController::endAnimationFinished>(GameEvent::END_ANIMATION_FINISHED, me);
    model->listen<&GameController::startArena>(GameEvent::START_ARENA, me);
    model->listen<&GameController::stopArena>(GameEvent::STOP_ARENA, me);
    model->listen<&GameController::endOverview>(GameEvent::END_OVERVIEW, me);
}

void GameController::setGameView(const std::shared_ptr<GameView>& view) {
    _gameView = view;
    addController(view);
    const auto me = self<GameController>();
    view->listen<&GameController::startArenaPressedHandler>(GameEvent::START_ARENA_PRESSED, me);
    view->listen<&GameController::stopArenaPressedHandler>(GameEvent::STOP_ARENA_PRESSED, me);
    view->listen<&GameController::zoomScreenHandler>(GameEvent::ZOOM_SCREEN, me);
    view->listen<&GameController::moveScreenHandler>(GameEvent::MOVE_SCREEN, me);
    view->listen<&GameController::endOverview>(GameEvent::END_OVERVIEW, me);
    // END_ANIMATION_FINISHED is used in both directions: from the view it asks the model to end
    // the animation, and from the model it opens the level-complete dialog through
    // endAnimationFinished.
    view->listen<&GameController::endFinishedAnimation>(GameEvent::END_ANIMATION_FINISHED, me);
}

void GameController::setArenaController(const std::shared_ptr<ArenaController>& controller) {
    _arenaController = controller;
    addController(controller);
    const auto me = self<GameController>();
    controller->listen<&GameController::finishedLevel>(ArenaEvent::LEVEL_FINISHED, me);
    // A creature's death is handled like a stop request, so on an autostart level the arena starts
    // again right away.
    controller->listen<&GameController::stopArenaPressedHandler>(ArenaEvent::CREATURE_DIED, me);
    controller->listen<&GameController::pause>(ArenaEvent::PAUSE, me);
    controller->listen<&GameController::unPause>(ArenaEvent::UN_PAUSE, me);
}

void GameController::startArenaPressed() {
    _gameModel->startArenaPressed();
}
void GameController::stopArenaPressed() {
    _gameModel->stopArenaPressed();
}

void GameController::startArena(platform::Event&) {
    _arenaController->start();
    _gameView->startArena();
}

void GameController::stopArena(platform::Event&) {
    _gameView->stopArena();
    _arenaController->stop();
}

void GameController::activateUi() {
    _gameView->activateUi();
    _gameModel->active = true;
}

// Besides taking the buttons away, this resets the arena and halts update, so no frames run until
// active is set again.
void GameController::deactivateUi() {
    _gameView->deactivateUi();
    _arenaController->reset();
    _gameModel->active = false;
}

void GameController::pause(platform::Event&) {
    GameState::i().paused = 0.99;
}
void GameController::unPause(platform::Event&) {
    GameState::i().paused = 1;
}

void GameController::refreshLevelPieces() {
    _arenaController->loadLevel();
}

const std::vector<CollectedFruit>& GameController::getCollectedFruit() const {
    return _arenaController->getCollectedFruit();
}

void GameController::endOverview(platform::Event&) {
    if (!_gameModel->isOverviewPlaying())
        return;
    // The model's overview must end first, because startArenaPressed is ignored while it plays.
    _gameModel->endOverview();
    startArenaPressed();
}

void GameController::endFinishedAnimation(platform::Event&) {
    if (_gameModel->isEndAnimationPlaying())
        _gameModel->endFinishAnimation();
}

// The model's stopArena does nothing when the arena is not running, but an autostart level is
// started again either way.
void GameController::retryLevel() {
    _gameView->activateUi();
    stopArenaPressed();
}

void GameController::endAnimationFinished(platform::Event&) {
    const auto me = self<GameController>();
    // The weak pointer keeps the dialog's listener from holding this controller alive; a retry
    // after the controller has gone does nothing.
    _gameView->finishLevel([weak = std::weak_ptr<GameController>(me)] {
        if (auto controller = weak.lock())
            controller->retryLevel();
    });
}

void GameController::finishedLevel(platform::Event&) {
    // While a level is being edited, a win just stops the arena and is neither logged nor saved.
    if (GameState::i().editingLevel) {
        stopArenaPressed();
        return;
    }
    const auto level = Level::i();
    LogUtils::logLevelWon(level->levelId, UiServices::now());
    GameState::i().saveLevelFinishStats();
    // The level-complete dialog shows the time of this win: the ticks from the first shot to the last target.
    LevelCompleteHooks::finishTime = [time = std::int32_t(ArenaState::i().roundTimer)] {
        return std::optional<std::int32_t>(time);
    };
    _arenaController->finishedLevel();
    _gameModel->finishedLevel(getCollectedFruit());
}

void GameController::update() {
    if (_unloaded || !_gameModel || !_gameModel->active)
        return;
    if (MenuManager::isShowingStageMenu()) {
        // Without the reset, time spent under a dialog would count as slow frames in the first
        // window afterwards.
        frameRatemanager.reset();
        return;
    }
    // Any step may end the screen (the end-of-level flight asks for the next level): hold the triple for the
    // rest of the frame and run nothing more once it has been unloaded.
    const auto keep = self<GameController>();
    const auto model = _gameModel;
    const auto view = _gameView;
    const auto arena = _arenaController;
    frameRatemanager.update();
    MoveZoomController::update();
    if (_unloaded)
        return;
    model->update();
    if (_unloaded)
        return;
    view->update();
    if (_unloaded)
        return;
    arena->update();
}

void GameController::keyDown(platform::KeyboardEvent& event) {
    if (!MenuManager::isShowingStageMenu())
        MoveZoomController::keyDown(event);
}

void GameController::disableSelfUpdate() {
    if (InputContainer::exists())
        InputContainer::inputt().unlisten<&GameController::enterFrame>(platform::EnterFrameEvent::ENTER_FRAME,
                                                                       self<GameController>());
    _selfUpdating = false;
}

void GameController::clear() {
    _arenaController->clear();
}

void GameController::unload() {
    if (_unloaded)
        return;
    // Set first, so that a second call made from within the steps below returns at once.
    _unloaded = true;
    MoveZoomController::unload();
    disableSelfUpdate();
    GameState::i().clear();
    // The hook outlives this controller; left in place, it would give a later dialog this level's
    // time.
    LevelCompleteHooks::finishTime = {};
    if (_gameView)
        _gameView->unload();
    if (_arenaController)
        _arenaController->unload();
    if (_gameModel)
        _gameModel->unload();
    // The view and the arena's controller hold this controller in turn: letting go of them lets the screen's
    // parts go with the screen.
    _subControllers.clear();
    // The model pointer stays, so gameModel() still answers after unload, while gameView() and
    // arenaController() return null.
    _gameView.reset();
    _arenaController.reset();
}
