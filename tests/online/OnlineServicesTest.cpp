/*
 * Tests the wiring done by connectOnlineServices(): local settings, remote configuration, game
 * server and phone service joined to the hooks in WorldServices. One test connects with nothing
 * configured, one goes through the rules for offering the contact form, and the last follows a
 * login, a message and a level result to a loopback server and a recording service. The fixture
 * disconnects before it destroys the singletons, because the hooks and the logged-in player are
 * shared state that outlasts a test.
 */
#include "online/OnlineServices.h"

#include "LogCapture.h"
#include "LoopbackServer.h"
#include "core/Character.h"
#include "core/Config.h"
#include "core/cookies/CookieManager.h"
#include "core/cookies/GameCookie.h"
#include "online/server/ServerManager.h"
#include "online/server/ServerUser.h"
#include "platform/base/Singletons.h"
#include "platform/storage/SettingsFile.h"
#include "world/WorldServices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Settings can only be loaded from a folder, so the text goes through a short-lived file. The file
// is gone when the caller uses the result, so everything must have been read by then.
platform::SettingsFile settingsOf(const std::string& text) {
    const auto folder = std::filesystem::temp_directory_path() / ("online-connect-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.xml") << "<settings>" << text << "</settings>";
    auto settings = platform::SettingsFile::load(folder);
    std::filesystem::remove_all(folder);
    return settings;
}

/// A signed-in phone game service that records what reached it.
class RecordingGameServices : public GameServices {
public:
    Kind kind() const override { return Kind::googlePlay; }
    // The callback is never called. None is needed, as this service reports itself signed in from
    // the start.
    void signIn(std::function<void(bool)>) override {}
    bool isSignedIn() const override { return true; }
    void reportScore(const std::string& board, std::int64_t score, std::function<void(bool)> done) override {
        asked.push_back(board + " " + std::to_string(score));
        // Each score is accepted at once, so no report is left over to be sent again.
        done(true);
    }
    void showBoard(const std::string&) override {}
    void showAllBoards() override {}
    void showAchievements() override {}
    void unlock(const std::string& achievement) override { asked.push_back("unlock " + achievement); }

    std::vector<std::string> asked;
};

/// Two-level worlds: world w holds the ids 2 (w - 1) and 2 (w - 1) + 1.
std::vector<int> twoLevelWorld(int worldId) {
    return {(worldId - 1) * 2, (worldId - 1) * 2 + 1};
}

class OnlineServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests share this name within one process, so the folder is emptied before each test
        // as well as after it.
        folder = std::filesystem::temp_directory_path() / ("online-services-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        Config::resetVariables();
        CookieManager::setFolder(folder);
        LogUtils::sinks().store = [this](const std::string& line) { lines += line; };
    }
    void TearDown() override {
        disconnectOnlineServices();
        platform::Singletons::destroyAll();
        CookieManager::setFolder({});
        Config::resetVariables();
        std::filesystem::remove_all(folder);
    }

    testing_support::LogCapture log;
    std::filesystem::path folder;
    std::string lines;
};

} // namespace

TEST_F(OnlineServicesTest, WithNothingSetNothingIsAskedAndTheFeedbackFormIsHidden) {
    const platform::SettingsFile none;
    // Plain http to this machine is off unless the settings give cause for it.
    EXPECT_FALSE(onlineClientSettings(none).allowLoopbackHttp);
    auto client = std::make_shared<platform::HttpClient>(onlineClientSettings(none));
    // With no address given, connecting still runs the launch of the remote configuration, which
    // logs that it plays offline and sends nothing.
    connectOnlineServices(none, {.http = client});
    ServerManager::sendContactEmail("al@example.com", "feedback", "Hello there, the game is fun.");
    // One poll gives a request queued by mistake its chance to start before the pending count is
    // read.
    client->poll();

    EXPECT_EQ(client->pending(), 0u);
    EXPECT_TRUE(Config::HIDE_CONTACT_US);
    EXPECT_FALSE(contactFormOffered());
    // A user id of 0 means that nobody is logged in.
    EXPECT_EQ(WorldServices::player().userId, 0);
    EXPECT_NE(lines.find("No server configuration address set; playing offline."), std::string::npos);
    EXPECT_NE(lines.find("No server address set; not sending CONTACT_US"), std::string::npos);
    // Missing addresses are an ordinary way to play: they are reported in the plain log lines and
    // must not count as errors.
    EXPECT_EQ(log.errorCount(), 0) << log.errors();
}

TEST_F(OnlineServicesTest, TheFeedbackFormIsHiddenWhileNoGameServerIsKnown) {
    const struct {
        const char* localServer;
        const char* file;
        bool hidden;
    } cases[] = {
        {"https://game.example/op?action=%ACTION%", "", false},
        {"", "<urls><serverUrl>https://game.example/op?action=%ACTION%</serverUrl></urls>", false},
        {"", "<settings><HIDE_CONTACT_US>false</HIDE_CONTACT_US></settings>", true},
        {"",
         "<settings><HIDE_CONTACT_US>true</HIDE_CONTACT_US></settings>"
         "<urls><serverUrl>https://game.example/op?action=%ACTION%</serverUrl></urls>",
         true},
        {"", "<urls><serverUrl>http://game.example/op?action=%ACTION%</serverUrl></urls>", true},
    };
    for (const auto& [localServer, file, hidden] : cases) {
        // Both resets are needed for each case, or an address or switch from the case before would
        // decide this one.
        Config::resetVariables();
        ConfigServer::reset();
        ConfigServer::useSettings(settingsOf("<serverUrl>" + std::string(localServer) + "</serverUrl>"));
        // Parsing directly skips the fetch. The newest version has to be there, since a file
        // without a usable one is refused as a whole.
        ConfigServer::parse(platform::Xml::parse(
            "<config><newestVersion>1.3</newestVersion>" + std::string(file) + "</config>", "test"));
        EXPECT_EQ(Config::HIDE_CONTACT_US, hidden) << localServer << " " << file;
        EXPECT_EQ(contactFormOffered(), !hidden) << localServer << " " << file;
    }
}

