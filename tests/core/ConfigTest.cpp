/*
 * Pins the build's settings: analytics off, remote configuration on, the key bindings, and the
 * defaults that resetVariables() brings back. The settings, the analytics client and the music
 * state are static, so tests that change them put them back before they end.
 */
#include "core/Config.h"

#include "LogCapture.h"
#include "core/utils/LogUtils.h"
#include "sounds/MusicHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>

namespace {
// Counts start() alone; the remaining overrides exist because the interface demands them.
struct CountingAnalytics : AnalyticsClient {
    void start(int, const std::string&, const std::string&) override { ++starts; }
    void play() override {}
    void customMetric(const std::string&, const std::string&, bool) override {}
    void levelMetric(const std::string&, const std::string&, int, double, bool) override {}
    bool openLink(const std::string&, const std::string&, const std::string&, bool, const std::string&) override {
        return false;
    }
    int starts = 0;
};

bool bindingHas(std::span<const int> binding, int code) {
    return std::find(binding.begin(), binding.end(), code) != binding.end();
}
} // namespace

TEST(Config, ThisBuildStartsNoAnalyticsEvenWithAClientAtHand) {
    testing_support::LogCapture log;
    // The client is set before init(), so a missing client can't be the reason that nothing
    // starts.
    auto client = std::make_shared<CountingAnalytics>();
    LogUtils::setAnalyticsClient(client);
    LogUtils::init();
    EXPECT_FALSE(LogUtils::analyticsEnabled());
    EXPECT_EQ(client->starts, 0);
    // Drops the static reference, or later tests would still log through this client.
    LogUtils::setAnalyticsClient(nullptr);
}

TEST(Config, WithMusicSwitchedOffForTheBuildTheVolumeStaysAtZero) {
    // The check makes sense just for builds with music off, so others report a skip and not a
    // pass.
    if (!Config::DISABLE_MUSIC)
        GTEST_SKIP() << "this build plays music";
    MusicHandler::reset();
    MusicHandler::setVolume(true);
    EXPECT_EQ(MusicHandler::musicVolume(), 0);
    MusicHandler::reset();
}

TEST(Config, TheRemoteConfigurationIsFetched) {
    EXPECT_FALSE(Config::DISABLE_SERVER_CONFIG);
    EXPECT_EQ(Config::versionDigits(), "1215");
}

// One press of either key matches both bindings, so code that tests one of them must expect the
// other to match too.
TEST(Config, ActionAndStartLevelBothMatchEnterAndSpace) {
    for (int code : {Config::keys::ENTER, Config::keys::SPACE}) {
        EXPECT_TRUE(bindingHas(Config::KEYS_DO_ACTION, code)) << code;
        EXPECT_TRUE(bindingHas(Config::KEYS_START_LEVEL, code)) << code;
    }
    EXPECT_TRUE(bindingHas(Config::KEYS_GO_UP, 90));
    EXPECT_FALSE(bindingHas(Config::KEYS_GO_UP, 40));
}

TEST(Config, ResetRestoresEveryChangedVariable) {
    // Each value set here differs from its default; otherwise the checks below would pass without
    // a reset.
    Config::DEBUG_MODE = true;
    Config::GRAVITY = -15;
    Config::BUILD = Config::BUILD_MOBILE;
    Config::resetVariables();
    EXPECT_FALSE(Config::DEBUG_MODE);
    EXPECT_EQ(Config::GRAVITY, 15);
    EXPECT_EQ(Config::BUILD, Config::BUILD_DESKTOP);
}
