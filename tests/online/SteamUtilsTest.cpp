/*
 * Checks how a store account is turned into a server account: the placeholder identity used
 * without a store client, the cleaning of names, and the sign-in sequence. Sign-in first tries to
 * log in with a password derived from the store user id and, when that fails, creates the account
 * with the same details. The fixture plays the server: replies are set up first, then handed out
 * one by one with answer().
 */
#include "online/steam/SteamUtils.h"

#include "ServerFixture.h"
#include "core/events/MenuEvent.h"

namespace {

// Adds nothing to the fixture; it gives the sign-in tests a suite name of their own.
class SteamSignInTest : public servertest::ServerFixture {};

} // namespace

TEST(SteamUtils, WithoutAStoreClientTheAccountIsThePlaceholder) {
    auto& steam = SteamUtils::i();
    EXPECT_EQ(steam.userId(), "NO STEAM VERSION");
    EXPECT_EQ(steam.userName(), "NO STEAM VERSION");
    EXPECT_EQ(steam.email(), "NO STEAM VERSION");
    EXPECT_FALSE(steam.isLoggedOn());
    int raised = 0;
    steam.addEventListener(MenuEvent::ACHIEVEMENT_SET, [&raised](platform::Event&) { ++raised; });
    steam.setAchievement(0);
    steam.setAchievement(5);
    EXPECT_EQ(raised, 2);
    // The listener holds a reference to the local `raised`, so the teardown has to come before
    // that variable goes out of scope.
    platform::Singletons::destroyAll();
}

// Characters outside the accepted set are dropped, as the "ë" is, and so are leading marks. "__ab"
// shrinks to "ab" and is padded with spaces to four characters. When nothing usable is left, a
// fixed name stands in.
TEST(SteamUtils, StoreNamesBecomeNamesTheServerAccepts) {
    const struct {
        std::string name;
        std::string made;
    } cases[] = {{"__ab", "ab  "},
                 {"!?*&%$", "Weird Characters"},
                 {std::string(30, 'x'), std::string(20, 'x')},
                 {std::string(24, 'y'), std::string(24, 'y')},
                 {"- Zoë the Great!", "Zo the Great"}};
    for (const auto& [name, made] : cases)
        EXPECT_EQ(SteamUtils::marrowickifyName(name), made) << name;
}

TEST_F(SteamSignInTest, AFailedLoginMakesTheAccountAndOnlyOtherFailuresAreShown) {
    SteamUtils::setAccountTexts("pq", "xyz", "store.example");
    start();
    std::vector<std::string> notices;
    const auto show = [&notices](const std::string& notice) { notices.push_back(notice); };

    reply(ServerEvent::USER_LOGIN, "<reply><error>LOGIN_FAILED</error></reply>");
    reply(ServerEvent::USER_CREATE, "<reply><error>EMAIL_EXISTS</error></reply>");
    SteamSignIn::loginSteam(show);
    // One answer for the login and one for the account creation that its failure sets off.
    answer();
    answer();
    auto requests = seen();
    ASSERT_EQ(requests.size(), 2u);
    // The derived password is the hash of the two account texts set above with the user id between
    // them. The request then hashes it again like a typed password, which is why the login field
    // is compared with a hash of this hash.
    const auto password = ServerUser::encryptPassword("pqNO STEAM VERSIONxyz");
    EXPECT_EQ(requests[0].action, "USER_LOGIN");
    EXPECT_EQ(requests[0].field("password"), ServerUser::encryptPassword(password)) << "hashed once more";
    EXPECT_EQ(requests[1].action, "USER_CREATE");
    EXPECT_EQ(requests[1].field("name"), "NO STEAM VERSION");
    EXPECT_EQ(notices, std::vector<std::string>{"Create account on Marrowick server failed: There's already an "
                                                "account with that email address."});

    reply(ServerEvent::USER_LOGIN, "<reply><error>SERVER_ERROR</error></reply>");
    reply(ServerEvent::USER_CREATE, "<reply><userId>9</userId><sessionKey>k</sessionKey></reply>");
    SteamSignIn::loginSteam(show);
    answer();
    answer();
    // One notice is left from the first round and one is new. LOGIN_FAILED added none there, as it
    // only means the account does not exist yet; SERVER_ERROR is shown, yet the creation still
    // goes ahead and signs in user 9.
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices.back(), "Log in to Marrowick server failed: Doh, something's wrong with the server.");
    EXPECT_EQ(ServerUser::i().userId, 9);
    EXPECT_NE(lines.find("New Steam user success: NO STEAM VERSION"), std::string::npos);
    log.takeErrors();
}