TEST_F(OnlineServicesTest, ConnectedTheLevelResultsAndTheFormReachTheirServices) {
    nettest::LoopbackServer server;
    // Request handlers run on the server's threads while the test reads on its own, so both sides
    // take this lock.
    std::mutex mutex;
    std::map<std::string, std::multimap<std::string, std::string>> posted;
    server.routes().Post("/op", [&](const httplib::Request& request, httplib::Response& reply) {
        const auto action = request.get_param_value("action");
        {
            std::lock_guard lock(mutex);
            // A later post with the same action replaces the earlier one; this test sends each
            // action once.
            posted[action] = request.params;
        }
        // Only the login needs content, as its id and name become the current player. The other
        // actions are content with an empty element.
        reply.set_content(action == "USER_LOGIN" ? "<r><userId>7</userId><displayName>Al</displayName>"
                                                   "<sessionKey>KEY-77</sessionKey></r>"
                                                 : "<r/>",
                          "text/xml");
    });
    server.routes().Get("/serverConfig.xml", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("<config><newestVersion>1.3</newestVersion></config>", "text/xml");
    });
    server.start();
    // The addresses come from the running server, so the settings are put together after it
    // starts. The keys behind boardId_ and achievementId_ are the names the game uses, here world1
    // and finishWorld1.
    const auto settings = settingsOf("<serverSettingsUrl>" + server.url("/serverConfig.xml") +
                                     "</serverSettingsUrl><serverUrl>" + server.url("/op?action=%ACTION%") +
                                     "</serverUrl><passwordSaltPrefix>abc</passwordSaltPrefix>"
                                     "<passwordSaltSuffix>defg</passwordSaltSuffix><buildTagDesktop>desk"
                                     "</buildTagDesktop><boardId_world1>CgkI-w1</boardId_world1>"
                                     "<achievementId_finishWorld1>CgkI-f1</achievementId_finishWorld1>");
    // The platform switches are set before connecting, to match the Google Play kind that the
    // recording service reports.
    Config::OS_ANDROID = true;
    Config::MOBILE_VERSION = true;
    GameCookie::i().setLevelIds(twoLevelWorld);
    auto client = std::make_shared<platform::HttpClient>(onlineClientSettings(settings));
    auto services = std::make_shared<RecordingGameServices>();
    // The level ids go to the connection as well as to the cookie; both must divide the worlds
    // alike, or a world's sum would be taken over the wrong levels.
    connectOnlineServices(settings, {.http = client, .gameServices = services, .levelIds = twoLevelWorld});
    const auto answered = [&client] {
        return nettest::pollUntil(
            *client, [&client] { return client->pending() == 0; }, std::chrono::seconds(30));
    };
    // Connecting has already begun the fetch of the configuration, so it is waited for before the
    // form is checked.
    ASSERT_TRUE(answered());
    EXPECT_TRUE(ConfigServer::serverConfigLoaded()) << "plain http to this machine, as the local settings asked";
    EXPECT_TRUE(contactFormOffered());

    ServerManager::login("al@example.com", "hunter2");
    ServerManager::sendContactEmail("al@example.com", "feedback", "Hello there, the game is fun.");
    ASSERT_TRUE(answered());
    {
        std::lock_guard lock(mutex);
        // The count is asserted first because operator[] would add an empty entry for a missing
        // action, and reading through find() would then dereference the end.
        ASSERT_EQ(posted.count("USER_LOGIN"), 1u);
        EXPECT_EQ(posted["USER_LOGIN"].find("source")->second, "desk");
        // The password travels in the form encryptPassword() gives it, not as it was typed.
        EXPECT_EQ(posted["USER_LOGIN"].find("password")->second, ServerUser::encryptPassword("hunter2"));
        ASSERT_EQ(posted.count("CONTACT_US"), 1u);
        EXPECT_EQ(posted["CONTACT_US"].find("message")->second, "Hello there, the game is fun.");
    }
    EXPECT_EQ(WorldServices::player().userId, 7);
    EXPECT_EQ(WorldServices::player().displayName, "Al");

    // Both levels of world 1 need a time before anything is sent. Two times 30 ticks make 60,
    // which becomes the score of 200 on the mapped board.
    for (int id : twoLevelWorld(1))
        GameCookie::i().setFinishedTime(id, Character::FIREBALL, 30);
    WorldServices::i().registerLevelTime(30, 1, Character::FIREBALL);
    WorldServices::i().unlockCheevo("finishWorld1");
    EXPECT_EQ(services->asked, (std::vector<std::string>{"CgkI-w1 200", "unlock CgkI-f1"}));
    EXPECT_EQ(log.errorCount(), 0) << log.errors();

    disconnectOnlineServices();
    // Disconnecting empties the hooks, so a caller has to test one before calling it, and it logs
    // the player out as well.
    EXPECT_FALSE(WorldServices::i().registerLevelTime);
    EXPECT_EQ(WorldServices::player().userId, 0);
}
