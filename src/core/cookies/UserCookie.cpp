/*
 * Reads settings from the stored values on request, with a default for one never saved, and writes
 * each change through the base class's save calls. The style is also held as a pointer after its
 * first use. A login is split in two: an XML record among the settings and the session key in the
 * protected store, and loading joins them again.
 */
#include "core/cookies/UserCookie.h"

#include "core/styles/MarrowickStyle.h"
#include "core/utils/LogUtils.h"
#include "platform/base/NumberText.h"
#include "platform/base/Xml.h"

namespace {

constexpr const char* SERVER_USER = "serverUser";
// Names the entry in the protected store; the XML record has no element for it.
constexpr const char* SESSION_KEY = "sessionKey";

// Tells a missing element, which gives no value, from an empty one, which gives an empty text.
std::optional<std::string> childText(pugi::xml_node node, const char* name) {
    const auto child = node.child(name);
    return child ? std::optional<std::string>(child.text().get()) : std::nullopt;
}

} // namespace

double UserCookie::musicVolume() const {
    return values().getNumber("musicVolume", 1);
}

// Saves before it notifies, so that a callback asking for the volume gets the new one. The
// callback is optional.
void UserCookie::setMusicVolume(double volume) {
    LogUtils::log("changed music volume to ", volume);
    saveNumber("musicVolume", volume);
    if (_volumesChanged)
        _volumesChanged();
}

double UserCookie::ambianceVolume() const {
    return values().getNumber("ambianceVolume", 1);
}

void UserCookie::setAmbianceVolume(double volume) {
    LogUtils::log("changed ambiance volume to ", volume);
    saveNumber("ambianceVolume", volume);
    if (_volumesChanged)
        _volumesChanged();
}

double UserCookie::soundVolume() const {
    return values().getNumber("soundVolume", 1);
}

// Raises no notice, unlike the music and ambiance setters.
void UserCookie::setSoundVolume(double volume) {
    LogUtils::log("changed sound volume to ", volume);
    saveNumber("soundVolume", volume);
}

// Compares with exactly 0, so a volume of 0.01 still counts as audible.
bool UserCookie::isMuted() const {
    return musicVolume() == 0 && ambianceVolume() == 0 && soundVolume() == 0;
}

std::string UserCookie::language() const {
    return values().getString("language", "english");
}

void UserCookie::setLanguage(const std::string& language) {
    saveString("language", language);
}

bool UserCookie::defaultToFullscreen() const {
    return values().getBool("defaultToFullscreen");
}

void UserCookie::setDefaultToFullscreen(bool fullscreen) {
    saveBool("defaultToFullscreen", fullscreen);
}

// The null pointer marks a style not read yet. With nothing stored, the default style's own id
// goes through the same lookup.
const MarrowickStyle& UserCookie::marrowickStyle() {
    if (_style == nullptr)
        _style = &MarrowickStyle::fromStyleId(
            static_cast<std::int32_t>(values().getInt("marrowickStyle", MarrowickStyle::STYLE_DEFAULT.styleId)));
    return *_style;
}

void UserCookie::setMarrowickStyle(const MarrowickStyle* style) {
    if (style == nullptr) {
        LogUtils::logError("Can't use a null marrowickStyle");
        style = &MarrowickStyle::STYLE_DEFAULT;
    }
    // Only the address is kept, so the style must outlive this store. Setting it here also stops a
    // later marrowickStyle call from reading the stored id.
    _style = style;
    saveInt("marrowickStyle", style->styleId);
}

void UserCookie::saveServerUser(const LoginRecord& user) {
    std::optional<std::string> record;
    if (user.isLoggedIn()) {
        auto xml = platform::Xml::withRoot(SERVER_USER);
        // An absent e-mail or display name is written as an empty element, so it loads back as an
        // empty text, not as absent.
        xml.root().append_child("userId").text().set(platform::NumberText::format(user.userId).c_str());
        xml.root().append_child("email").text().set(user.email.value_or("").c_str());
        xml.root().append_child("displayName").text().set(user.displayName.value_or("").c_str());
        record = xml.toText(platform::Xml::Layout::Compact);
        // Written only at sign-in and not touched at sign-out, so the last address can still be
        // offered afterwards.
        saveString("previousEmail", user.email.value_or(""));
        // A record without a key removes the stored one, so that a key from an earlier sign-in is
        // never paired with this user.
        if (user.sessionKey)
            _secrets.set(SESSION_KEY, *user.sessionKey);
        else
            _secrets.remove(SESSION_KEY);
    } else {
        _secrets.remove(SESSION_KEY);
    }
    LogUtils::log("login saved (or not) to cookies ", user.toString(), record.value_or("null"));
    if (record)
        saveXml(SERVER_USER, *record);
    else
        saveNull(SERVER_USER);
}

LoginRecord UserCookie::loadServerUser() {
    LoginRecord user;
    if (const auto markup = values().getXml(SERVER_USER)) {
        try {
            const auto xml = platform::Xml::parse(*markup, "the saved login");
            // An id that is missing or not a number becomes 0, which makes the record a signed-out
            // one.
            user.userId = platform::NumberText::parseInt(xml.root().child("userId").text().get()).value_or(0);
            user.email = childText(xml.root(), "email");
            user.displayName = childText(xml.root(), "displayName");
            user.sessionKey = _secrets.get(SESSION_KEY);
            LogUtils::log("login loaded from cookies ", user.toString());
            return user;
        } catch (const platform::XmlError& error) {
            LogUtils::logError("Couldn't read the saved login", error);
            // Drops whatever was filled in before the error, so the caller gets a plain signed-out
            // record.
            user = {};
        }
    }
    LogUtils::log("login not found in cookies, must not be logged in");
    return user;
}

std::string UserCookie::previousEmail() const {
    return values().getString("previousEmail");
}
