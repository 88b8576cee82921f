#pragma once

#include "core/utils/LogUtils.h"

#include <string>

namespace testing_support {

/// Catches the program's console lines for the life of a test, and tells errors from information.
class LogCapture {
public:
    LogCapture() {
        LogUtils::reset();
        LogUtils::sinks().console = [this](const std::string& line) { _lines += line; };
    }
    ~LogCapture() { LogUtils::reset(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The error lines written since the last take.
    std::string errors() const { return _lines; }
    int errorCount() const {
        int count = 0;
        for (auto at = _lines.find("ERROR - "); at != std::string::npos; at = _lines.find("ERROR - ", at + 1))
            ++count;
        return count;
    }
    std::string takeErrors() {
        std::string taken;
        taken.swap(_lines);
        return taken;
    }

private:
    std::string _lines;
};

} // namespace testing_support
