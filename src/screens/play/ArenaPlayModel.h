#pragma once

#include "core/mvc/Model.h"
#include "platform/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AbilityDeckInterface;

/// What the level-play screen asks of the arena: the arena model that ticks the level, and the run's play state
/// that the model keeps (running, the pause factor, editing, the between-worlds kind, the saved results).
///
/// The arena's own model implements this; the screen, its controllers and its views speak only to it, so that a
/// cut scene or a test can run them on a model of its own. The model raises the arena's notices on itself
/// ("shellLaunched", "shellExploded", "shakeScreen", "levelFinished", "drawLevel", "starCollected", ...) and the
/// registry's "newSkinnable", "destroySkinnable" and "reset".
class ArenaPlayModel : public Model {
public:
    // The model's life and tick.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void clear() = 0;
    virtual void loadLevel() = 0;
    /// Marks the level finished, after the view has started the end-of-level flight.
    virtual void finishedLevel() = 0;

    // Input: each edge is recorded at the current tick and applied in the next one.
    virtual void startAction() = 0;
    virtual void endAction() = 0;

    /// The deck display whose `doAction` turns recorded presses into abilities.
    virtual void registerDeck(const std::shared_ptr<AbilityDeckInterface>& deck) = 0;
    /// From now on presses flap the cannon.
    virtual void startCannonMoving() = 0;
    /// 0 until the cannon's first flap, then its altitude at that flap, in whole pixels.
    virtual double cannonMinAltitude() const = 0;
    virtual std::vector<int> getCollectedFruit() const { return {}; }
    /// The level's time as its replay shows it (the round timer as clock text); none while the level has no replay.
    virtual std::optional<std::string> levelTime() const = 0;
    /// Ticks as clock text; empty for "no time".
    virtual std::string formatTime(int ticks) const = 0;

    // The run's play state.
    virtual bool running() const = 0;
    virtual void setRunning(bool running) = 0;
    /// The arena's time factor: 1 running, 0.99 at a pause and eased toward 0, 0 in a hit-stop.
    virtual double paused() const = 0;
    virtual void setPaused(double factor) = 0;
    virtual bool editingLevel() const = 0;
    /// The final between-worlds scene is playing (or was, while its kind is not cleared).
    virtual bool isOutro() const = 0;
    /// Stores the won level's finish state and best time; again later, it stores nothing new.
    virtual void saveLevelFinishStats() = 0;
    /// The best time on record before this run's last save, in ticks; 0 for none.
    virtual int previousBestTime() const = 0;
    /// Forgets the run's play state (the screen's unload).
    virtual void clearPlayState() = 0;
};
