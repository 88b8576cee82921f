#pragma once

#include "platform/base/EventDispatcher.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The store account the game runs under, and the store's own achievements and scores. This build has no store
/// client: the account is the placeholder below and the store's operations do nothing. What stays real is the
/// game server account such a player gets, whose e-mail, name and password are derived from the store account,
/// so that the same player finds the same game server account on every installation.
class SteamUtils : public platform::EventDispatcher {
public:
    static constexpr const char* NO_STEAM = "NO STEAM VERSION";

    static SteamUtils& i();
    /// The fixed texts round the user id in the derived password, and the marker domain of derived e-mails:
    /// deployment settings that must never change once players have accounts.
    static void setAccountTexts(std::string passwordPrefix, std::string passwordSuffix, std::string emailDomain);

    void init() {}
    bool isLoggedOn() const { return false; }
    const std::string& userId() const { return _steamId; }
    const std::string& userName() const { return _steamName; }
    const std::string& email() const { return _steamEmail; }
    /// The game server password of the store account, already hashed as every password is.
    std::string password() const;

    /// Raises one "achievementSet" event on this dispatcher and nothing else.
    void setAchievement(int cheevoId);
    void reportScoreForCatagory(int, const std::string&) {}
    void findLeaderboard(const std::string&) {}
    void openScores() {}
    std::vector<bool> getAchievementStates() const { return {}; }

    /// "s", the id, "@" and the marker domain.
    static std::string emailifyId(std::string_view id);
    /// A display name the game server accepts, made from a store name of any characters.
    static std::string marrowickifyName(std::string_view name);

private:
    std::string _steamId = NO_STEAM;
    std::string _steamName = NO_STEAM;
    std::string _steamEmail = NO_STEAM;
};

/// Signs a store player in to the game server, making the account on first failure. Failures reach the player
/// only as the two notices, through `showNotice`.
class SteamSignIn {
public:
    static void loginSteam(std::function<void(const std::string& notice)> showNotice);
};
