/*
 * Tests how ConfigServer gathers its addresses, launch parameters and remote settings, and what
 * the player is told when the fetch fails. A fixture test usually sets the addresses, serves a
 * document from a loopback server, calls start() to begin the fetch and answer() to poll it
 * through, then reads the static fields of Config and ConfigServer. Retries never wait in real
 * time: the timer hook stores each callback, and fireTimer() runs it. Because those fields are
 * shared by the whole process, they are reset around each test, and tests without the fixture call
 * reset() themselves.
 */
#include "online/ConfigServer.h"

#include "LogCapture.h"
#include "LoopbackServer.h"
#include "core/Config.h"
#include "online/server/ServerEvent.h"
#include "online/server/ServerManager.h"
#include "platform/base/Singletons.h"
#include "platform/storage/SettingsFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The tests compare notices with these strings in full, so a change of wording in the game has to
// be made here too.
const std::string FETCH_FAILED = "Error: Couldn't connect to the server. You won't be able to load or share online "
                                 "levels. Will try again in 1 minute.";
const std::string PARSE_ERROR = "Error: Couldn't read configuration from the server.";

/// A run of the game up to the remote configuration: a loopback server to fetch from, a client polled by hand,
/// timers fired by hand and a splash that records its notice.
class ConfigServerTest : public ::testing::Test {
protected:
    // The resets come first, so a test starts from default switches and empty addresses whatever
    // ran before it.
    void SetUp() override {
        Config::resetVariables();
        ConfigServer::reset();
        LogUtils::sinks().store = [this](const std::string& line) { lines += line; };
        platform::HttpClient::Settings settings;
        // The loopback server is reached over plain http, which the client has to be told to
        // accept for this machine.
        settings.allowLoopbackHttp = true;
        client = std::make_shared<platform::HttpClient>(settings);
        ServerManager::setHttpClient(client);
    }
    void TearDown() override {
        ServerManager::setHttpClient(nullptr);
        platform::Singletons::destroyAll();
        ConfigServer::reset();
        Config::resetVariables();
    }

    /// Serves `document` at /serverConfig.xml and starts the server.
    void serve(const std::string& document, int status = 200) {
        // The handler runs when a request arrives, after serve() has returned, so it holds its own
        // copies of the document and the status.
        server.routes().Get("/serverConfig.xml", [document, status](const httplib::Request&, httplib::Response& reply) {
            reply.status = status;
            reply.set_content(document, "text/xml");
        });
        server.start();
        // The address is taken from the running server and must be set before start(), since a
        // launch with no address asks for nothing.
        ConfigServer::SERVER_SETTINGS_URL = server.url("/serverConfig.xml");
    }
    void start() {
        // The hooks stand in for the game's timer and splash. They capture the fixture, so a test
        // can change splashUp later and the next call sees the new value.
        ConfigServer::init({.startTimer =
                                [this](double ms, std::function<void()> fire) {
                                    timers.push_back({ms, std::move(fire)});
                                },
                            .splashExists = [this] { return splashUp; },
                            .splashNotice = [this](const std::string& text) { splashNotices.push_back(text); }});
    }
    /// Polls until the fetch under way has been answered.
    void answer() {
        // A failed ASSERT leaves only this helper; the test that called it carries on with its
        // next line.
        ASSERT_TRUE(nettest::pollUntil(*client, [this] { return client->pending() == 0; }));
    }
    /// Fires the one timer waiting.
    void fireTimer() {
        // Exactly one timer may be waiting, so a retry scheduled twice fails here. The 60000 ms
        // are the 1 minute promised in FETCH_FAILED.
        ASSERT_EQ(timers.size(), 1u);
        EXPECT_EQ(timers[0].ms, 60000);
        // The callback is moved out and the list emptied before the call, because a retry may add
        // its own timer to the same list. Clearing afterwards would throw that new timer away.
        auto fire = std::move(timers[0].fire);
        timers.clear();
        fire();
    }

