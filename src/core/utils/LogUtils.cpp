#include "core/utils/LogUtils.h"

#include "core/Config.h"

#include <cstdio>

namespace {
LogUtils::Sinks currentSinks;
std::optional<std::string> inMemoryLog;
constexpr std::string_view ERROR_PREFIX = "ERROR - ";
} // namespace

void LogUtils::setSinks(Sinks sinks) {
    currentSinks = std::move(sinks);
}

LogUtils::Sinks& LogUtils::sinks() {
    return currentSinks;
}

void LogUtils::init() {
    std::string start = currentSinks.splashBuffer ? currentSinks.splashBuffer() : std::string();
    if (currentSinks.startStore)
        currentSinks.startStore(start);
    inMemoryLog = start;
    if (Config::DISABLE_ANALYTICS_LOGGING)
        log("Analytics logging is disabled in the configuration.");
    else if (Config::ANALYTICS_GAME_ID == 0)
        log("Analytics logging is disabled in this build.");
}

void LogUtils::reset() {
    currentSinks = {};
    inMemoryLog.reset();
}

const std::optional<std::string>& LogUtils::logTextString() {
    return inMemoryLog;
}

void LogUtils::writeInfo(const std::string& text, bool always) {
    const bool toStore =
        always ? (Config::LOG_INFO_TO_COOKIES || Config::LOG_ERRORS_TO_COOKIES) : Config::LOG_INFO_TO_COOKIES;
    if (toStore && currentSinks.store)
        currentSinks.store(text);
    prepend(text);
    if (always)
        toConsole(text);
    else if (currentSinks.splashLine)
        currentSinks.splashLine(text);
    else if (Config::DEBUG_MODE)
        toConsole(text);
}

void LogUtils::writeError(const std::string& text, const std::string&) {
    // C++ gives no stack trace to attach, so an error line is its text alone.
    if (currentSinks.splashError)
        currentSinks.splashError(text);
    if (currentSinks.splashLine)
        currentSinks.splashLine(text);
    const std::string line = std::string(ERROR_PREFIX) + text;
    if (!currentSinks.splashLine)
        toConsole(line);
    if (Config::LOG_ERRORS_TO_COOKIES && currentSinks.store)
        currentSinks.store(line);
    prepend(line);
}

void LogUtils::prepend(const std::string& text) {
    if (!inMemoryLog)
        return;
    *inMemoryLog = text + *inMemoryLog;
    if (inMemoryLog->size() > IN_MEMORY_LIMIT)
        inMemoryLog->resize(IN_MEMORY_KEPT);
    if (currentSinks.mirror)
        currentSinks.mirror(*inMemoryLog);
}

void LogUtils::toConsole(const std::string& text) {
    if (currentSinks.console)
        currentSinks.console(text);
    else
        std::fputs(text.c_str(), stderr);
}

bool LogUtils::analyticsEnabled() {
    return false;
}

void LogUtils::logMenuEvent(const std::string&) {}
void LogUtils::logLevelStarted() {}
void LogUtils::logLevelWon() {}

bool LogUtils::openLink(const std::string&, const std::string&, const std::string&, bool, const std::string&) {
    return false;
}
