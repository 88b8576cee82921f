/*
 * Joins the program's log to two stored texts through the callbacks that attachToLog installs.
 * When a session starts, both texts are folded into the previous one and cut to length, and later
 * lines go in front of the current one.
 */
#include "core/cookies/LogCookie.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"

namespace {
constexpr const char* CURRENT_SESSION = "currentSession";
constexpr const char* PREV_SESSIONS = "prevSessions";

/// The first `limit` bytes of the text, less a character that the cut would split.
std::string newest(const std::string& text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    // The text is longer than the limit, so text[cut] exists. If a two-byte character starts at
    // byte 4999, text[5000] is its second byte, and the cut steps back to 4999, dropping the
    // character whole.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}
} // namespace

void LogCookie::attachToLog() {
    auto& sinks = LogUtils::sinks();
    sinks.store = [](const std::string& line) { i().appendLog(line); };
    sinks.startStore = [](const std::string& startText) { i().initLogCookie(startText); };
}

bool LogCookie::keepsLines() {
    return Config::LOG_INFO_TO_COOKIES || Config::LOG_ERRORS_TO_COOKIES;
}

void LogCookie::initLogCookie(const std::string& startText) {
    if (!keepsLines()) {
        saveNull(CURRENT_SESSION);
        saveNull(PREV_SESSIONS);
        return;
    }
    // This must come before the current session is replaced, since allLogs still reads the last
    // run's lines from there.
    setPrevSessions(newest(allLogs(), PREVIOUS_SESSIONS_LIMIT));
    setCurrentSession(startText);
}

void LogCookie::appendLog(const std::string& text) {
    if (keepsLines())
        prependText(CURRENT_SESSION, text);
}

std::string LogCookie::allLogs() const {
    return currentSession() + prevSessions();
}

std::string LogCookie::currentSession() const {
    return values().getString(CURRENT_SESSION);
}

void LogCookie::setCurrentSession(const std::string& text) {
    saveString(CURRENT_SESSION, text);
}

std::string LogCookie::prevSessions() const {
    return values().getString(PREV_SESSIONS);
}

void LogCookie::setPrevSessions(const std::string& text) {
    saveString(PREV_SESSIONS, text);
}
