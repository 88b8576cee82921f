/*
 * Wires the arena's model and view together through event listeners and drives both. The two
 * setters must run before start, loadLevel or update, because those use the pointers without a
 * test. A press leaves the view as START_ACTION and ends as a call on the model, while a notice
 * such as DRAW_LEVEL or STAR_COLLECTED takes the opposite way. Unloading empties the view pointer,
 * so the camera methods test it and the per-frame update stops at a flag.
 */
#include "screens/play/ArenaController.h"

#include "core/events/GameEvent.h"
#include "screens/play/ArenaView.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/levels/Level.h"

// One static event serves as the default argument of pause and unPause, so other handlers can call
// them without an event of their own. Both ignore what it holds.
platform::Event& ArenaController::none() {
    static platform::Event event("none");
    return event;
}

void ArenaController::setArenaModel(const std::shared_ptr<ArenaModel>& model) {
    _arenaModel = model;
    const auto me = self<ArenaController>();
    model->listen<&ArenaController::drawLevel>(ArenaEvent::DRAW_LEVEL, me);
    // These notices need no work here; passOn hands each one upward unchanged.
    for (const char* type : {GameEvent::START_MOVE_SCREEN, ArenaEvent::LEVEL_FINISHED, GameEvent::ZOOM_SCREEN_TO,
                             GameEvent::MOVE_SCREEN_TO, ArenaEvent::CREATURE_DIED})
        model->listen<&ArenaController::passOn>(type, me);
    model->listen<&ArenaController::enableInput>(ArenaEvent::ENABLE_INPUT, me);
    model->listen<&ArenaController::disableInput>(ArenaEvent::DISABLE_INPUT, me);
    model->listen<&ArenaController::showButtonArrows>(ArenaEvent::SHOW_BUTTON_ARROWS, me);
    model->listen<&ArenaController::tutorialPause>(ArenaEvent::TUTORIAL_PAUSE, me);
    model->listen<&ArenaController::starCollected>(ArenaEvent::STAR_COLLECTED, me);
    model->listen<&ArenaController::abilityStarted>(ArenaEvent::ABILITY_STARTED, me);
    model->listen<&ArenaController::abilityEnded>(ArenaEvent::ABILITY_ENDED, me);
}

void ArenaController::setArenaView(const std::shared_ptr<ArenaView>& view) {
    _arenaView = view;
    const auto me = self<ArenaController>();
    view->listen<&ArenaController::passOn>(GameEvent::MOVE_SCREEN_TO, me);
    view->listen<&ArenaController::passOn>(GameEvent::ZOOM_SCREEN_TO, me);
    view->listen<&ArenaController::startAction>(ArenaEvent::START_ACTION, me);
    view->listen<&ArenaController::endAction>(ArenaEvent::END_ACTION, me);
    view->listen<&ArenaController::tutorialPause>(ArenaEvent::TUTORIAL_PAUSE, me);
    view->listen<&ArenaController::hideButtonArrows>(ArenaEvent::STOP_HILIGHTING_BUTTON, me);
    view->listen<&ArenaController::pause>(ArenaEvent::PAUSE, me);
    view->listen<&ArenaController::unPause>(ArenaEvent::UN_PAUSE, me);
}

void ArenaController::start() {
    _arenaModel->start();
    _arenaView->showUi();
}

void ArenaController::stop() {
    _arenaModel->stop();
    _arenaView->hideUi();
}

void ArenaController::clear() {
    _arenaModel->clear();
    _arenaView->clear();
}

// The state is reset before the model loads into it, and the deck is rebuilt from the current
// level before the model starts on that level.
void ArenaController::loadLevel() {
    ArenaState::i().reset();
    _arenaView->changeDeck();
    _arenaModel->loadLevel();
}

// The view goes first because it swaps in the cannon deck and registers it with the model, which
// then marks the level finished.
void ArenaController::finishedLevel() {
    _arenaView->finishedLevel();
    _arenaModel->finishedLevel();
}

void ArenaController::update() {
    if (_unloaded)
        return;
    // A tick can end in unload, which drops the view pointer. These local copies keep all three
    // objects alive until the function returns.
    const auto keep = self<ArenaController>();
    const auto model = _arenaModel;
    const auto view = _arenaView;
    model->update();
    // Tested again because the model's tick may have unloaded the arena; the view must not be
    // stepped after that.
    if (!_unloaded)
        view->update();
}

void ArenaController::reset() {
    _arenaView->reset();
}

void ArenaController::unload() {
    if (_unloaded)
        return;
    // Set before any other step, so a call that comes back here during the unload returns at once.
    _unloaded = true;
    Controller::unload();
    ArenaState::unload();
    if (_arenaModel) {
        _arenaModel->removeEventListeners();
        _arenaModel->unload();
    }
    if (_arenaView) {
        _arenaView->removeEventListeners();
        _arenaView->unload();
    }
    // The view holds this controller; letting go of it lets both go with the screen.
    _arenaView.reset();
}

const std::vector<CollectedFruit>& ArenaController::getCollectedFruit() const {
    return _arenaModel->getCollectedFruit();
}

platform::Vec2 ArenaController::hackPos() const {
    return _arenaView ? _arenaView->hackPos() : platform::Vec2{};
}
void ArenaController::moveScreen(platform::Vec2 delta) {
    if (_arenaView)
        _arenaView->moveScreen(delta);
}
void ArenaController::moveScreenTo(platform::Vec2 pos) {
    if (_arenaView)
        _arenaView->moveScreenTo(pos);
}
void ArenaController::zoomScreen(double factor) {
    if (_arenaView)
        _arenaView->zoomScreen(factor);
}

void ArenaController::startAction(platform::Event&) {
    _arenaModel->startAction();
}
void ArenaController::endAction(platform::Event&) {
    _arenaModel->endAction();
}
void ArenaController::disableInput(platform::Event&) {
    _arenaView->disableInput();
}
void ArenaController::enableInput(platform::Event&) {
    _arenaView->enableInput();
}

// Sends a new event from this controller instead of the one received, so listeners get the same
// notice whether the view, a tutorial or a highlighted button asked for the pause.
void ArenaController::pause(platform::Event&) {
    ArenaEvent event(ArenaEvent::PAUSE);
    dispatchEvent(event);
}

void ArenaController::unPause(platform::Event&) {
    ArenaEvent event(ArenaEvent::UN_PAUSE);
    dispatchEvent(event);
}

void ArenaController::showButtonArrows(platform::Event&) {
    pause();
    _arenaView->hilightButton();
}

void ArenaController::tutorialPause(platform::Event&) {
    pause();
    // The flag makes the view hold its camera still and lift the pause at the next press or key.
    _arenaView->tutorialPaused = true;
}

void ArenaController::hideButtonArrows(platform::Event&) {
    unPause();
    _arenaView->stopHilightButton();
}

void ArenaController::starCollected(platform::Event&) {
    _arenaView->starCollected();
}

void ArenaController::abilityStarted(platform::Event& event) {
    // The ability travels only in an ArenaEvent; an event of another type is ignored.
    if (auto* arena = dynamic_cast<ArenaEvent*>(&event))
        _arenaView->abilityStarted(arena->ability);
}

void ArenaController::abilityEnded(platform::Event&) {
    _arenaView->abilityEnded();
}
void ArenaController::drawLevel(platform::Event&) {
    _arenaView->drawLevel();
}
