#pragma once

#include <climits>
#include <memory>

/// The few flags of the running level-play screen that many classes read, and the saving of a won level's result.
///
/// `paused` is the arena's own time factor, apart from the pause dialog: 1 running, 0.99 when a tutorial pause
/// starts (the arena then eases it down to 0 tick by tick), 0 during a hit-stop.
///
/// A result is saved per level and character: the best time in ticks and a finish state that never goes down
/// ("incomplete", then "oneStar", then "complete"), with the world's leaderboard and FIREBALL's achievements told
/// when they change. It lives for the whole run.
class GameState {
    struct Key {};

public:
    // Between-worlds scenes, by the scene screen's constants.
    static constexpr int NO_SCENE = -1;
    static constexpr int INTRO = 0;
    static constexpr int OUTRO = 4;
    /// The best time of a level that has none.
    static constexpr int NO_TIME = INT_MAX;

    explicit GameState(Key) {}
    static GameState& i();

    bool running = false;
    /// The screen is hosted by the level editor: no saving, no win check, no tutorial and no tick counter.
    bool editingLevel = false;
    double paused = 1;
    int bewteenWorldsType = NO_SCENE;
    /// The best time on record when the result was last saved; the end-of-level flight shows it.
    int previousBestTime = 0;
    int resetTimer = 0;

    bool isOutro() const { return bewteenWorldsType == OUTRO; }

    /// Saves the result of the level just won, for the arena's character.
    void saveLevelFinishStats();
    /// The end of a level-play screen: the play flags back to rest. The scene and the best time stay.
    void clear();

private:
    void unlockWorldAchievements() const;
};
