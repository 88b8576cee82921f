#pragma once

#include "core/cookies/CookieManager.h"

#include <string>

/// The persisted log, so that a feedback message can carry what happened in this run and the runs before it.
/// "currentSession" holds this run's lines, newest first; "prevSessions" the newest 5000 characters of the
/// earlier runs. Lines are put in front of the stored text piece by piece rather than the text being rewritten
/// for each line, and the store syncs less often than progress does: losing the last lines in a power cut is
/// acceptable, slowing every log line is not.
///
/// With both of `Config`'s log-to-store switches off, nothing is kept.
class LogCookie : public CookieManager {
public:
    static constexpr std::size_t PREVIOUS_SESSIONS_LIMIT = 5000;

    static LogCookie& i() { return getInstance<LogCookie>(); }
    std::string cookieName() const override { return "Marrowick_log"; }

    /// Connects the store to the program's log: its new session at `LogUtils::init`, and every line after.
    static void attachToLog();

    /// Starts this run's session with `startText`, after moving the last run's into the previous sessions.
    void initLogCookie(const std::string& startText);
    void appendLog(const std::string& text);
    /// This run's lines followed by the earlier runs'.
    std::string allLogs() const;

    std::string currentSession() const;
    void setCurrentSession(const std::string& text);
    std::string prevSessions() const;
    void setPrevSessions(const std::string& text);

protected:
    platform::Durability durability() const override { return platform::Durability::Normal; }

private:
    static bool keepsLines();
};
