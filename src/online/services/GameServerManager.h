#pragma once

#include "online/services/GameServices.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Character;

/// Signs the player in to the phone's game service, reports each world's total best time to the board of that
/// world and character, unlocks achievements and opens the service's views, signing in first when needed.
///
/// Board keys are "world1" to "world4", with "hard" after them for DART; scores are centiseconds of the world's
/// summed best times. A world's times are marked as sent only once the service has taken the score: a report that
/// fails, or a world not yet wholly timed, leaves them to be sent after the next sign-in. At most one board request
/// and one achievements request wait for a sign-in; a newer board request replaces an older one.
class GameServerManager {
public:
    static constexpr int OPEN_HIGHSCORES_ALL = -99;
    static constexpr const char* DEFAULT_HIGHSCORES_CATEGORY = "world1";
    static constexpr const char* BOARD_KEYS[] = {"world1",     "world2",     "world3",     "world4",
                                                 "world1hard", "world2hard", "world3hard", "world4hard"};
    static constexpr const char* ACHIEVEMENT_KEYS[] = {"finishWorld1", "finishWorld2", "finishWorld3", "finishWorld4",
                                                       "starNormalLevels"};

    /// What the app hands in before the first use: the device's service, the official level ids of a world (1 to
    /// 4) in play order, and the service's ids for the boards and achievements (deployment settings).
    struct Setup {
        std::shared_ptr<GameServices> services;
        std::function<std::vector<int>(int worldId)> levelIds;
        std::map<std::string, std::string> scoreIds;
        std::map<std::string, std::string> achievementIds;
    };
    static void setUp(Setup setup);

    /// Made on first use, which starts the service and signs in.
    static GameServerManager& i();

    static bool iosGameCenterSupported();
    static bool googleGamesSupported();
    /// Every level of the world has a stored time for the character.
    static bool hasScoredWorld(int worldId, const Character& character);

    void registerLevelTime(int timeInTicks, int levelId, const Character& character);
    /// World index 0 to 3.
    void registerWorldTime(int worldIndex, const Character& character);
    void uploadAllUnuploadedTimes();
    void uploadAllUnuploadedWorldTimes(const Character& character);

    void openWorldHighScores(int worldId, const Character& character);
    void openAllHighScores();
    void openCheevos();
    void unlockCheevo(const std::string& cheevoName);

    std::optional<std::string> getGoogleScoreId(const std::string& name) const;
    std::optional<std::string> getGoogleCheevoId(const std::string& name) const;

    void onAuthSucceeded();
    void onAuthFailed();

    GameServerManager();

private:
    void init();
    void login();
    bool isLoggedOn() const;
    void reportScoreForCatagory(std::int64_t score, const std::string& category, std::function<void(bool)> done);
    void displayHighScoreTable(const std::optional<std::string>& category = std::nullopt);
    static std::string boardKey(int worldId, const Character& character);

    bool _openCheevosWhenAuth = false;
    int _openHighScoresWhenAuth = -1;
    const Character* _openHighScoresWhenAuthCharacter = nullptr;
    bool _loggingIn = false;
};
