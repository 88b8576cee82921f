#pragma once

#include "platform/base/Geometry.h"

#include <charconv>
#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

/// Text forms of the values that log lines are built from. Numbers are written in their shortest form that reads
/// back the same, so that a logged 1.215 reads "1.215" and a whole 3.0 reads "3".
namespace logText {

inline std::string of(std::string_view text) {
    return std::string(text);
}
inline std::string of(const char* text) {
    return text == nullptr ? "null" : text;
}
inline std::string of(const std::string& text) {
    return text;
}
inline std::string of(bool value) {
    return value ? "true" : "false";
}
template <class N>
requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>) std::string of(N value) {
    if constexpr (std::is_floating_point_v<N>) {
        if (value != value)
            return "NaN";
        if (value == 0)
            return "0";
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
inline std::string of(char value) {
    return std::string(1, value);
}
inline std::string of(platform::Vec2 v) {
    return "(x=" + of(v.x) + ", y=" + of(v.y) + ")";
}
inline std::string of(const std::exception& error) {
    return error.what();
}
inline std::string of(std::nullptr_t) {
    return "null";
}
template <class T>
requires requires(const T& t) {
    { t.toString() } -> std::convertible_to<std::string>;
}
std::string of(const T& value) {
    return value.toString();
}
template <class T>
std::string of(const std::shared_ptr<T>& pointer) {
    return pointer ? of(*pointer) : "null";
}

/// Joins values with a separator.
template <class... Values>
std::string joined(std::string_view separator, const Values&... values) {
    std::string text;
    bool first = true;
    ((text += (first ? "" : std::string(separator)) + of(values), first = false), ...);
    return text;
}

/// The first error object among the values, if any.
template <class... Values>
const std::exception* firstError(const Values&... values) {
    const std::exception* found = nullptr;
    auto check = [&found](const auto& value) {
        if constexpr (std::is_base_of_v<std::exception, std::decay_t<decltype(value)>>)
            if (found == nullptr)
                found = &value;
    };
    (check(values), ...);
    return found;
}

} // namespace logText
