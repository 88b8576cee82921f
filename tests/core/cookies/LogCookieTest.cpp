/*
 * Checks the stored log, which keeps the current run's text apart from that of earlier runs and
 * puts new lines in front. Text travels from LogUtils through the attached store to disk, and at
 * the next start the current session moves in front of the earlier ones. The tests cover that
 * hand-over, the length limit, the switches that turn storing off, and a store that cannot be
 * opened.
 */
#include "core/cookies/LogCookie.h"

#include "SaveFolder.h"
#include "core/utils/LogUtils.h"

#include <gtest/gtest.h>

#include <fstream>

using cookietest::SaveFolder;

namespace {

class LogCookieTest : public SaveFolder {
protected:
    /// Starts logging as the app does, with the splash's buffer holding `splashText`.
    void startLogging(const std::string& splashText = "") {
        // The store is attached before init, so that the lines written during start-up reach it.
        // The splash buffer is set just for the span of init, which takes its text over, and is
        // emptied afterwards.
        LogCookie::attachToLog();
        LogUtils::sinks().splashBuffer = [splashText] { return splashText; };
        LogUtils::init();
        LogUtils::sinks().splashBuffer = {};
    }
};

} // namespace

TEST_F(LogCookieTest, LinesGoInFrontOfThisRunsTextAndReachTheNextRun) {
    startLogging("splash line\n");
    LogUtils::log("first");
    LogUtils::logError("broken", 3);
    const auto session = LogCookie::i().currentSession();
    EXPECT_EQ(session.substr(0, 24), "ERROR - broken, 3\nfirst\n");
    // The size is unsigned, so a session shorter than 12 characters would make the subtraction
    // below wrap round. The assertion stops the test before that.
    ASSERT_GE(session.size(), 12u);
    EXPECT_EQ(session.substr(session.size() - 12), "splash line\n");
    EXPECT_EQ(LogCookie::i().prevSessions(), "");
    // A copy is taken here because the restart destroys the store that holds the text.
    const auto lastRun = LogCookie::i().currentSession();

    restart();
    LogUtils::reset();
    startLogging();
    EXPECT_EQ(LogCookie::i().prevSessions(), lastRun);
    LogUtils::log("second run");
    EXPECT_EQ(LogCookie::i().allLogs().substr(0, 11), "second run\n");
    EXPECT_NE(LogCookie::i().allLogs().find(lastRun), std::string::npos);
}

TEST_F(LogCookieTest, EarlierRunsAreCutToTheNewest5000Characters) {
    // The newer text comes first and the cut falls at the end. 3000 + 4000 keeps 3000 c and 2000
    // p, while 6000 + 10 keeps 5000 c and no p. Exactly 5000 is left whole.
    const struct {
        std::size_t current, previous, kept;
    } cases[] = {{3000, 4000, 5000}, {100, 200, 300}, {6000, 10, 5000}, {0, 5000, 5000}};
    for (const auto& [current, previous, kept] : cases) {
        LogCookie::i().setCurrentSession(std::string(current, 'c'));
        LogCookie::i().setPrevSessions(std::string(previous, 'p'));
        restart();
        LogCookie::i().initLogCookie("start\n");
        const auto text = LogCookie::i().prevSessions();
        EXPECT_EQ(text.size(), kept) << current << "+" << previous;
        EXPECT_EQ(text, (std::string(current, 'c') + std::string(previous, 'p')).substr(0, kept));
        EXPECT_EQ(LogCookie::i().currentSession(), "start\n");
        restart();
    }
}

TEST_F(LogCookieTest, WithBothSwitchesOffNothingIsKept) {
    // Lines stored while the switches were still on are erased as well, and a direct append is
    // dropped. The Null types show that the values are removed and not just set to empty text.
    LogCookie::i().setCurrentSession("old lines\n");
    Config::LOG_INFO_TO_COOKIES = false;
    Config::LOG_ERRORS_TO_COOKIES = false;
    startLogging("splash\n");
    LogUtils::log("info");
    LogUtils::logError("error");
    LogCookie::i().appendLog("direct\n");
    EXPECT_EQ(LogCookie::i().allLogs(), "");
    EXPECT_EQ(LogCookie::i().values().typeOf("currentSession"), platform::StoredType::Null);
    EXPECT_EQ(LogCookie::i().values().typeOf("prevSessions"), platform::StoredType::Null);
}

TEST_F(LogCookieTest, ALogStoreThatCannotOpenReportsItselfOnce) {
    std::filesystem::create_directories(folder);
    // A plain file stands where the folder should be, so the store cannot be created there. With
    // no notice handler set, the attempt to show the failure ends up in the error log.
    const auto blocked = folder / "not-a-folder";
    { std::ofstream(blocked) << "x"; }
    CookieManager::setFolder(blocked);
    Notices::setHandler({});

    // The first line opens the store, whose failure is logged, which is a line for the store again.
    startLogging();
    LogUtils::log("a line");
    LogUtils::logError("an error");
    EXPECT_EQ(CookieManager::failureMessagesLeft, 2);
    EXPECT_NE(log.errors().find("Too early to call MenuManager.showNotice"), std::string::npos);
    EXPECT_NE(log.errors().find("Creating the local store Marrowick_log"), std::string::npos);
    // The session can still be read although nothing reaches the disk. The error line takes 19
    // characters, so the 20th is the first letter of the older line.
    EXPECT_EQ(LogCookie::i().currentSession().substr(0, 20), "ERROR - an error, \na");
}
