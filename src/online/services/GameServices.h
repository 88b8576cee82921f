#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The phone's game service as the game uses it: sign-in, one leaderboard per world and character, achievements,
/// and the service's own views of them. Answers come later, on the game's thread, through the callbacks given.
///
/// A device has one such service or none; a desktop has none, which `UnavailableGameServices` stands for.
class GameServices {
public:
    enum class Kind {
        /// Not available here: nothing signs in and nothing is shown.
        none,
        /// Boards named by their keys; no achievements view and no unlocks.
        gameCenter,
        /// Boards and achievements named by the service's own ids; an all-boards view and an achievements view.
        googlePlay,
    };

    virtual ~GameServices() = default;
    virtual Kind kind() const = 0;

    /// Asks the player to sign in; `done` tells whether it worked.
    virtual void signIn(std::function<void(bool signedIn)> done) = 0;
    virtual bool isSignedIn() const = 0;
    /// Reports a score to the board of `board` (a key or a service id); `done` tells whether the service took it.
    virtual void reportScore(const std::string& board, std::int64_t score, std::function<void(bool taken)> done) = 0;
    virtual void showBoard(const std::string& board) = 0;
    virtual void showAllBoards() = 0;
    virtual void showAchievements() = 0;
    virtual void unlock(const std::string& achievement) = 0;
};

/// No game service on this device: every request is dropped, and a sign-in never answers.
class UnavailableGameServices : public GameServices {
public:
    Kind kind() const override { return Kind::none; }
    void signIn(std::function<void(bool)>) override {}
    bool isSignedIn() const override { return false; }
    void reportScore(const std::string&, std::int64_t, std::function<void(bool)> done) override { done(false); }
    void showBoard(const std::string&) override {}
    void showAllBoards() override {}
    void showAchievements() override {}
    void unlock(const std::string&) override {}
};
