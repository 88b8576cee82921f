/*
 * Checks text lookup by key: placeholders, unknown keys and the fallback to English. The language
 * comes from a source function held in static state, hence the reset after each test.
 */
#include "core/localization/Localizer.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {
class LocalizerTest : public testing::Test {
protected:
    void TearDown() override { Localizer::reset(); }
    void speak(std::string language) {
        Localizer::setLanguageSource([language = std::move(language)] { return language; });
    }
    testing_support::LogCapture log;
};
} // namespace

// One argument fills {0} and leaves {1} in the text. Keys are matched whole, so "loading" and
// "loading..." are two separate entries.
TEST_F(LocalizerTest, FillsPlaceholdersInOrderAndLeavesTheRest) {
    EXPECT_EQ(Localizer::localize("GoBack"), "go back");
    EXPECT_EQ(Localizer::localize("titleLevelComplete", "Gullet"), "You beat Gullet!");
    EXPECT_EQ(Localizer::localize("completeCongratsFull", 12.5), "time: 12.5\nlimbs: {1}");
    EXPECT_EQ(Localizer::localize("loading"), "loading...");
    EXPECT_EQ(Localizer::localize("loading..."), "Loading...");
    EXPECT_EQ(log.errorCount(), 0);
}

// The key comes back untouched: its {0} is not filled with the 3.
TEST_F(LocalizerTest, AMissingKeyIsLoggedAndShownAsItself) {
    EXPECT_EQ(Localizer::localize("noSuchKey{0}", 3), "noSuchKey{0}");
    EXPECT_EQ(log.takeErrors(), "ERROR - Couldn't find text string for key noSuchKey{0} in default dict., \n");
}

TEST_F(LocalizerTest, OtherLanguagesFallBackToEnglish) {
    speak("french");
    EXPECT_EQ(Localizer::localize("test"), "bonjour à vous");
    EXPECT_EQ(Localizer::localize("GoBack"), "go back");
    speak("german");
    EXPECT_EQ(Localizer::localize("GoBack"), "go back");
    // Just the unknown language is logged. The French dictionary's missing "GoBack" fell back to
    // English without an error.
    EXPECT_EQ(log.takeErrors(), "ERROR - Couldn't find dictionary for language, german\n");
}
