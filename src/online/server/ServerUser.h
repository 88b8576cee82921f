#pragma once

#include "core/cookies/LoginRecord.h"
#include "platform/base/Xml.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The one user signed in to the game server this run, the rules that account input and item names must meet, and
/// the salted hash that every password goes through before it leaves the game.
///
/// Every run starts signed out; the saved login record is written at each change but never read back. The salt and
/// the marker domain of accounts made for store players are deployment settings shared with the server.
class ServerUser {
public:
    static constexpr int NAME_MAXCHARS = 16;
    static constexpr int EMAIL_MAXCHARS = 128;
    static constexpr int PASSWORD_MAXCHARS = 32;
    static constexpr const char* NAME_ALLOWED_CHARACTERS = "A-Za-z0-9_ \\-";

    static ServerUser& i();
    /// Signed out, and the settings forgotten, for a new run in the same process.
    static void reset();
    static void setSalt(std::string prefix, std::string suffix);
    static void setStoreAccountDomain(std::string domain);

    std::int64_t userId = 0;
    std::optional<std::string> email;
    std::optional<std::string> displayName;
    std::optional<std::string> sessionKey;

    bool isLoggedIn() const { return userId != 0; }
    /// An account made for a store player: its e-mail holds, past its first character, "@" and the marker domain.
    bool isSteamUser() const;
    /// Takes a successful login, creation or update reply; a reply without a user id leaves the user signed out.
    void doneLogin(const platform::Xml& reply);
    void logout();
    std::string displayNameNonNull() const;
    std::string toString() const { return record().toString(); }
    LoginRecord record() const { return {userId, email, displayName, sessionKey}; }

    /// The first rule that fails, as the message to show; nothing when all pass.
    static std::optional<std::string> validateUserInfo(std::string_view email,
                                                       std::optional<std::string_view> password = std::nullopt,
                                                       std::optional<std::string_view> password2 = std::nullopt,
                                                       std::optional<std::string_view> displayName = std::nullopt);
    static std::optional<std::string> validateName(std::string_view name);
    /// The whole text is an e-mail address: a letter or digit, then letters, digits, "-", "." or "_"; "@"; labels
    /// of the same kind each ended by "."; and a last label of 2 to 4 letters. Checked by hand in one pass over
    /// each possible last label, since a backtracking pattern takes exponential time on a long near-miss.
    static bool isEmailAddress(std::string_view text);
    static bool isNameLike(std::string_view name);
    /// The Base64 of the SHA-256 of the salted password: 44 characters.
    static std::string encryptPassword(std::string_view password);

private:
    void save() const;
};
