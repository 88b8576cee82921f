/*
 * Tests how GameServerManager passes world times, boards and achievements to a phone's game
 * service, and what becomes of them while the player is signed out. A test starts the manager with
 * a fake service, whose sign-in stays open until answerSignIn() ends it, then stores level times
 * in GameCookie and makes requests. The results are read from the fake's records and from the
 * uploaded flags in the cookie. The manager and the cookie are singletons, so they are destroyed
 * before another service kind is tried.
 */
#include "online/services/GameServerManager.h"

#include "LogCapture.h"
#include "core/Character.h"
#include "core/Config.h"
#include "core/cookies/CookieManager.h"
#include "core/cookies/GameCookie.h"
#include "platform/base/Singletons.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

/// A game service that answers as the test says and records what the game asked of it.
class FakeGameServices : public GameServices {
public:
    explicit FakeGameServices(Kind kind) : _kind(kind) {}
    Kind kind() const override { return _kind; }
    // The callback is only stored, which lets a test act while the sign-in is still under way.
    void signIn(std::function<void(bool)> done) override {
        ++signIns;
        pendingSignIn = std::move(done);
    }
    bool isSignedIn() const override { return signedIn; }
    void reportScore(const std::string& board, std::int64_t score, std::function<void(bool)> done) override {
        // The report is recorded before it is answered, so refused scores appear in the list as
        // well. The answer comes within the call itself.
        reported.emplace_back(board, score);
        done(takesScores);
    }
    void showBoard(const std::string& board) override { shown.push_back("board " + board); }
    void showAllBoards() override { shown.push_back("all boards"); }
    void showAchievements() override { shown.push_back("achievements"); }
    void unlock(const std::string& achievement) override { shown.push_back("unlock " + achievement); }

    /// Ends the sign-in under way.
    void answerSignIn(bool success) {
        // The state changes before the callback runs, so isSignedIn() already gives the new answer
        // to whatever the callback does.
        signedIn = success;
        // The stored callback is cleared before the call; a sign-in begun from inside it would
        // otherwise be wiped out. The explicit nullptr is needed because a moved-from
        // std::function has no specified content.
        auto done = std::move(pendingSignIn);
        pendingSignIn = nullptr;
        ASSERT_TRUE(done);
        done(success);
    }

    int signIns = 0;
    bool signedIn = false;
    bool takesScores = true;
    std::function<void(bool)> pendingSignIn;
    std::vector<std::pair<std::string, std::int64_t>> reported;
    // Boards, achievements and unlocks share one list, so a test can also compare the order in
    // which they came.
    std::vector<std::string> shown;

private:
    Kind _kind;
};

/// Twenty levels a world: world w holds ids 20 (w - 1) to 20 w - 1.
std::vector<int> levelIdsOf(int worldId) {
    std::vector<int> ids;
    ids.reserve(20);
    for (int at = 0; at < 20; ++at)
        ids.push_back((worldId - 1) * 20 + at);
    return ids;
}

class GameServerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep runs in parallel out of each other's cookies. Whatever
        // an interrupted run left is removed first.
        folder = std::filesystem::temp_directory_path() / ("services-" + std::to_string(::getpid()) + test->name());
        std::filesystem::remove_all(folder);
        Config::resetVariables();
        Config::MOBILE_VERSION = true;
        // The folder is set before GameCookie is first asked for, so the cookie works in the
        // test's own folder.
        CookieManager::setFolder(folder);
        GameCookie::i().setLevelIds(levelIdsOf);
    }
    void TearDown() override {
        // The singletons go while their folder is still set, and the files are deleted last, so
        // that anything written until then goes too.
        platform::Singletons::destroyAll();
        CookieManager::setFolder({});
        Config::resetVariables();
        std::filesystem::remove_all(folder);
    }

    /// Starts the manager on a device with the given service; the first sign-in is left waiting.
    FakeGameServices& startOn(GameServices::Kind kind) {
        // The platform switches have to agree with the fake's kind before the manager is created,
        // which happens in the i() call below.
        Config::OS_IOS = kind == GameServices::Kind::gameCenter;
        Config::OS_ANDROID = kind == GameServices::Kind::googlePlay;
        auto fake = std::make_shared<FakeGameServices>(kind);
        // The copy handed over here keeps the fake alive once the local pointer is gone, so the
        // returned reference is good only while that copy exists.
        GameServerManager::setUp(
            {fake, levelIdsOf, {{"world2", "CgkI-w2"}, {"world3hard", "CgkI-w3h"}}, {{"finishWorld1", "CgkI-f1"}}});
        GameServerManager::i();
        return *fake;
    }
    // Level ids start at 0, so the default skipLevel of -1 matches none and the whole world gets
    // timed.
    void timeWorld(int worldId, const Character& character, int ticksEach, int skipLevel = -1) {
        for (int id : levelIdsOf(worldId))
            if (id != skipLevel)
                GameCookie::i().setFinishedTime(id, character, ticksEach);
    }
    bool uploaded(int levelId, const Character& character) {
        // A flag may hold something other than a bool, or the list may be missing; both count as
        // not uploaded. The level id is the index into the list, and at() throws for an id beyond
        // its end.
        const auto flags = GameCookie::i().getFinishedTimeUploaded(character);
        return flags && std::get_if<bool>(&flags->at(static_cast<std::size_t>(levelId))) &&
               std::get<bool>(flags->at(static_cast<std::size_t>(levelId)));
    }

    testing_support::LogCapture log;
    std::filesystem::path folder;
};

} // namespace