    struct PendingTimer {
        double ms;
        std::function<void()> fire;
    };
    testing_support::LogCapture log;
    nettest::LoopbackServer server;
    std::shared_ptr<platform::HttpClient> client;
    std::vector<PendingTimer> timers;
    bool splashUp = true;
    std::vector<std::string> splashNotices;
    std::string lines;
};

} // namespace

TEST(ConfigServerVersions, AnElementAppliesToTheVersionsItNames) {
    // The table fits a running version of 1.215. A trailing + means this version or later and a
    // trailing - this version or earlier, both including the version itself: 1.2+ applies and 1.2-
    // does not. A bare number must match exactly, so 1.2 does not cover 1.215, while an empty
    // string and "any" match.
    const struct {
        const char* version;
        bool applies;
    } cases[] = {{"1.2+", true}, {"1.3+", false}, {"1.3-", true}, {"1.2-", false},  {"1.215", true},
                 {"1.2", false}, {"", true},      {"any", true},  {"1.215+", true}, {"1.215-", true}};
    for (const auto& [version, applies] : cases)
        EXPECT_EQ(ConfigServer::versionApplies(version), applies) << version;
}

TEST(ConfigServerSettings, AddressesComeFromTheDeploymentSettingsAndDefaultToEmpty) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / ("deployment-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the folder is loaded.
    std::ofstream(folder / "settings.xml") << "<settings><serverSettingsUrl>https://files.example/serverConfig.xml"
                                              "</serverSettingsUrl><shareThumbnail>https://site.example/t.png"
                                              "</shareThumbnail></settings>";
    // The settings hold no serverUrl. The stale value shows that useSettings() empties an address
    // that is absent rather than leaving it alone.
    ConfigServer::SERVER_URL = "left over";
    ConfigServer::useSettings(platform::SettingsFile::load(folder));
    std::filesystem::remove_all(folder);
    EXPECT_EQ(ConfigServer::SERVER_SETTINGS_URL, "https://files.example/serverConfig.xml");
    EXPECT_EQ(ConfigServer::SHARE_THUMBNAIL, "https://site.example/t.png");
    EXPECT_EQ(ConfigServer::SERVER_URL, "");
    // The addresses are static and no fixture clears them here, so they would otherwise reach
    // later tests.
    ConfigServer::reset();
}

TEST(ConfigServerLaunch, ParametersAreTheNameValueArgumentsOfTheCommandLine) {
    testing_support::LogCapture log;
    ConfigServer::reset();
    EXPECT_FALSE(ConfigServer::loadInfo());
    // Taking the expected error out of the log lets the later check for zero errors cover only
    // what follows.
    EXPECT_NE(log.takeErrors().find("Couldn't get loader info"), std::string::npos);
    EXPECT_EQ(ConfigServer::launchParameter("level"), "");

    // The first argument becomes the url. Of the rest, "--verbose" has no equals sign and
    // "=nameless" has no name, so both are skipped; "level=12" and "empty=" remain, which gives
    // two parameters.
    const char* argv[] = {"/games/marrowick", "level=12", "--verbose", "=nameless", "empty="};
    ConfigServer::setLoadInfo(ConfigServer::loadInfoOf(5, argv));
    const auto info = ConfigServer::loadInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->url, "/games/marrowick");
    EXPECT_EQ(info->parameters.size(), 2u);
    EXPECT_EQ(ConfigServer::launchParameter("level"), "12");
    // An absent parameter also reads as an empty string, so it is the count of two above that
    // shows "empty" was kept.
    EXPECT_EQ(ConfigServer::launchParameter("empty"), "");
    ConfigServer::logLaunchParameters();
    EXPECT_EQ(log.errorCount(), 0);
    ConfigServer::reset();
}

