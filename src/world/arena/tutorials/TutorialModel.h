#pragma once

#include "platform/base/Event.h"
#include "world/arena/ArenaModel.h"

#include <string>
#include <vector>

/// A notice of the tutorial cards: show the next card, go to one, fade the current one out, start or stop pulsing.
class TutorialEvent : public platform::Event {
public:
    static constexpr const char* INCREMENT_OVERLAY = "incrementOverlay";
    static constexpr const char* GOTO_TUTORIAL_INDEX = "gotoTutorialIndex";
    static constexpr const char* REMOVE_CURRENT = "removeCurrent";
    static constexpr const char* START_PULSING = "startPulsing";
    static constexpr const char* STOP_PULSING = "stopPulsing";
    static constexpr const char* PLAY_HIT_GO = "playHitGo";
    static constexpr const char* PLAY_HIT_STOP = "playHitStop";
    static constexpr const char* ADDED_MUSCLE = "addedMuscle";
    static constexpr const char* ADDED_LIMB = "addedLimb";

    explicit TutorialEvent(std::string_view type, int index = -1) : Event(type), tutorialIndex(index) {}

    int tutorialIndex;
};

/// The arena model of every level: it adds the tutorial cards and a script keyed to arena ticks. The plain model
/// has no cards and no script; the first two levels and the cut scenes bring theirs.
///
/// The cards are named drawings; the view draws them. While a script has switched the button off, a win switches
/// it on again and ends the script, so that the flight after the win always answers the button.
class TutorialModel : public ArenaModel {
public:
    /// The cards of this arena, in showing order.
    virtual std::vector<std::string> getOverlays() const { return {}; }

    void incrementTutorial();
    virtual void removeCurrentTutorial();
    void gotoTutorialIndex(int index);
    void startPulseTimer(int time = 800) { _pulseTimer = time; }
    void cancelPulse();
    int pulseTimer() const { return _pulseTimer; }

    void update() override;
    void finishedLevel() override;

protected:
    static bool isDart();
    /// Whether a script step may still run: the level is not won yet.
    static bool scriptRuns();
    void raiseArena(const char* type);
    void raiseTutorial(const char* type, int index = -1);

    int _pulseTimer = -1;
};

/// The first level: the button is shown one press at a time, then a closing card after the win.
class TutFirstLevelModel : public TutorialModel {
public:
    std::vector<std::string> getOverlays() const override;
    void finishedLevel() override;
    void startAction() override;
    int numFlaps() const { return _numFlaps; }

protected:
    void doTutorial() override;

private:
    int _numFlaps = 0;
};

/// The second level: the rocket, the deck and its powers.
class TutSecondLevelModel : public TutorialModel {
public:
    std::vector<std::string> getOverlays() const override;

protected:
    void doTutorial() override;
};

/// The scripted model of a level's file name, for the two tutorial levels; none for any other level.
std::shared_ptr<TutorialModel> makeTutorialModel(const std::string& levelFileName);
