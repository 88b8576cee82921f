#pragma once

#include "core/utils/AnalyticsClient.h"
#include "core/utils/LogText.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// Where every info and error line of the program goes: the persisted log store, the in-memory log of this run
/// (newest first), the splash's buffer while the splash is up, and the console. Analytics would also count
/// errors, but this build never starts its client.
///
/// A log line is made from a first value followed directly by the others joined with ","; an error line puts
/// ", " between the first value and the rest. The in-memory log keeps only the newest 5000 characters once it
/// grows past 10000, so a long session cannot grow it without bound.
class LogUtils {
public:
    /// The parts of the program that lines also go to; each is set by the layer that owns it.
    struct Sinks {
        /// The persisted store: info and error lines, when its flags take them.
        std::function<void(const std::string& line)> store;
        /// The splash's buffer and its notice box, present while the splash exists.
        std::function<void(const std::string& line)> splashLine;
        std::function<void(const std::string& text)> splashError;
        /// The text that starts the stored current session: the splash's buffer.
        std::function<std::string()> splashBuffer;
        /// Starts the persisted log's new session and returns nothing; the store does its own cutting.
        std::function<void(const std::string& startText)> startStore;
        /// The console; standard error when unset.
        std::function<void(const std::string& line)> console;
        /// Mirrors the whole in-memory log whenever it changes.
        std::function<void(const std::string& text)> mirror;
    };

    static constexpr std::size_t IN_MEMORY_LIMIT = 10000;
    static constexpr std::size_t IN_MEMORY_KEPT = 5000;

    static void setSinks(Sinks sinks);
    static Sinks& sinks();

    /// Starts the in-memory log of this run and the persisted log's new session.
    static void init();
    /// Forgets the run's log and sinks, so that a test can start the game again in the same process.
    static void reset();

    template <class First, class... Rest>
    static void log(const First& first, const Rest&... rest) {
        writeInfo(infoText(first, rest...), false);
    }
    template <class First, class... Rest>
    static void logAlways(const First& first, const Rest&... rest) {
        writeInfo(infoText(first, rest...), true);
    }
    template <class First, class... Rest>
    static void logError(const First& first, const Rest&... rest) {
        writeError(errorText(first, rest...), metricName(first, rest...));
    }

    /// This run's log, newest line first; empty before `init`.
    static const std::optional<std::string>& logTextString();
    /// The client that `init` would start; none in this build, so analytics never starts.
    static void setAnalyticsClient(std::shared_ptr<AnalyticsClient> client);
    /// Analytics events; each does nothing while analytics is not started, and a failing client never throws
    /// to the caller.
    static void logMenuEvent(const std::string& name);
    static void logLevelStarted(int levelId, double nowMilliseconds);
    static void logLevelWon(int levelId, double nowMilliseconds);
    static void customMetric(const std::string& name, const std::string& group, bool unique = false);
    static void logLevelMetric(int levelId, const std::string& name, const std::string& type = "count",
                               double value = 0);
    static bool openLink(const std::string& url, const std::string& name, const std::string& group, bool trackOnly,
                         const std::string& target);
    static bool analyticsEnabled();

    template <class First, class... Rest>
    static std::string infoText(const First& first, const Rest&... rest) {
        std::string text = logText::of(first);
        if constexpr (sizeof...(rest) > 0)
            text += logText::joined(",", rest...);
        return text + "\n";
    }
    template <class First, class... Rest>
    static std::string errorText(const First& first, const Rest&... rest) {
        std::string text = logText::of(first) + ", ";
        if constexpr (sizeof...(rest) > 0)
            text += logText::joined(",", rest...);
        return text + "\n";
    }

private:
    template <class First, class... Rest>
    static std::string metricName(const First& first, const Rest&... rest) {
        std::string text = logText::of(first);
        if constexpr (sizeof...(rest) > 0)
            text += logText::joined(",", rest...);
        return text;
    }
    static void writeInfo(const std::string& text, bool always);
    static void writeError(const std::string& text, const std::string& metric);
    static void prepend(const std::string& text);
    static void toConsole(const std::string& text);
};
