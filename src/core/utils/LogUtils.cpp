/*
 * Sends log lines to the sinks that are set and reports game events to an analytics client. Info
 * and error lines take separate routes but meet in `prepend`, which keeps this run's text, newest
 * first. All state is shared by the whole program and held in the variables below without locking.
 * `init` has to run before lines are kept in memory or analytics can start; sinks work as soon as
 * they are set.
 */
#include "core/utils/LogUtils.h"

#include "core/Config.h"

#include <cstdio>
#include <map>

namespace {
LogUtils::Sinks currentSinks;
// Unset until `init`, which differs from an empty log: `prepend` drops lines while it is unset.
std::optional<std::string> inMemoryLog;
std::shared_ptr<AnalyticsClient> analyticsClient;
bool analyticsStarted = false;
// Start time in milliseconds by level id, written by `logLevelStarted` and used up by
// `logLevelWon`.
std::map<int, double> startTimes;
constexpr std::string_view ERROR_PREFIX = "ERROR - ";
} // namespace

void LogUtils::setSinks(Sinks sinks) {
    currentSinks = std::move(sinks);
}

LogUtils::Sinks& LogUtils::sinks() {
    return currentSinks;
}

void LogUtils::init() {
    // Lines logged before `init` never reached the in-memory log, so what the splash collected
    // becomes the opening text of both logs.
    std::string start = currentSinks.splashBuffer ? currentSinks.splashBuffer() : std::string();
    if (currentSinks.startStore)
        currentSinks.startStore(start);
    inMemoryLog = start;
    if (Config::DISABLE_ANALYTICS_LOGGING) {
        log("Analytics logging is disabled in the configuration.");
        return;
    }
    if (Config::ANALYTICS_GAME_ID == 0 || !analyticsClient) {
        log("Analytics logging is disabled in this build.");
        return;
    }
    try {
        analyticsClient->start(Config::ANALYTICS_GAME_ID, Config::ANALYTICS_GUID, Config::ANALYTICS_API_KEY);
        // Set only after `start` returns. If it throws, the flag stays false and the error line
        // below does not go to the client.
        analyticsStarted = true;
    } catch (const std::exception& error) {
        logError("Failed to start analytics.", error);
    }
}

void LogUtils::setAnalyticsClient(std::shared_ptr<AnalyticsClient> client) {
    analyticsClient = std::move(client);
}

// The analytics client itself is kept, so a later `init` can start it again.
void LogUtils::reset() {
    currentSinks = {};
    inMemoryLog.reset();
    analyticsStarted = false;
    startTimes.clear();
}

const std::optional<std::string>& LogUtils::logTextString() {
    return inMemoryLog;
}

void LogUtils::writeInfo(const std::string& text, bool always) {
    // A line marked `always` is stored when either flag is on, an ordinary one only when info
    // lines are wanted.
    const bool toStore =
        always ? (Config::LOG_INFO_TO_COOKIES || Config::LOG_ERRORS_TO_COOKIES) : Config::LOG_INFO_TO_COOKIES;
    if (toStore && currentSinks.store)
        currentSinks.store(text);
    prepend(text);
    // Ordinary lines go to the splash while it is up, and otherwise to the console only in debug
    // mode. Lines marked `always` skip the splash and go to the console in any mode.
    if (!always && currentSinks.splashLine)
        currentSinks.splashLine(text);
    else if (always || Config::DEBUG_MODE)
        toConsole(text);
}

void LogUtils::writeError(const std::string& text, const std::string& metric) {
    // C++ gives no stack trace to attach, so an error line is its text alone.
    if (currentSinks.splashError)
        currentSinks.splashError(text);
    // The splash gets the bare text; the console, store and in-memory log get the prefixed line.
    // The console is used only when there is no splash buffer.
    if (currentSinks.splashLine)
        currentSinks.splashLine(text);
    const std::string line = std::string(ERROR_PREFIX) + text;
    if (!currentSinks.splashLine)
        toConsole(line);
    if (Config::LOG_ERRORS_TO_COOKIES && currentSinks.store)
        currentSinks.store(line);
    prepend(line);
    if (analyticsStarted) {
        std::string name = metric;
        std::erase(name, '\'');
        try {
            analyticsClient->customMetric(name, "errorV" + Config::versionDigits(), false);
        } catch (...) {
            // A failing client must not start a loop of error reports.
        }
    }
}

void LogUtils::prepend(const std::string& text) {
    if (!inMemoryLog)
        return;
    *inMemoryLog = text + *inMemoryLog;
    // With the newest text in front, cutting the tail drops the oldest. A 20-character line added
    // to 9990 makes 10010, which is cut to 5000, possibly in the middle of a line; exactly 10000
    // stays whole.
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
    return analyticsStarted;
}

void LogUtils::customMetric(const std::string& name, const std::string& group, bool unique) {
    if (!analyticsStarted)
        return;
    try {
        analyticsClient->customMetric(name, group, unique);
    } catch (const std::exception& error) {
        // This error line makes `writeError` call the client once more; that call swallows its own
        // failure, so the chain ends there.
        logError("Failed to log custom metric.", error);
    }
}

void LogUtils::logMenuEvent(const std::string& name) {
    // The info line below is skipped too while analytics is not running.
    if (!analyticsStarted)
        return;
    customMetric("event_" + name, "menuEvent", true);
    log("menuEvent: " + name);
}

void LogUtils::logLevelMetric(int levelId, const std::string& name, const std::string& type, double value) {
    if (!analyticsStarted)
        return;
    if (type != "count" && type != "range" && type != "average") {
        log("Unexpected logLevelMetric type: " + type);
        return;
    }
    try {
        analyticsClient->levelMetric(name, type, levelId, value, true);
    } catch (const std::exception& error) {
        logError("Failed to logLevelMetric.", error);
    }
}

void LogUtils::logLevelStarted(int levelId, double nowMilliseconds) {
    if (!analyticsStarted)
        return;
    try {
        analyticsClient->play();
        analyticsClient->customMetric("level_" + logText::of(levelId), "levelStarted", false);
        analyticsClient->levelMetric("levelStarted", "count", levelId, 0, true);
        // Starting the level again overwrites the earlier time, so only the last attempt is
        // measured.
        startTimes[levelId] = nowMilliseconds;
    } catch (const std::exception& error) {
        logError("Failed to logLevelStarted.", error);
    }
}

void LogUtils::logLevelWon(int levelId, double nowMilliseconds) {
    if (!analyticsStarted)
        return;
    try {
        analyticsClient->levelMetric("levelWon", "count", levelId, 0, true);
        // A win without a recorded start counts as won but reports no time.
        if (auto found = startTimes.find(levelId); found != startTimes.end() && found->second > 0) {
            // Whole seconds, rounded down: a start at 1000 and a win at 66900 report 65.
            analyticsClient->levelMetric("playedSeconds", "average", levelId,
                                         double(int((nowMilliseconds - found->second) / 1000)), true);
            // Erased so that a second win without a new start does not report the time again.
            startTimes.erase(found);
        }
    } catch (const std::exception& error) {
        logError("Failed to logLevelWon.", error);
    }
}

bool LogUtils::openLink(const std::string& url, const std::string& name, const std::string& group, bool trackOnly,
                        const std::string& target) {
    // False tells the caller that the link was neither recorded nor opened.
    if (!analyticsStarted)
        return false;
    try {
        return analyticsClient->openLink(url, name, group, trackOnly, target);
    } catch (const std::exception& error) {
        logError("Failed to log openLink.", error);
        return false;
    }
}
