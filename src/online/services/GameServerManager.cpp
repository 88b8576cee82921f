/*
 * Signs in to the device's game service, reports world times to its boards, and opens its boards
 * and achievements. Creating the instance starts the sign-in, so `setUp` must come before the
 * first `i()`. Requests to open a screen while signed out are remembered, and `onAuthSucceeded`
 * carries them out after sending times not yet uploaded. A world's time is the sum of its levels'
 * times and is sent only when each level has one. Google boards need an id looked up in the setup,
 * while Game Center takes the board key itself.
 */
#include "online/services/GameServerManager.h"

#include "core/Character.h"
#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/utils/LogUtils.h"
#include "platform/base/Singletons.h"

#include <set>

namespace {

GameServerManager::Setup setup;
std::shared_ptr<GameServerManager> instance;

// Fills an empty setup with the unavailable service on first use, so the rest of the code can call
// the service with no null test.
GameServices& services() {
    if (!setup.services)
        setup.services = std::make_shared<UnavailableGameServices>();
    return *setup.services;
}

GameServices::Kind kind() {
    return services().kind();
}

std::vector<int> levelIdsOf(int worldId) {
    // A setup without this function acts as if no world had levels: nothing is then scored or
    // sent.
    return setup.levelIds ? setup.levelIds(worldId) : std::vector<int>{};
}

/// The index (0 to 3) of the world that holds the level, if any.
std::optional<int> worldOf(int levelId) {
    // World ids run from 1 while the result runs from 0, so `registerWorldTime` adds 1 back before
    // it asks for levels or a board key.
    for (int worldId = 1; worldId <= GameCookie::WORLD_COUNT; ++worldId)
        for (int id : levelIdsOf(worldId))
            if (id == levelId)
                return worldId - 1;
    return std::nullopt;
}

/// Ticks as the boards count them: hundredths of a second, whole part.
std::int64_t ticksToCentiseconds(std::int64_t ticks) {
    // There are 30 ticks to a second: 45 ticks give 150, and 100 ticks give 333.33, cut to 333.
    // Dividing as `double` keeps the fraction; in whole numbers 45 ticks would come out as 100.
    return static_cast<std::int64_t>(static_cast<double>(ticks) / 30.0 * 100.0);
}

std::optional<std::string> lookUp(const std::map<std::string, std::string>& ids, const std::string& name) {
    const auto found = ids.find(name);
    // An id configured as empty counts as missing, so callers skip the service call and log an
    // error.
    if (found == ids.end() || found->second.empty())
        return std::nullopt;
    return found->second;
}

} // namespace

void GameServerManager::setUp(Setup given) {
    setup = std::move(given);
}

GameServerManager& GameServerManager::i() {
    if (!instance) {
        instance = std::make_shared<GameServerManager>();
        // The cleanup forgets the setup along with the instance, so a new run must call `setUp`
        // again.
        platform::Singletons::adopt(instance, [] {
            instance.reset();
            setup = Setup();
        });
        // Runs after `instance` is set, because the sign-in callback drops its answer while
        // `instance` is null, even an answer given within the call.
        instance->init();
    }
    return *instance;
}

GameServerManager::GameServerManager() = default;

bool GameServerManager::iosGameCenterSupported() {
    return Config::OS_IOS && Config::MOBILE_VERSION && !Config::DISABLE_GAMECENTERS &&
           kind() == GameServices::Kind::gameCenter;
}

bool GameServerManager::googleGamesSupported() {
    return Config::OS_ANDROID && Config::MOBILE_VERSION && !Config::DISABLE_GAMECENTERS &&
           kind() == GameServices::Kind::googlePlay;
}

void GameServerManager::init() {
    LogUtils::log("Is Game Centre Supported?: ", iosGameCenterSupported());
    if (iosGameCenterSupported())
        LogUtils::log("starting game centre");
    LogUtils::log("Is Google Game Supported?: ", googleGamesSupported());
    if (googleGamesSupported())
        LogUtils::log("starting google games");
    login();
}

void GameServerManager::login() {
    if (_loggingIn) {
        LogUtils::log("GameServerManager already logging in...");
        return;
    }
    // With no service the sign-in never ends, so that later requests only log instead of asking again.
    _loggingIn = true;
    if (!iosGameCenterSupported() && !googleGamesSupported())
        return;
    LogUtils::log(iosGameCenterSupported() ? "GameServerManager signing in to iosGameCenter"
                                           : "GameServerManager signing in to googleGames");
    // The callback goes through `instance` rather than `this`, as the answer may come after the
    // singleton was dropped.
    services().signIn([](bool signedIn) {
        if (!instance)
            return;
        if (signedIn)
            instance->onAuthSucceeded();
        else
            instance->onAuthFailed();
    });
}

