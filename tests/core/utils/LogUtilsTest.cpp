/*
 * Checks how log lines are built and where they go: the in-memory text, the store, the splash, the
 * console and analytics. LogUtils keeps its sinks, text and analytics client in static state, so
 * the tests swap in sinks that record into local variables and then look at what arrived.
 * Analytics is the one target that init has to start first, and the build's settings can prevent
 * that.
 */
#include "core/utils/LogUtils.h"

#include "LogCapture.h"
#include "core/Config.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

// In an info line the first value runs straight into the second and commas separate the later
// ones. An error line puts ", " after the first value even when nothing follows, and an exception
// adds its message.
TEST(LogUtils, LinesJoinTheirValues) {
    EXPECT_EQ(LogUtils::infoText("a", 1, 2), "a1,2\n");
    EXPECT_EQ(LogUtils::infoText("x"), "x\n");
    EXPECT_EQ(LogUtils::errorText("x"), "x, \n");
    EXPECT_EQ(LogUtils::errorText("Failed: ", std::runtime_error("disk")), "Failed: , disk\n");
}

TEST(LogUtils, TheInMemoryLogKeepsTheNewestWhenItGrowsTooLong) {
    testing_support::LogCapture capture;
    std::string stored;
    // This sink puts new lines in front, the same order as the in-memory text, so both can be
    // checked from their start.
    LogUtils::sinks().store = [&stored](const std::string& line) { stored = line + stored; };
    LogUtils::init();
    // Bring the log to 9990 characters, whatever start-up wrote, then cross the limit with 20 more.
    LogUtils::log(std::string(9990 - LogUtils::logTextString()->size() - 1, 'a'));
    ASSERT_EQ(LogUtils::logTextString()->size(), 9990u);
    // The line and its newline make 20 characters, taking the text from 9990 to 10010. It is then
    // cut to the kept length, and the oldest characters at the end are lost.
    LogUtils::log(std::string(19, 'b'));
    const auto& text = *LogUtils::logTextString();
    EXPECT_EQ(text.size(), LogUtils::IN_MEMORY_KEPT);
    EXPECT_EQ(text.substr(0, 20), std::string(19, 'b') + "\n");
    LogUtils::logError("broken");
    EXPECT_EQ(LogUtils::logTextString()->substr(0, 17), "ERROR - broken, \n");
    EXPECT_EQ(stored.substr(0, 17), "ERROR - broken, \n");
}

TEST(LogUtils, ErrorsGoToTheSplashWhileItIsUp) {
    testing_support::LogCapture capture;
    std::string notice;
    // While these sinks are set, the splash gets the bare text without the "ERROR - " prefix and
    // the console gets no error. Setting them to null sends errors to the console again.
    LogUtils::sinks().splashError = [&notice](const std::string& text) { notice = text; };
    LogUtils::sinks().splashLine = [](const std::string&) {};
    LogUtils::logError("early");
    EXPECT_EQ(notice, "early, \n");
    EXPECT_EQ(capture.errorCount(), 0);
    LogUtils::sinks().splashError = nullptr;
    LogUtils::sinks().splashLine = nullptr;
    LogUtils::logError("late");
    EXPECT_EQ(capture.takeErrors(), "ERROR - late, \n");
}

namespace {
// Counts starts and records metrics as group:name. Its openLink returns true, so a false from
// LogUtils shows that the client was not asked.
struct FakeAnalytics : AnalyticsClient {
    void start(int, const std::string&, const std::string&) override { ++starts; }
    void play() override {}
    void customMetric(const std::string& name, const std::string& group, bool) override {
        metrics.push_back(group + ":" + name);
    }
    void levelMetric(const std::string&, const std::string&, int, double, bool) override {}
    bool openLink(const std::string&, const std::string&, const std::string&, bool, const std::string&) override {
        return true;
    }
    int starts = 0;
    std::vector<std::string> metrics;
};
} // namespace

TEST(LogUtils, AnalyticsStartsOnlyWhenTheBuildAllowsIt) {
    testing_support::LogCapture capture;
    auto client = std::make_shared<FakeAnalytics>();
    // The client is handed over before init, because init is what starts it.
    LogUtils::setAnalyticsClient(client);
    LogUtils::init();
    EXPECT_EQ(client->starts, 0) << "this build switches analytics off";
    LogUtils::logMenuEvent("credits");
    EXPECT_FALSE(LogUtils::openLink("https://example.org", "", "", false, "_blank"));
    EXPECT_TRUE(client->metrics.empty());

    // Analytics is now allowed and has a game id. The reset lets init run its start-up again, and
    // the count of 1 covers both calls.
    Config::DISABLE_ANALYTICS_LOGGING = false;
    Config::ANALYTICS_GAME_ID = 7;
    LogUtils::reset();
    LogUtils::sinks().console = [](const std::string&) {};
    LogUtils::init();
    EXPECT_EQ(client->starts, 1);
    LogUtils::logError("Can't load", "world's end");
    ASSERT_EQ(client->metrics.size(), 1u);
    // Apostrophes are dropped from the metric name, and the two values are joined with nothing
    // between them.
    EXPECT_EQ(client->metrics[0], "errorV1215:Cant loadworlds end");
    // The client and the settings are static and this test has no fixture, so it puts them back
    // itself for the tests that follow.
    LogUtils::setAnalyticsClient(nullptr);
    Config::resetVariables();
}
