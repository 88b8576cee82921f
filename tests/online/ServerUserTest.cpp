/*
 * Checks the account rules, password hashing, the user record and the mapping of raw server error
 * text to codes and messages. Most tests are tables of inputs and expected results, with the input
 * streamed into the failure text so that a failing row can be told from the rest. The salt, the
 * store domain and the current user outlive a single test, so the two tests that set them call
 * ServerUser::reset() before and after their work.
 */
#include "online/server/ServerUser.h"

#include "LogCapture.h"
#include "online/server/ErrorCodes.h"
#include "online/server/ServerEvent.h"
#include "platform/base/Base64.h"
#include "platform/base/Sha256.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

TEST(ServerUserRules, EmailAddressesAreCheckedInLinearTime) {
    // The last label is bounded in length: "info" with four letters passes, "travel" with six does
    // not, and a digit in it ("c0m") is refused. A doubled dot inside the domain passes, while a
    // dot right after the "@" fails.
    const struct {
        std::string email;
        bool valid;
    } cases[] = {
        {"al@example.com", true},
        {"a.l-b_c@mail.example.co.uk", true},
        {"7@x.io", true},
        {"al@sub..example.info", true},
        {"al@example.travel", false},
        {".al@example.com", false},
        {"al@.example.com", false},
        {"al@example", false},
        {"al@example.c0m", false},
        {"al@@example.com", false},
        {"al example@example.com", false},
        {"", false},
    };
    for (const auto& [email, valid] : cases)
        EXPECT_EQ(ServerUser::isEmailAddress(email), valid) << email;

    // The near-miss that makes a backtracking matcher try every way of cutting the domain into labels.
    const std::string adversarial = "a@" + std::string(100000, 'a') + "." + std::string(100000, '-') + "!";
    // Both long inputs are timed together. The second has a 200000-character local part and no
    // domain, so the scan before the "@" has to be linear too.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(ServerUser::isEmailAddress(adversarial));
    EXPECT_FALSE(ServerUser::isEmailAddress(std::string(200000, 'a') + "@"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
}

// The rows with two faults fix the order of the checks. "abc" against "xyz" is both short and
// unequal and reports the length; a bad address with a short password reports the address. A field
// given as nullopt is left unchecked. Thirty password characters pass and 31 fail. A name of 21
// letters already fails, but with the character message; the length message is expected at 27.
TEST(ServerUserRules, TheFirstFailingRuleGivesTheMessage) {
    const struct {
        std::string email;
        std::optional<std::string> password, password2, name;
        std::optional<std::string> message;
    } cases[] = {
        {"al@example.com", std::string(30, 'p'), std::nullopt, std::nullopt, std::nullopt},
        {"al@example.com", std::string(31, 'p'), std::nullopt, std::nullopt, "Password's too long."},
        {"al@example.com", "abc", "xyz", std::nullopt, "Password's too short."},
        {"al@example.com", "abcd", "abce", std::nullopt, "Passwords must match."},
        {"not an email", "abc", std::nullopt, std::nullopt, "That's not a real email address!"},
        {"al@example.com", "abcd", "abcd", "Al", "Name's too short."},
        {"al@example.com", std::nullopt, std::nullopt, "Al Bert", std::nullopt},
        {"al@example.com", std::nullopt, std::nullopt, std::string(21, 'a'), "No wacky stuff in your name please!"},
        {"al@example.com", std::nullopt, std::nullopt, "_Albert", "No wacky stuff in your name please!"},
        {"al@example.com", std::nullopt, std::nullopt, std::string(27, 'a'), "Name's too long."},
        {"al@example.com", std::nullopt, std::nullopt, "Al*bert", "No wacky stuff in your name please!"},
    };
    for (const auto& [email, password, password2, name, message] : cases) {
        // Turns the owned text into the view the validator takes, keeping "not given" distinct
        // from an empty string. The view points into the table row, which outlives the call.
        const auto view = [](const std::optional<std::string>& text) {
            return text ? std::optional<std::string_view>(*text) : std::nullopt;
        };
        EXPECT_EQ(ServerUser::validateUserInfo(email, view(password), view(password2), view(name)), message)
            << email << " " << password.value_or("-") << " " << name.value_or("-");
    }
}

TEST(ServerUserRules, PasswordsGoAsTheSaltedHashOnly) {
    ServerUser::reset();
    // Taken straight after the reset, before a salt is set, so that the comparison below shows the
    // salt changes the result for the same password.
    const auto unsalted = ServerUser::encryptPassword("");
    ServerUser::setSalt("abc", "defg");
    const auto salted = ServerUser::encryptPassword("");
    // A SHA-256 digest has 32 bytes. Base64 makes 4 characters of each started group of 3, so 11
    // groups give 44 characters, and the last group holds only 2 bytes, hence the single "=".
    EXPECT_EQ(salted.size(), 44u);
    EXPECT_EQ(salted.back(), '=');
    EXPECT_NE(salted, unsalted);
    // The salt goes round the password, as the server computes it.
    EXPECT_EQ(ServerUser::encryptPassword("x"), platform::Base64::encode(platform::Sha256::digest("abcxdefg")));
    // Without this the salt would stay set for tests that run later in the same process.
    ServerUser::reset();
}

TEST(ServerUserRecord, SignedOutItShowsNullsAndAStoreAccountIsKnownByItsDomain) {
    testing_support::LogCapture log;
    ServerUser::reset();
    ServerUser::setStoreAccountDomain("store.example");
    auto& user = ServerUser::i();
    user.logout();
    EXPECT_EQ(user.toString(), "ServerUser[userId=0,email=null,displayName=null]");
    // An empty name, one of spaces and the literal word "NULL" count as no name, so the fallback
    // "Me" is shown.
    for (const char* name : {"", "  ", "NULL"}) {
        user.displayName = name;
        EXPECT_EQ(user.displayNameNonNull(), "Me") << name;
    }
    // The domain alone is not enough: "@store.example" ends in the store domain but has nothing
    // before the "@", so it is not a store account.
    const struct {
        const char* email;
        bool store;
    } cases[] = {{"s123@store.example", true}, {"@store.example", false}, {"al@example.com", false}};
    for (const auto& [email, store] : cases) {
        user.email = email;
        EXPECT_EQ(user.isSteamUser(), store) << email;
    }
    ServerUser::reset();
}

// "Latest" refers to the order of the known codes, not to the position in the text: SERVER_ERROR
// wins over LOGIN_FAILED whichever comes first. For ECHO_ERROR the message is the text after the
// first mention, and a second mention stays in it. Text without a known code gives no code but
// still a message, whereas blank text or "null" in any case, with spaces round it, means no error
// at all.
TEST(ServerErrors, TheCodeLatestInTheListWinsAndEachCodeHasItsMessage) {
    testing_support::LogCapture log;
    const struct {
        const char* raw;
        std::optional<std::string> code;
        std::optional<std::string> message;
    } cases[] = {
        {"LOGIN_FAILED", "LOGIN_FAILED", "Sorry, you've got the wrong email or password."},
        {"SERVER_ERROR and LOGIN_FAILED", "SERVER_ERROR", "Doh, something's wrong with the server."},
        {"LOGIN_FAILED, SERVER_ERROR", "SERVER_ERROR", "Doh, something's wrong with the server."},
        {"ECHO_ERROR: disk full ECHO_ERROR", "ECHO_ERROR", "Error: disk full ECHO_ERROR"},
        {"out of cheese", std::nullopt, "Crap, unknown server error."},
        {"  NuLL ", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& [raw, code, message] : cases) {
        const ServerEvent event("USER_LOGIN", {}, raw);
        EXPECT_EQ(event.errorCode, code) << raw;
        EXPECT_EQ(event.errorMessage(), message) << raw;
    }
    EXPECT_TRUE(ServerEvent("USER_LOGIN", {}, "AUTHENTICATION_FAILED").authenticationFailed());
}