bool GameServerManager::isLoggedOn() const {
    return (iosGameCenterSupported() || googleGamesSupported()) && services().isSignedIn();
}

void GameServerManager::onAuthFailed() {
    LogUtils::log("Game server login failed");
    _loggingIn = false;
}

void GameServerManager::onAuthSucceeded() {
    LogUtils::log("Game server login succeed");
    // Cleared before the waiting screens open: should one of them still find nobody signed in, it
    // calls `login`, which returns at once while the flag is set.
    _loggingIn = false;
    uploadAllUnuploadedTimes();
    // A value of -1 means no board is waiting, and a single world also needs the character stored
    // with it. The open methods clear the request themselves once signed in.
    if (_openHighScoresWhenAuth == OPEN_HIGHSCORES_ALL)
        openAllHighScores();
    else if (_openHighScoresWhenAuth != -1 && _openHighScoresWhenAuthCharacter)
        openWorldHighScores(_openHighScoresWhenAuth, *_openHighScoresWhenAuthCharacter);
    if (_openCheevosWhenAuth)
        openCheevos();
}

bool GameServerManager::hasScoredWorld(int worldId, const Character& character) {
    const auto ids = levelIdsOf(worldId);
    // A world with no known levels is not scored, and a single level without a time makes the
    // whole world unscored.
    bool scored = !ids.empty() && GameCookie::i().getFinishedTimes(character).has_value();
    for (int id : ids)
        scored = scored && GameCookie::i().getFinishedTime(id, character) != GameCookie::NO_TIME;
    LogUtils::log("Has scored world" + std::to_string(worldId) + " for character " + std::to_string(character.index()) +
                  " : " + (scored ? "true" : "false"));
    return scored;
}

std::string GameServerManager::boardKey(int worldId, const Character& character) {
    // The character is compared by address, so `Character::DART` itself must be passed; a copy
    // would get the ordinary key. World 2 gives "world2hard" for it and "world2" for the others.
    return "world" + std::to_string(worldId) + (&character == &Character::DART ? "hard" : "");
}

void GameServerManager::registerLevelTime(int, int levelId, const Character& character) {
    if (const auto world = worldOf(levelId))
        registerWorldTime(*world, character);
}

void GameServerManager::registerWorldTime(int worldIndex, const Character& character) {
    if (!isLoggedOn())
        return;
    const auto key = boardKey(worldIndex + 1, character);
    const auto ids = levelIdsOf(worldIndex + 1);
    std::int64_t ticks = 0;
    for (int id : ids) {
        const auto time = GameCookie::i().getFinishedTime(id, character);
        // One level without a time ends the report, since a partial sum would pass for a faster
        // world time.
        if (time == GameCookie::NO_TIME)
            return;
        ticks += time;
    }
    if (ids.empty())
        return;
    const auto score = ticksToCentiseconds(ticks);
    LogUtils::log("Sending time to game server: " + key + " " + std::to_string(score));
    // The times count as sent only once the board has them; a failed report leaves them for the next sign-in.
    reportScoreForCatagory(score, key, [ids, &character](bool taken) {
        // This may run after the outer call has returned, so the level ids are held by copy. The
        // character is held by reference and must outlive the report, as the static characters do.
        if (taken)
            for (int id : ids)
                GameCookie::i().setFinishedTimeUploaded(id, character);
    });
}

void GameServerManager::reportScoreForCatagory(std::int64_t score, const std::string& category,
                                               std::function<void(bool)> done) {
    std::string board = category;
    if (googleGamesSupported()) {
        LogUtils::log("GameServerManager sending Google score for category " + category + ": " + std::to_string(score));
        const auto id = getGoogleScoreId(category);
        if (!id) {
            LogUtils::logError("Error sending high score (id:" + category + ", score:" + std::to_string(score) +
                                   ") to game server: ",
                               "no service id for the board");
            // Answering false leaves the upload flags unset, so the time is tried again at a later
            // sign-in. `done` must hold a function, as it is called without a test.
            done(false);
            return;
        }
        LogUtils::log("GameServerManager got google score id " + *id);
        board = *id;
    } else {
        LogUtils::log("GameServerManager sending iOS score for category " + category + ": " + std::to_string(score));
    }
    services().reportScore(board, score, std::move(done));
}

