/*
 * Checks how the text of a settings file turns into the state and answers of the online services.
 * Each test writes its XML into a short-lived folder, loads it through the platform's settings
 * reader and hands the result to OnlineSettings. One test holds the example file against a list of
 * names, one applies values and looks at the static state of ConfigServer and ServerUser, and one
 * tries addresses against the loopback rule. That static state is shared by the whole process, so
 * the test that applies settings resets both classes at its end.
 */
#include "online/OnlineSettings.h"

#include "LogCapture.h"
#include "online/ConfigServer.h"
#include "online/server/ServerUser.h"
#include "platform/base/Base64.h"
#include "platform/base/Sha256.h"
#include "platform/storage/SettingsFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

/// A game folder holding `text` as its settings file.
platform::SettingsFile settingsOf(const std::string& text) {
    // The process id keeps test programs that run side by side out of each other's folder. Within
    // one process the calls come one after another, so the same name can serve again.
    const auto folder = std::filesystem::temp_directory_path() / ("online-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary: it is flushed and closed at the semicolon, before load opens the
    // file.
    std::ofstream(folder / "settings.xml") << text;
    auto settings = platform::SettingsFile::load(folder);
    // Callers query the returned settings after the folder is gone, so load has to have read all
    // it needs by now.
    std::filesystem::remove_all(folder);
    return settings;
}

std::string exampleFile() {
    std::ifstream file(std::filesystem::path(MARROWICK_SOURCE_DIR) / "settings.example.xml");
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

TEST(OnlineSettings, TheExampleFileListsEverySettingEmpty) {
    const auto settings = settingsOf(exampleFile());
    ASSERT_FALSE(settings.error());
    const char* names[] = {"serverSettingsUrl",
                           "serverUrl",
                           "bucketUrl",
                           "shareUrl",
                           "shareThumbnail",
                           "musicUrl",
                           "introUrl",
                           "outroUrl",
                           "passwordSaltPrefix",
                           "passwordSaltSuffix",
                           "buildTagDesktop",
                           "buildTagOther",
                           "storeAccountDomain",
                           "storePasswordPrefix",
                           "storePasswordSuffix",
                           "boardId_world1",
                           "boardId_world4hard",
                           "achievementId_finishWorld1",
                           "achievementId_starNormalLevels"};
    for (const char* name : names) {
        // Asking has as well as get tells a name listed with an empty value from a name that is
        // not listed.
        EXPECT_TRUE(settings.has(name)) << name;
        EXPECT_EQ(settings.get(name), "") << name;
    }
    // The file does name boardId_world1 and boardId_world4hard, so an empty map shows that a blank
    // value yields no entry.
    EXPECT_TRUE(OnlineSettings::boardIds(settings).empty());
}

TEST(OnlineSettings, SettingsReachTheServicesTheyFeed) {
    testing_support::LogCapture log;
    const auto settings = settingsOf("<settings><passwordSaltPrefix>abc</passwordSaltPrefix>"
                                     "<passwordSaltSuffix>defg</passwordSaltSuffix>"
                                     "<serverUrl>https://game.example/op?action=%ACTION%</serverUrl>"
                                     "<boardId_world2>CgkI-2</boardId_world2>"
                                     "<achievementId_finishWorld4>CgkI-f4</achievementId_finishWorld4></settings>");
    OnlineSettings::use(settings);
    EXPECT_EQ(ConfigServer::SERVER_URL, "https://game.example/op?action=%ACTION%");
    // The salts go around the password before hashing: abc, x and defg give abcxdefg, whose digest
    // is then Base64 encoded.
    EXPECT_EQ(ServerUser::encryptPassword("x"), platform::Base64::encode(platform::Sha256::digest("abcxdefg")));
    // The map key is the setting's name without its prefix, so boardId_world2 becomes world2.
    EXPECT_EQ(OnlineSettings::boardIds(settings), (std::map<std::string, std::string>{{"world2", "CgkI-2"}}));
    EXPECT_EQ(OnlineSettings::achievementIds(settings),
              (std::map<std::string, std::string>{{"finishWorld4", "CgkI-f4"}}));
    // A failed EXPECT does not leave the test, so these lines still run and keep the address and
    // salts from the tests that follow.
    ConfigServer::reset();
    ServerUser::reset();
}

TEST(OnlineSettings, OnlyALocalHttpAddressAsksForLoopbackHttp) {
    // The last loopback-like row, 127.0.0.1.example, is an ordinary host name that merely begins
    // like the loopback address, so comparing prefixes would not do.
    const struct {
        const char* address;
        bool loopback;
    } cases[] = {{"http://127.0.0.1:8080/op?action=%ACTION%", true},
                 {"http://localhost/op", true},
                 {"http://[::1]:81/op", true},
                 {"https://127.0.0.1/op", false},
                 {"http://game.example/op", false},
                 {"http://127.0.0.1.example/op", false},
                 {"", false}};
    for (const auto& [address, loopback] : cases)
        EXPECT_EQ(OnlineSettings::wantsLoopbackHttp(
                      settingsOf(std::string("<settings><serverUrl>") + address + "</serverUrl></settings>")),
                  loopback)
            << address;
}
