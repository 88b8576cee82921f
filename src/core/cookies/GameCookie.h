#pragma once

#include "core/Character.h"
#include "core/cookies/CookieManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The player's progress, kept per character (c below is the character's index): the finish state and best time
/// of every level ("finishedLevels" c, "finishedTime" c, lists indexed by level id), which best times the
/// leaderboards have had ("finishedTimeUploaded" c), the island and world states the map last showed, the map
/// position in each world, each character's current world, the current character and the intro flags.
///
/// A level never played is an empty list entry: it reads "unwon" and has no time. Lists grow to the highest level
/// id written, so a first win of level 10 makes eleven entries.
///
/// Islands and worlds are judged over the official level ids of a world, which the level list hands in.
class GameCookie : public CookieManager {
public:
    static constexpr const char* UNWON = "unwon";
    static constexpr const char* INCOMPLETE = "incomplete";
    static constexpr const char* ONE_STAR = "oneStar";
    static constexpr const char* COMPLETE = "complete";
    /// The time of a level without one.
    static constexpr std::int32_t NO_TIME = 2147483647;

    // Finish states of islands and worlds.
    static constexpr int SOME_LEVELS_UNFINISHED = 0;
    static constexpr int FINISHED_ALL_LEVELS = 1;
    static constexpr int STARRED_ALL_LEVELS = 2;
    static constexpr int LEVELS_PER_ISLAND = 5;
    static constexpr int WORLD_COUNT = 4;

    /// A world's official level ids in play order, islands of five one after the other.
    using LevelIds = std::function<std::vector<int>(int worldId)>;

    static GameCookie& i() { return getInstance<GameCookie>(); }
    std::string cookieName() const override { return "Marrowick_game"; }

    void setLevelIds(LevelIds levelIds) { _levelIds = std::move(levelIds); }

    void storeLevelFinished(int levelId, const Character& character, const std::string& state);
    std::string getFinishedState(int levelId, const Character& character) const;

    std::optional<platform::StoredList> getFinishedTimes(const Character& character) const;
    /// Sets the best time and marks it as not yet sent to the leaderboards.
    void setFinishedTime(int levelId, const Character& character, std::int32_t time);
    /// The best time in ticks, or NO_TIME.
    std::int32_t getFinishedTime(int levelId, const Character& character) const;
    std::optional<platform::StoredList> getFinishedTimeUploaded(const Character& character) const;
    /// Marks the level's best time as sent. It is written at once: were it left for the next write, a crash
    /// meanwhile would send the same time again.
    void setFinishedTimeUploaded(int levelId, const Character& character);

    int getIslandFinishState(int worldId, int islandIndex, const Character& character) const;
    int getWorldFinishState(int worldId, const Character& character) const;

    int getIslandPreviousState(int worldId, int islandIndex, const Character& character) const;
    void setIslandPreviousState(int worldId, int islandIndex, const Character& character, int value);
    int getWorldPreviousState(int worldId, const Character& character) const;
    void setWorldPreviousState(int worldId, const Character& character, int value);
    int getCurrentPipIndex(int worldId, const Character& character) const;
    void setCurrentPipIndex(int value, int worldId, const Character& character);
    int getCurrentWorldId(const Character& character) const;
    void setCurrentWorldId(int value, const Character& character);

    const Character& currentCharacter() const;
    void setCurrentCharacter(const Character& character);

    bool getPlayedIntro(const Character& character) const;
    void setPlayedIntro(bool value, const Character& character);

    /// DART is playable once FIREBALL has every level of the four worlds "complete".
    bool hasUnlockedDart() const;

private:
    /// The state over the given levels: 0 when one is unwon, 2 when all are complete, else 1.
    int finishState(const std::vector<int>& levelIds, const Character& character) const;
    std::vector<int> levelIdsOf(int worldId) const;
    /// The stored list under `key`, at least `levelId` + 1 entries long.
    platform::StoredList grownList(const std::string& key, int levelId) const;

    LevelIds _levelIds;
};