void GameServerManager::uploadAllUnuploadedTimes() {
    uploadAllUnuploadedWorldTimes(Character::FIREBALL);
    uploadAllUnuploadedWorldTimes(Character::DART);
}

void GameServerManager::uploadAllUnuploadedWorldTimes(const Character& character) {
    std::set<int> tried;
    for (std::size_t at = 0;; ++at) {
        // The position in the flags is the level id. The flags are read again on each turn, since
        // a report that is answered at once changes them during the walk.
        const auto flags = GameCookie::i().getFinishedTimeUploaded(character);
        if (!flags || at >= flags->size())
            return;
        const auto* flag = std::get_if<bool>(&(*flags)[at]);
        if (!flag || *flag)
            continue;
        // Each world once a pass: a world not wholly timed keeps its flags unset and would be walked again.
        const auto world = worldOf(static_cast<int>(at));
        // If levels 5 and 6 of one world are both unsent, 5 reports the whole world and 6 finds it
        // in `tried`.
        if (world && tried.insert(*world).second)
            registerWorldTime(*world, character);
    }
}

void GameServerManager::openWorldHighScores(int worldId, const Character& character) {
    const auto key = boardKey(worldId, character);
    if (!isLoggedOn()) {
        // Stored before `login`, so that an answer arriving within that call already finds the
        // request. Only a pointer to the character is kept, so the character must live until the
        // sign-in ends.
        _openHighScoresWhenAuth = worldId;
        _openHighScoresWhenAuthCharacter = &character;
        login();
        LogUtils::log("Delaying opening highscores for " + key);
        return;
    }
    _openHighScoresWhenAuth = -1;
    LogUtils::log("Opening highscores for " + key);
    displayHighScoreTable(key);
}

void GameServerManager::openAllHighScores() {
    if (!isLoggedOn()) {
        _openHighScoresWhenAuth = OPEN_HIGHSCORES_ALL;
        LogUtils::log("Delaying openAllHighScores until logged in by GameServerManager.i");
        login();
        return;
    }
    _openHighScoresWhenAuth = -1;
    LogUtils::log("Opening all highscores");
    displayHighScoreTable();
}

void GameServerManager::displayHighScoreTable(const std::optional<std::string>& category) {
    LogUtils::log("displayHighScoreTable on mobile");
    LogUtils::log("iosGameCenterSupported? ", iosGameCenterSupported());
    LogUtils::log("googleGamesSupported? ", googleGamesSupported());
    if (iosGameCenterSupported()) {
        // Game Center gets a default board when no category was asked for, while Google has a
        // screen of all boards for that case.
        services().showBoard(category.value_or(DEFAULT_HIGHSCORES_CATEGORY));
    } else if (googleGamesSupported()) {
        LogUtils::log("displayHighScoreTable on android");
        if (!category) {
            services().showAllBoards();
        } else if (const auto id = getGoogleScoreId(*category)) {
            LogUtils::log("Google score id category is " + *id);
            services().showBoard(*id);
        } else {
            LogUtils::logError("Error displaying high score table (id:" + *category + "): ", "no service id");
        }
    }
}

void GameServerManager::openCheevos() {
    if (!isLoggedOn()) {
        _openCheevosWhenAuth = true;
        LogUtils::log("GameServerManager delaying openCheevos until logged in");
        login();
        return;
    }
    _openCheevosWhenAuth = false;
    // With Game Center nothing opens here; only the waiting request is cleared.
    if (googleGamesSupported())
        services().showAchievements();
}

void GameServerManager::unlockCheevo(const std::string& cheevoName) {
    // An unlock made while signed out is dropped, not kept for the next sign-in as world times
    // are.
    if (!isLoggedOn() || !googleGamesSupported())
        return;
    if (const auto id = getGoogleCheevoId(cheevoName))
        services().unlock(*id);
    else
        LogUtils::logError("setting Cheevo (id:" + cheevoName + ")", "no service id");
}

std::optional<std::string> GameServerManager::getGoogleScoreId(const std::string& name) const {
    return lookUp(setup.scoreIds, name);
}

std::optional<std::string> GameServerManager::getGoogleCheevoId(const std::string& name) const {
    return lookUp(setup.achievementIds, name);
}
