/*
 * Holds the signed-in user and the deployment settings in two file-wide objects, checks account
 * input, and hashes passwords. `doneLogin` and `logout` rewrite the user as a whole and then save
 * a record of it, while `reset` clears user and settings in memory without saving. The salts must
 * be set before the first password is hashed.
 */
#include "online/server/ServerUser.h"

#include "core/cookies/UserCookie.h"
#include "core/utils/QuibUtils.h"
#include "platform/base/Base64.h"
#include "platform/base/NumberText.h"
#include "platform/base/Sha256.h"

#include <cctype>

namespace {

struct Settings {
    std::string saltPrefix;
    std::string saltSuffix;
    std::string storeAccountDomain;
};
Settings settings;
ServerUser user;

// The cast matters: a `char` above 127 can be negative, and passing such a value to the `cctype`
// functions is undefined.
bool isAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool isAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isWordChar(char c) {
    return isAlnum(c) || c == '-' || c == '.' || c == '_';
}

/// A letter or digit followed by letters, digits, "-", "." and "_" only.
bool isWordRun(std::string_view text) {
    if (text.empty() || !isAlnum(text.front()))
        return false;
    for (char c : text)
        if (!isWordChar(c))
            return false;
    return true;
}

} // namespace

ServerUser& ServerUser::i() {
    return user;
}

void ServerUser::reset() {
    user = ServerUser();
    settings = Settings();
}

void ServerUser::setSalt(std::string prefix, std::string suffix) {
    settings.saltPrefix = std::move(prefix);
    settings.saltSuffix = std::move(suffix);
}

void ServerUser::setStoreAccountDomain(std::string domain) {
    settings.storeAccountDomain = std::move(domain);
}

bool ServerUser::isSteamUser() const {
    // Without the test for an empty domain, the search below would look for "@" alone and match
    // ordinary addresses.
    if (!email || settings.storeAccountDomain.empty())
        return false;
    return email->find("@" + settings.storeAccountDomain, 1) != std::string::npos;
}

void ServerUser::doneLogin(const platform::Xml& reply) {
    const auto root = reply.root();
    const auto id = platform::NumberText::parseInt(QuibUtils::trimSpaces(root.child_value("userId")));
    userId = id.value_or(0);
    // An element missing from the reply gives an empty text, not an unset value, which is why
    // `displayNameNonNull` treats the two alike.
    email = root.child_value("email");
    displayName = root.child_value("displayName");
    sessionKey = root.child_value("sessionKey");
    save();
}

void ServerUser::logout() {
    userId = 0;
    email.reset();
    displayName.reset();
    sessionKey.reset();
    save();
}

void ServerUser::save() const {
    UserCookie::i().saveServerUser(record());
}

std::string ServerUser::displayNameNonNull() const {
    return QuibUtils::isEmpty(displayName.value_or("")) ? "Me" : *displayName;
}

bool ServerUser::isEmailAddress(std::string_view text) {
    const auto at = text.find('@');
    if (at == std::string_view::npos || !isWordRun(text.substr(0, at)))
        return false;
    const auto domain = text.substr(at + 1);
    // Labels may hold dots themselves, so every split before the last label is one label run ending in ".".
    for (std::size_t lastLength = 2; lastLength <= 4 && lastLength < domain.size(); ++lastLength) {
        // For the domain "b.info" the tries are "fo" after "b.in" and "nfo" after "b.i", which
        // fail because the front part does not end in a dot, then "info" after "b.", which passes.
        // A second "@" fails in either part, being neither a letter nor a word character.
        const auto last = domain.substr(domain.size() - lastLength);
        const auto labels = domain.substr(0, domain.size() - lastLength);
        bool letters = true;
        for (char c : last)
            letters = letters && isAlpha(c);
        if (letters && labels.size() >= 2 && labels.back() == '.' && isWordRun(labels))
            return true;
    }
    return false;
}

bool ServerUser::isNameLike(std::string_view name) {
    if (name.size() < 4 || name.size() > 20 || !isAlnum(name.front()))
        return false;
    for (char c : name)
        if (!isAlnum(c) && c != '_' && c != ' ' && c != '-')
            return false;
    return true;
}

std::optional<std::string> ServerUser::validateUserInfo(std::string_view email,
                                                        std::optional<std::string_view> password,
                                                        std::optional<std::string_view> password2,
                                                        std::optional<std::string_view> displayName) {
    // Checks stop at the first failure, and an absent optional skips its own checks. A second
    // password given without a first is ignored.
    if (!isEmailAddress(email))
        return "That's not a real email address!";
    if (password) {
        if (password->size() < 4)
            return "Password's too short.";
        if (password->size() > 30)
            return "Password's too long.";
        if (password2 && *password2 != *password)
            return "Passwords must match.";
    }
    if (displayName)
        return validateName(*displayName);
    return std::nullopt;
}

std::optional<std::string> ServerUser::validateName(std::string_view name) {
    if (name.size() < 4)
        return "Name's too short.";
    if (name.size() > 26)
        return "Name's too long.";
    if (!isNameLike(name))
        return "No wacky stuff in your name please!";
    return std::nullopt;
}

// A one-way hash with no random part: the same password and salts give the same text, and a
// password hashed under other salts no longer matches its earlier hash.
std::string ServerUser::encryptPassword(std::string_view password) {
    const auto salted = settings.saltPrefix + std::string(password) + settings.saltSuffix;
    const auto digest = platform::Sha256::digest(salted);
    return platform::Base64::encode(digest);
}
