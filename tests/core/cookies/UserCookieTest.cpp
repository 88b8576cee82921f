/*
 * Checks the player's saved settings and login: what a fresh store returns, what survives a
 * restart, and what clearing removes. Values are set through the UserCookie singleton, then read
 * back in the same run and again after the singletons are destroyed. The login test also searches
 * the log and the raw bytes on disk for the session key, which may live in memory but must not be
 * written out.
 */
#include "core/cookies/UserCookie.h"

#include "SaveFolder.h"
#include "core/cookies/LogCookie.h"
#include "core/styles/MarrowickStyle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using cookietest::SaveFolder;

namespace {
using UserCookieTest = SaveFolder;
} // namespace

TEST_F(UserCookieTest, VolumesStartFullAndTheGameIsMutedOnlyWhenAllThreeAreZero) {
    auto& user = UserCookie::i();
    int volumeChanges = 0;
    // The callback fires for the music and ambiance setters and not for the sound setter, so five
    // cases give 5 * 2 = 10. Setting the same value again counts too, as with music in the first
    // two cases.
    user.setVolumesChanged([&volumeChanges] { ++volumeChanges; });
    EXPECT_EQ(user.musicVolume(), 1);
    EXPECT_EQ(user.ambianceVolume(), 1);
    EXPECT_EQ(user.soundVolume(), 1);

    const struct {
        double music, ambiance, sound;
        bool muted;
    } cases[] = {{0, 0, 0, true}, {0, 0, 0.1, false}, {0, 0.5, 0, false}, {1, 0, 0, false}, {0.3, 0.3, 0.3, false}};
    for (const auto& [music, ambiance, sound, muted] : cases) {
        user.setMusicVolume(music);
        user.setAmbianceVolume(ambiance);
        user.setSoundVolume(sound);
        EXPECT_EQ(user.isMuted(), muted) << music << " " << ambiance << " " << sound;
    }
    // The music follows its own two volumes; sound effects read theirs when they play.
    EXPECT_EQ(volumeChanges, 10);

    // The restart destroys the object behind the earlier reference, so the singleton is fetched
    // again. The last case's 0.3 has to come from disk.
    SaveFolder::restart();
    EXPECT_EQ(UserCookie::i().soundVolume(), 0.3);
}

TEST_F(UserCookieTest, ClearingTheSettingsRestoresDefaultsButKeepsTheStyleOfThisRun) {
    {
        // The planted store must close before UserCookie opens the same name. A volume stored as
        // text is ignored, which leaves the default of 1 and logs no error.
        platform::KeyValueStore planted(folder, "Marrowick_user", platform::Durability::Full);
        planted.setInt("marrowickStyle", MarrowickStyle::STYLE_ORANGE.styleId);
        planted.setString("musicVolume", "0.2");
    }
    auto& user = UserCookie::i();
    EXPECT_EQ(user.musicVolume(), 1);
    // Styles are compared by address, since the getter has to return the shared style object
    // itself.
    EXPECT_EQ(&user.marrowickStyle(), &MarrowickStyle::STYLE_ORANGE);
    user.setSoundVolume(0);
    user.setLanguage("french");
    user.setDefaultToFullscreen(true);

    // Clearing resets the plain settings at once, while the style in use stays until the restart.
    // After that nothing is stored for it and the default applies.
    user.deleteCookie();
    EXPECT_EQ(user.soundVolume(), 1);
    EXPECT_EQ(user.language(), "english");
    EXPECT_FALSE(user.defaultToFullscreen());
    EXPECT_EQ(&user.marrowickStyle(), &MarrowickStyle::STYLE_ORANGE);
    SaveFolder::restart();
    EXPECT_EQ(&UserCookie::i().marrowickStyle(), &MarrowickStyle::STYLE_DEFAULT);

    // A null style is refused with one logged error, and the style already set stays.
    UserCookie::i().setMarrowickStyle(nullptr);
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_EQ(&UserCookie::i().marrowickStyle(), &MarrowickStyle::STYLE_DEFAULT);
}

TEST_F(UserCookieTest, TheLoginIsSavedWithoutItsSessionKey) {
    // Logging runs through the stored log here, so that the searches at the end would find a key
    // that slipped into a log line.
    LogCookie::attachToLog();
    LogUtils::init();
    const std::string secret = "k3y-5ecret-0f-the-sess10n";
    LoginRecord signedIn{42, "ada@example.org", "Ada", secret};
    UserCookie::i().saveServerUser(signedIn);

    const auto loaded = UserCookie::i().loadServerUser();
    EXPECT_EQ(loaded.toString(), "ServerUser[userId=42,email=ada@example.org,displayName=Ada]");
    // The key comes back within the same run although the saved record below has no element for
    // it, so it is held outside that record.
    EXPECT_EQ(loaded.sessionKey, secret);
    EXPECT_EQ(UserCookie::i().previousEmail(), "ada@example.org");
    const auto record = UserCookie::i().values().getXml("serverUser");
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, "<serverUser><userId>42</userId><email>ada@example.org</email>"
                       "<displayName>Ada</displayName></serverUser>");
    EXPECT_NE(LogCookie::i().currentSession().find("login saved (or not) to cookies ServerUser[userId=42"),
              std::string::npos);

    // A new run has the record but no key, so the player signs in again.
    SaveFolder::restart();
    const auto nextRun = UserCookie::i().loadServerUser();
    EXPECT_EQ(nextRun.userId, 42);
    EXPECT_EQ(nextRun.displayName, "Ada");
    EXPECT_FALSE(nextRun.sessionKey);

    UserCookie::i().saveServerUser(signedIn);
    // Saving an empty login signs the player out: the record is removed and the key forgotten. The
    // previous email is kept apart from the record and survives.
    UserCookie::i().saveServerUser(LoginRecord{});
    const auto signedOut = UserCookie::i().loadServerUser();
    EXPECT_EQ(signedOut.toString(), "ServerUser[userId=0,email=null,displayName=null]");
    EXPECT_FALSE(signedOut.sessionKey);
    EXPECT_EQ(UserCookie::i().values().typeOf("serverUser"), platform::StoredType::Null);
    EXPECT_EQ(UserCookie::i().previousEmail(), "ada@example.org");

    // This covers the log store's files as well, since both stores share the folder. Reading in
    // binary mode finds the key wherever it lies in a file.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream stream(file.path(), std::ios::binary);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(secret), std::string::npos) << file.path();
    }
    EXPECT_EQ(LogCookie::i().allLogs().find(secret), std::string::npos);
    EXPECT_EQ(LogUtils::logTextString()->find(secret), std::string::npos);
    EXPECT_EQ(log.errorCount(), 0);
}
