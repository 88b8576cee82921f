/*
 * Forwards the level-play screen's calls to the arena model and to the shared GameState and
 * ArenaState. Notices flow the other way: setUp listens to the model, and passOn raises each event
 * again on this link, where the screen listens. The link keeps no play state of its own, so a
 * value set here is the same one the arena view reads from GameState.
 */
#include "screens/play/ArenaModelLink.h"

#include "core/events/GameEvent.h"
#include "screens/play/AbilityDeckInterface.h"
#include "world/GameState.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/arena/replays/Replay.h"

void ArenaModelLink::setUp() {
    ArenaPlayModel::setUp();
    const auto me = self<ArenaModelLink>();
    // A notice missing from this list stays with the inner model, so a new kind that the screen
    // needs must be added here.
    for (const char* type :
         {ArenaEvent::DRAW_LEVEL, ArenaEvent::LEVEL_FINISHED, ArenaEvent::CREATURE_DIED, ArenaEvent::ENABLE_INPUT,
          ArenaEvent::DISABLE_INPUT, ArenaEvent::SHOW_BUTTON_ARROWS, ArenaEvent::TUTORIAL_PAUSE,
          ArenaEvent::STAR_COLLECTED, ArenaEvent::ABILITY_STARTED, ArenaEvent::ABILITY_ENDED,
          ArenaEvent::SHELL_LAUNCHED, ArenaEvent::SHELL_EXPLODED, ArenaEvent::SHAKE_SCREEN, GameEvent::NEW_SKINNABLE,
          GameEvent::DESTROY_SKINNABLE, GameEvent::RESET, GameEvent::START_MOVE_SCREEN, GameEvent::MOVE_SCREEN_TO,
          GameEvent::ZOOM_SCREEN_TO})
        _model->listen<&ArenaModelLink::passOn>(type, me);
}

void ArenaModelLink::start() {
    _model->start();
}
void ArenaModelLink::stop() {
    _model->stop();
}
void ArenaModelLink::clear() {
    _model->clear();
}
void ArenaModelLink::loadLevel() {
    _model->loadLevel();
}
void ArenaModelLink::finishedLevel() {
    _model->finishedLevel();
}
void ArenaModelLink::startAction() {
    _model->startAction();
}
void ArenaModelLink::endAction() {
    _model->endAction();
}
void ArenaModelLink::registerDeck(const std::shared_ptr<AbilityDeckInterface>& deck) {
    _model->registerDeck(deck);
}
void ArenaModelLink::startCannonMoving() {
    _model->startCannonMoving(false);
}
double ArenaModelLink::cannonMinAltitude() const {
    return _model->cannonMinAltitude();
}

// The replay is fetched at each call, so the answer follows the state's current replay; without
// one the result is empty, not a zero time.
std::optional<std::string> ArenaModelLink::levelTime() const {
    const auto replay = ArenaState::i().replay();
    if (!replay)
        return std::nullopt;
    return replay->timeFormatted();
}

std::string ArenaModelLink::formatTime(int ticks) const {
    return Replay::formatTime(ticks);
}
void ArenaModelLink::update() {
    _model->update();
}

// The model's listeners go before its own unload, so notices raised while it shuts down are no
// longer forwarded. The base class comes last, once the inner model is done.
void ArenaModelLink::unload() {
    _model->removeEventListeners();
    _model->unload();
    ArenaPlayModel::unload();
}

bool ArenaModelLink::running() const {
    return GameState::i().running;
}
void ArenaModelLink::setRunning(bool running) {
    GameState::i().running = running;
}
// A factor and not a yes or no: 1 means running at full speed, so it must not be tested as a plain
// truth value.
double ArenaModelLink::paused() const {
    return GameState::i().paused;
}
void ArenaModelLink::setPaused(double factor) {
    GameState::i().paused = factor;
}
bool ArenaModelLink::editingLevel() const {
    return GameState::i().editingLevel;
}
bool ArenaModelLink::isOutro() const {
    return GameState::i().isOutro();
}
void ArenaModelLink::saveLevelFinishStats() {
    GameState::i().saveLevelFinishStats();
}
int ArenaModelLink::previousBestTime() const {
    return GameState::i().previousBestTime;
}
void ArenaModelLink::clearPlayState() {
    GameState::i().clear();
}
