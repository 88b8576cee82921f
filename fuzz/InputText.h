#pragma once

#include "core/utils/LogUtils.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace outsideData {

/// The input's bytes as text, for the readers of documents.
inline std::string_view textOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Keeps the log out of the way: thousands of inputs a second would otherwise write their refusals to the console.
inline void quietLog() {
    static const bool quiet = [] {
        LogUtils::sinks().console = [](const std::string&) {};
        return true;
    }();
    (void)quiet;
}

} // namespace outsideData
