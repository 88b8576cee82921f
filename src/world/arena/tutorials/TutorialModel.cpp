/*
 * Turns arena ticks, the win and the player's actions into events that move the tutorial cards and
 * switch the button on or off. The base class wraps the raising of events and runs the pulse
 * countdown; the two level classes add scripts in doTutorial, where an increment shows a card and
 * a later tick removes it. The scripts stop once ArenaState reports the level finished, and the
 * first level then carries on from finishedLevel and startAction.
 */
#include "world/arena/tutorials/TutorialModel.h"

#include "core/Character.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaState.h"

void TutorialModel::incrementTutorial() {
    // Just the showing of a next card is held back for this character; removals, jumps and pulses
    // are still raised.
    if (!isDart())
        raiseTutorial(TutorialEvent::INCREMENT_OVERLAY);
}

void TutorialModel::removeCurrentTutorial() {
    raiseTutorial(TutorialEvent::REMOVE_CURRENT);
}

void TutorialModel::gotoTutorialIndex(int index) {
    raiseTutorial(TutorialEvent::GOTO_TUTORIAL_INDEX, index);
}

void TutorialModel::cancelPulse() {
    _pulseTimer = -1;
    raiseTutorial(TutorialEvent::STOP_PULSING);
}

void TutorialModel::update() {
    ArenaModel::update();
    // -1 means idle, while 0 means due now. A timer set to 2 goes to 1, then 0, and raises the
    // event on the third update, going idle first so that it fires once.
    if (_pulseTimer > 0) {
        --_pulseTimer;
    } else if (_pulseTimer == 0) {
        _pulseTimer = -1;
        raiseTutorial(TutorialEvent::START_PULSING);
    }
}

void TutorialModel::finishedLevel() {
    // A script may have switched the button off just before the win; the flight must answer it.
    raiseArena(ArenaEvent::ENABLE_INPUT);
    ArenaModel::finishedLevel();
}

bool TutorialModel::isDart() {
    return ArenaState::i().character == &Character::DART;
}

bool TutorialModel::scriptRuns() {
    return !ArenaState::i().hasFinishedLevel;
}

void TutorialModel::raiseArena(const char* type) {
    ArenaEvent event(type);
    dispatchEvent(event);
}

void TutorialModel::raiseTutorial(const char* type, int index) {
    TutorialEvent event(type, index);
    dispatchEvent(event);
}

// The first level.

std::vector<std::string> TutFirstLevelModel::getOverlays() const {
    return {"SprTutShootJelly", "SprTutExplodeJelly", "SprTutPlantJelly", "SprTutTheGoal", "SprTutFinishedLevel"};
}

void TutFirstLevelModel::doTutorial() {
    ArenaModel::doTutorial();
    // Without this stop, a later step such as tick 71 could switch the button off again after the
    // win.
    if (!scriptRuns())
        return;
    // The button is live for one tick at 30, 45 and 70, then for good from 112. Cards come up at
    // 30, 45, 50 and 70, which uses the first four overlays and leaves the fifth for the win.
    if (isTick(0)) {
        raiseArena(ArenaEvent::DISABLE_INPUT);
    } else if (isTick(30) || isTick(45) || isTick(70)) {
        raiseArena(ArenaEvent::ENABLE_INPUT);
        raiseArena(ArenaEvent::SHOW_BUTTON_ARROWS);
        incrementTutorial();
    } else if (isTick(31) || isTick(46) || isTick(71)) {
        raiseArena(ArenaEvent::DISABLE_INPUT);
        removeCurrentTutorial();
    } else if (isTick(50)) {
        raiseArena(ArenaEvent::TUTORIAL_PAUSE);
        incrementTutorial();
    } else if (isTick(51)) {
        removeCurrentTutorial();
    } else if (isTick(112)) {
        raiseArena(ArenaEvent::ENABLE_INPUT);
        raiseArena(ArenaEvent::SHOW_BUTTON_ARROWS);
    }
}

void TutFirstLevelModel::finishedLevel() {
    // Tested before the base class runs, so a call made when the level is already marked finished
    // neither advances the cards nor restarts the count.
    if (!ArenaState::i().hasFinishedLevel) {
        raiseArena(ArenaEvent::SHOW_BUTTON_ARROWS);
        incrementTutorial();
        _numFlaps = 0;
    }
    TutorialModel::finishedLevel();
}

void TutFirstLevelModel::startAction() {
    TutorialModel::startAction();
    ++_numFlaps;
    // The count restarts at the win, so the first three actions after it leave the closing card
    // alone and the fourth advances past it.
    if (ArenaState::i().hasFinishedLevel && _numFlaps > 3)
        incrementTutorial();
}

// The second level.

std::vector<std::string> TutSecondLevelModel::getOverlays() const {
    return {"SprTutThrust", "SprTutExplodeAgain", "SprTutTheDeck", "SprTutThePowers"};
}

void TutSecondLevelModel::doTutorial() {
    ArenaModel::doTutorial();
    if (!scriptRuns())
        return;
    // Input is off from the start but for one tick at 30, when the button's arrows first show.
    if (isTick(0) || isTick(31)) {
        raiseArena(ArenaEvent::DISABLE_INPUT);
    } else if (isTick(30)) {
        raiseArena(ArenaEvent::ENABLE_INPUT);
        raiseArena(ArenaEvent::SHOW_BUTTON_ARROWS);
    } else if (isTick(50) || isTick(90)) {
        raiseArena(ArenaEvent::ENABLE_INPUT);
        raiseArena(ArenaEvent::SHOW_BUTTON_ARROWS);
        incrementTutorial();
    } else if (isTick(51) || isTick(91)) {
        raiseArena(ArenaEvent::DISABLE_INPUT);
        removeCurrentTutorial();
    } else if (isTick(160)) {
        raiseArena(ArenaEvent::TUTORIAL_PAUSE);
        raiseArena(ArenaEvent::SHOW_BUTTON_ARROWS);
        incrementTutorial();
    } else if (isTick(161)) {
        // The card from tick 160 is replaced directly by the next one, with no removal between
        // them; the button stays off until 162.
        raiseArena(ArenaEvent::TUTORIAL_PAUSE);
        incrementTutorial();
    } else if (isTick(162)) {
        raiseArena(ArenaEvent::ENABLE_INPUT);
        removeCurrentTutorial();
    }
}

std::shared_ptr<TutorialModel> makeTutorialModel(const std::string& levelFileName) {
    // Matches a case-sensitive fragment anywhere in the name, so a path or an extension around it
    // does no harm. Callers must expect a null result.
    if (levelFileName.find("firstLevel") != std::string::npos)
        return platform::create<TutFirstLevelModel>();
    if (levelFileName.find("fSelector") != std::string::npos)
        return platform::create<TutSecondLevelModel>();
    return nullptr;
}
