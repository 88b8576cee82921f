#include "core/Config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace {
bool bindingHas(std::span<const int> binding, int code) {
    return std::find(binding.begin(), binding.end(), code) != binding.end();
}
} // namespace

TEST(Config, ThisBuildNeverPlaysMusicNorStartsAnalyticsAndFetchesTheRemoteConfiguration) {
#ifdef MARROWICK_MUSIC
    // Only the build option turns music on.
    EXPECT_FALSE(Config::DISABLE_MUSIC);
#else
    EXPECT_TRUE(Config::DISABLE_MUSIC);
#endif
    EXPECT_TRUE(Config::DISABLE_ANALYTICS_LOGGING);
    EXPECT_FALSE(Config::DISABLE_SERVER_CONFIG);
    EXPECT_EQ(Config::versionDigits(), "1215");
}

TEST(Config, ActionAndStartLevelBothMatchEnterAndSpace) {
    for (int code : {Config::keys::ENTER, Config::keys::SPACE}) {
        EXPECT_TRUE(bindingHas(Config::KEYS_DO_ACTION, code)) << code;
        EXPECT_TRUE(bindingHas(Config::KEYS_START_LEVEL, code)) << code;
    }
    EXPECT_TRUE(bindingHas(Config::KEYS_GO_UP, 90));
    EXPECT_FALSE(bindingHas(Config::KEYS_GO_UP, 40));
}

TEST(Config, ResetRestoresEveryChangedVariable) {
    Config::DEBUG_MODE = true;
    Config::GRAVITY = -15;
    Config::BUILD = Config::BUILD_MOBILE;
    Config::resetVariables();
    EXPECT_FALSE(Config::DEBUG_MODE);
    EXPECT_EQ(Config::GRAVITY, 15);
    EXPECT_EQ(Config::BUILD, Config::BUILD_DESKTOP);
}