TEST_F(GameServerManagerTest, AWorldsSummedTimeGoesToItsBoardOnlyWhenWhollyTimed) {
    auto& service = startOn(GameServices::Kind::gameCenter);
    service.answerSignIn(true);
    auto& manager = GameServerManager::i();

    timeWorld(2, Character::FIREBALL, 150);
    // Level 25 belongs to world 2, whose twenty levels are all timed by now, so registering this
    // one level sends the sum for the world.
    manager.registerLevelTime(150, 25, Character::FIREBALL);
    timeWorld(1, Character::DART, 30);
    // registerWorldTime() counts worlds from 0, so 0 is world 1 and the 2 below is world 3.
    // hasScoredWorld() counts from 1.
    manager.registerWorldTime(0, Character::DART);
    // World 3 holds ids 40 to 59; leaving out 44 makes its sum incomplete, and nothing may be
    // sent.
    timeWorld(3, Character::FIREBALL, 30, 44);
    manager.registerWorldTime(2, Character::FIREBALL);

    // Twenty levels of 150 ticks make 3000 ticks and a score of 10000; twenty of 30 make 600 and
    // 2000, the same factor of 10/3. Times for DART go to the board with the "hard" suffix. Game
    // Center gets the plain board names, not the mapped ids.
    const std::vector<std::pair<std::string, std::int64_t>> expected{{"world2", 10000}, {"world1hard", 2000}};
    EXPECT_EQ(service.reported, expected);
    EXPECT_TRUE(uploaded(20, Character::FIREBALL) && uploaded(39, Character::FIREBALL));
    EXPECT_TRUE(uploaded(0, Character::DART));
    EXPECT_FALSE(uploaded(40, Character::FIREBALL)) << "a world not wholly timed stays to be sent";
    EXPECT_TRUE(GameServerManager::hasScoredWorld(2, Character::FIREBALL));
    EXPECT_FALSE(GameServerManager::hasScoredWorld(3, Character::FIREBALL));
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(GameServerManagerTest, TimesTheServiceDidNotTakeAreSentAfterTheNextSignIn) {
    auto& service = startOn(GameServices::Kind::googlePlay);
    timeWorld(2, Character::FIREBALL, 150);
    GameServerManager::i().registerLevelTime(150, 21, Character::FIREBALL);
    EXPECT_TRUE(service.reported.empty()) << "signed out: nothing is sent";

    // The sign-in succeeds but the score is refused, which separates being signed in from having
    // delivered the times.
    service.takesScores = false;
    service.answerSignIn(true);
    ASSERT_EQ(service.reported.size(), 1u);
    EXPECT_EQ(service.reported[0].first, "CgkI-w2");
    EXPECT_FALSE(uploaded(21, Character::FIREBALL)) << "a refused report leaves the times unmarked";

    service.takesScores = true;
    // Signed out again, the manager must sign in before it can show achievements, and that gives
    // answerSignIn() a callback to end.
    service.signedIn = false;
    GameServerManager::i().openCheevos();
    service.answerSignIn(true);
    // The second entry is the same world sent again: the refused times were still unmarked, so the
    // new sign-in picked them up.
    ASSERT_EQ(service.reported.size(), 2u);
    EXPECT_TRUE(uploaded(21, Character::FIREBALL));
    EXPECT_EQ(service.shown, std::vector<std::string>{"achievements"});
}

TEST_F(GameServerManagerTest, RequestsMadeSignedOutOpenAfterTheNextSuccessfulSignIn) {
    // Game Center has no "all boards" entry here: the request opens the board of world 1, and
    // unlocks send nothing. Google Play opens the full list and uses the mapped ids.
    const struct {
        GameServices::Kind kind;
        std::vector<std::string> shown;
    } cases[] = {{GameServices::Kind::gameCenter, {"board world1", "board world3hard"}},
                 {GameServices::Kind::googlePlay, {"all boards", "board CgkI-w3h", "unlock CgkI-f1"}}};
    for (const auto& [kind, shown] : cases) {
        auto& service = startOn(kind);
        auto& manager = GameServerManager::i();
        // An unlock asked for while signed out is not kept for later. Only the second one, made
        // after the last sign-in, appears in the expected list.
        manager.unlockCheevo("finishWorld1");
        manager.openAllHighScores();
        service.answerSignIn(true);

        service.signedIn = false;
        manager.openWorldHighScores(3, Character::DART);
        service.answerSignIn(false);
        EXPECT_EQ(service.shown.size(), 1u) << "a failed sign-in opens nothing";
        // The board is asked for again after the failure, yet the expected list holds it once, so
        // the failed request must not open as well.
        manager.openWorldHighScores(3, Character::DART);
        service.answerSignIn(true);
        manager.unlockCheevo("finishWorld1");
        EXPECT_EQ(service.shown, shown);
        platform::Singletons::destroyAll();
        // destroyAll() took the cookie along with the manager, so the new cookie needs the level
        // ids again before the next kind is tried.
        GameCookie::i().setLevelIds(levelIdsOf);
    }
}

TEST_F(GameServerManagerTest, WithoutAServiceNothingIsAskedAndRequestsOnlyLog) {
    std::string lines;
    LogUtils::sinks().store = [&lines](const std::string& line) { lines += line; };
    GameServerManager::setUp({nullptr, levelIdsOf, {}, {}});
    auto& manager = GameServerManager::i();
    EXPECT_FALSE(GameServerManager::iosGameCenterSupported());
    EXPECT_FALSE(GameServerManager::googleGamesSupported());
    manager.openAllHighScores();
    manager.openCheevos();
    // The world is wholly timed, so the missing service is the only reason its times stay
    // unmarked.
    timeWorld(1, Character::FIREBALL, 10);
    manager.registerWorldTime(0, Character::FIREBALL);
    EXPECT_FALSE(uploaded(0, Character::FIREBALL));
    EXPECT_NE(lines.find("GameServerManager already logging in..."), std::string::npos);
    EXPECT_EQ(log.errorCount(), 0);
}
