#include "core/utils/LogUtils.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(LogUtils, LinesJoinTheirValues) {
    EXPECT_EQ(LogUtils::infoText("a", 1, 2), "a1,2\n");
    EXPECT_EQ(LogUtils::infoText("x"), "x\n");
    EXPECT_EQ(LogUtils::errorText("x"), "x, \n");
    EXPECT_EQ(LogUtils::errorText("Failed: ", std::runtime_error("disk")), "Failed: , disk\n");
}

TEST(LogUtils, TheInMemoryLogKeepsTheNewestWhenItGrowsTooLong) {
    testing_support::LogCapture capture;
    std::string stored;
    LogUtils::sinks().store = [&stored](const std::string& line) { stored = line + stored; };
    LogUtils::init();
    // Bring the log to 9990 characters, whatever start-up wrote, then cross the limit with 20 more.
    LogUtils::log(std::string(9990 - LogUtils::logTextString()->size() - 1, 'a'));
    ASSERT_EQ(LogUtils::logTextString()->size(), 9990u);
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