TEST_F(ConfigServerTest, AFetchedFileSetsSwitchesAddressesAndNoticesMeantForThisVersion) {
    // These values are set by hand so that the checks can tell an address replaced by the file
    // from one left alone.
    ConfigServer::SERVER_URL = "https://built-in.example/op?action=%ACTION%";
    ConfigServer::MUSIC_URL = "https://built-in.example/music/";
    // It starts as true because the file's "True" must turn it off: only the lower-case spelling
    // counts as true.
    Config::SHOW_GREENLIGHT_BUTTON = true;
    serve(R"(<config>
        <newestVersion>1.3</newestVersion>
        <settings>
            <HIDE_CONTACT_US>true</HIDE_CONTACT_US>
            <SHOW_GREENLIGHT_BUTTON>True</SHOW_GREENLIGHT_BUTTON>
            <DISABLE_ANALYTICS_LOGGING version="1.3+">false</DISABLE_ANALYTICS_LOGGING>
        </settings>
        <urls>
            <serverUrl version="1.2-">https://old.example/op?action=%ACTION%</serverUrl>
            <serverUrl version="1.2+">https://new.example/op?action=%ACTION%</serverUrl>
            <shareThumbUrl>https://site.example/images/ogimage.png</shareThumbUrl>
            <musicUrl>http://plain.example/music/</musicUrl>
        </urls>
        <notices>
            <notice>	Welcome	back!</notice>
            <notice version="1.0">Please update.</notice>
            <notice version="1.215-">Last call.</notice>
        </notices>
    </config>)");
    start();
    answer();

    EXPECT_TRUE(ConfigServer::serverConfigLoaded());
    EXPECT_EQ(ConfigServer::NEWEST_VERSION, 1.3);
    EXPECT_TRUE(Config::HIDE_CONTACT_US);
    EXPECT_FALSE(Config::SHOW_GREENLIGHT_BUTTON);
    // The element is meant for 1.3+, so its false is passed over and the switch keeps its default.
    EXPECT_TRUE(Config::DISABLE_ANALYTICS_LOGGING);
    EXPECT_EQ(ConfigServer::SERVER_URL, "https://new.example/op?action=%ACTION%");
    EXPECT_EQ(ConfigServer::SHARE_THUMBNAIL, "https://site.example/images/ogimage.png");
    // The file's music address is plain http to another host, so it is not taken and the built-in
    // one stays.
    EXPECT_EQ(ConfigServer::MUSIC_URL, "https://built-in.example/music/");
    EXPECT_EQ(ConfigServer::SERVER_SETTINGS_URL, server.url("/serverConfig.xml"));
    // One call carries all the notices that apply, each followed by a blank line. Tabs are removed
    // rather than turned into spaces, hence "Welcomeback!", and the notice for exactly 1.0 is left
    // out.
    EXPECT_EQ(splashNotices, std::vector<std::string>{"Welcomeback!\n\nLast call.\n\n"});
    EXPECT_TRUE(timers.empty());
    EXPECT_EQ(log.errorCount(), 0);

    // Once read, the file is not fetched again in this run.
    start();
    EXPECT_EQ(client->pending(), 0u);
}

TEST_F(ConfigServerTest, AFileWithoutANewestVersionIsRefusedAndNotFetchedAgain) {
    ConfigServer::SERVER_URL = "https://built-in.example/op?action=%ACTION%";
    // A newest version of 0 condemns the whole document: the switch and the address beside it are
    // well formed, yet neither may be applied.
    serve("<config><newestVersion>0</newestVersion><settings><HIDE_CONTACT_US>true</HIDE_CONTACT_US></settings>"
          "<urls><serverUrl>https://other.example/</serverUrl></urls></config>");
    start();
    answer();

    EXPECT_FALSE(ConfigServer::serverConfigLoaded());
    EXPECT_FALSE(Config::HIDE_CONTACT_US);
    EXPECT_EQ(ConfigServer::SERVER_URL, "https://built-in.example/op?action=%ACTION%");
    EXPECT_EQ(ConfigServer::notices(), std::vector<std::string>{PARSE_ERROR});
    EXPECT_EQ(splashNotices, std::vector<std::string>{PARSE_ERROR + "\n\n"});
    EXPECT_NE(log.takeErrors().find("Failed to parse server config file., Newest version is 0 / unparseable"),
              std::string::npos);
    // A file that arrived but was refused is not retried, and it does not count as a try, unlike a
    // fetch that got nothing.
    EXPECT_TRUE(timers.empty());
    EXPECT_EQ(ConfigServer::fetchTries(), 0);
}

TEST_F(ConfigServerTest, ThreeFetchesThatGetNothingGiveUpAndKeepTheBuiltInAddresses) {
    ConfigServer::SERVER_URL = "https://built-in.example/op?action=%ACTION%";
    server.routes().Get("/missing.xml", [](const httplib::Request&, httplib::Response& reply) {
        reply.status = 404;
        reply.set_content("<html>not here</html>", "text/html");
    });
    server.routes().Get("/garbled.xml", [](const httplib::Request&, httplib::Response& reply) {
        reply.set_content("<config><newestVersion>2", "text/xml");
    });
    server.start();
    // Each try reads the address anew; three kinds of failure, one per try.
    const struct {
        std::string address;
        const char* logged;
    } tries[] = {{server.url("/missing.xml"), "Couldn't get server config: LOADER_ERROR status 404"},
                 {server.url("/garbled.xml"), "Couldn't get server config: DOWNLOAD_FAILED"},
                 {"http://127.0.0.1:" + std::to_string(nettest::closedPort()) + "/serverConfig.xml",
                  "Couldn't get server config: LOADER_ERROR "}};
    ConfigServer::SERVER_SETTINGS_URL = tries[0].address;
    start();
    for (std::size_t at = 0; at < std::size(tries); ++at) {
        if (at > 0) {
            // The address must change before the timer fires, because the retry reads it at that
            // moment.
            ConfigServer::SERVER_SETTINGS_URL = tries[at].address;
            fireTimer();
        }
        answer();
        EXPECT_NE(lines.find(tries[at].logged), std::string::npos) << at;
        EXPECT_EQ(ConfigServer::fetchTries(), static_cast<int>(at) + 1);
    }
    // The third failure schedules nothing more, so three tries are the limit.
    EXPECT_TRUE(timers.empty());
    EXPECT_NE(lines.find("Gave up getting server config, must be offline."), std::string::npos);
    EXPECT_EQ(ConfigServer::notices(), std::vector<std::string>(3, FETCH_FAILED));
    // A failed fetch is kept in notices() but not put on the splash, even though the splash is up;
    // a refused file does reach it.
    EXPECT_TRUE(splashNotices.empty());
    EXPECT_EQ(ConfigServer::SERVER_URL, "https://built-in.example/op?action=%ACTION%");
    EXPECT_NE(log.takeErrors().find("Server returned non-xml config"), std::string::npos);
}

TEST_F(ConfigServerTest, WithNoAddressNothingIsAskedAndNothingShown) {
    start();
    EXPECT_EQ(client->pending(), 0u);
    EXPECT_EQ(ConfigServer::fetchTries(), 0);
    EXPECT_TRUE(timers.empty());
    EXPECT_TRUE(ConfigServer::notices().empty());
    EXPECT_NE(lines.find("No server configuration address set; playing offline."), std::string::npos);
    EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(ConfigServerTest, NoticesWaitUnseenOnceTheSplashHasGone) {
    // A launch with the switch on asks for nothing and does not count as done, so the second
    // start() still fetches.
    Config::DISABLE_SERVER_CONFIG = true;
    serve("<config><newestVersion>1.3</newestVersion><notices><notice>Hi</notice></notices></config>");
    start();
    EXPECT_EQ(client->pending(), 0u);
    Config::DISABLE_SERVER_CONFIG = false;
    splashUp = false;
    start();
    answer();
    // The stored notice is the bare text; the blank line is added only in what the splash
    // receives.
    EXPECT_EQ(ConfigServer::notices(), std::vector<std::string>{"Hi"});
    EXPECT_TRUE(splashNotices.empty());
}
