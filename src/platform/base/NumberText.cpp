/*
 * Converts numbers to text and back without regard to the locale, and holds the rounding and
 * integer conversion that go with it. format takes its digits from std::to_chars and lays them out
 * itself; formatFixed builds on format and roundHalfUp. The two parsers share the trimming and
 * plus handling, and accept a text only if the number fills all of it.
 */
#include "platform/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform::NumberText {

namespace {

// Outside this range of decimal-point positions the exponent form is used (1e21 and up, below 1e-6).
constexpr int kLargestPlainPoint = 21;
// The position may be zero or negative: 0.000001 has its first digit five zeros after the point,
// which is position -5.
constexpr int kSmallestPlainPoint = -5;

std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Drops one leading '+', which from_chars does not take; "+-1" stays refused.
std::string_view dropPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars would accept the minus that is left, so an empty text is returned instead,
        // which both parsers refuse.
        if (!text.empty() && text.front() == '-')
            return {};
    }
    return text;
}

} // namespace

std::string format(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero compares equal too, so it comes out without a sign.
    if (value == 0)
        return "0";

    // The shortest scientific text gives the significant digits and the exponent; the layout is ours.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, e))
        if (c >= '0' && c <= '9')
            digits += c;
    int exponent = 0;
    // to_chars writes the exponent with its sign, as in "e+03", and from_chars refuses the plus.
    const auto exponentText = dropPlus(scientific.substr(e + 1));
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    const int count = static_cast<int>(digits.size());
    const int point = exponent + 1; // digits before the decimal point
    std::string text = value < 0 ? "-" : "";
    // Whole numbers are filled up with zeros: 1500 has the digits "15" and point 4, so two zeros
    // follow.
    if (count <= point && point <= kLargestPlainPoint) {
        text += digits;
        text.append(static_cast<std::size_t>(point - count), '0');
    } else if (0 < point && point <= kLargestPlainPoint) {
        text += digits.substr(0, static_cast<std::size_t>(point));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(point));
    } else if (kSmallestPlainPoint <= point && point <= 0) {
        // The zeros after the point come first: 0.00125 has the digits "125" and point -2, which
        // gives "0." + "00" + "125".
        text += "0.";
        text.append(static_cast<std::size_t>(-point), '0');
        text += digits;
    } else {
        // One digit goes before the point, so the exponent written is point - 1: 1.5e21 has point
        // 22 and becomes "1.5e+21".
        text += digits.front();
        if (count > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += point - 1 < 0 ? "e-" : "e+";
        text += std::to_string(std::abs(point - 1));
    }
    return text;
}

std::string format(std::int64_t value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

// Rounds at the wanted decimal, then pads with zeros, since format drops trailing ones: 2.5 with
// two decimals is scaled to 250, comes back as "2.5" and ends as "2.50". Zero or negative
// `decimals` round to a whole number. NaN, infinities and exponent forms are returned without
// padding.
std::string formatFixed(double value, int decimals) {
    if (decimals <= 0)
        return format(roundHalfUp(value));
    const double scale = std::pow(10.0, decimals);
    std::string text = format(roundHalfUp(value * scale) / scale);
    if (!std::isfinite(value) || text.find('e') != std::string::npos)
        return text;
    auto point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    const auto have = text.size() - point - 1;
    if (have < static_cast<std::size_t>(decimals))
        text.append(static_cast<std::size_t>(decimals) - have, '0');
    return text;
}

std::optional<double> parseDouble(std::string_view text) {
    text = dropPlus(trimBlanks(text));
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Stopping short of the end refuses texts such as "12px". from_chars also reads "inf" and
    // "nan", so the value must be finite as well.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseInt(std::string_view text) {
    text = dropPlus(trimBlanks(text));
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const auto end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // A number outside 64 bits sets an error code, so it yields nothing rather than a clipped
    // value; "1.5" is refused because reading stops at the point.
    if (result.ec != std::errc{} || result.ptr != end)
        return std::nullopt;
    return value;
}

double roundHalfUp(double value) {
    // Exact halves go towards positive infinity, also below zero: 2.5 gives 3, but -2.5 gives -2.
    return std::floor(value + 0.5);
}

// Drops the fraction and wraps modulo 2^32 into the signed range; NaN and infinities give 0.
// 3000000000 is too large, so it becomes 3000000000 - 4294967296 = -1294967296.
std::int32_t toInt(double value) {
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(value);
    if (whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(whole);
    constexpr double kTwoTo32 = 4294967296.0;
    double wrapped = std::fmod(whole, kTwoTo32);
    // fmod keeps the sign of its input, and converting a negative double to an unsigned type is
    // undefined, so the value is first moved into [0, 2^32).
    if (wrapped < 0)
        wrapped += kTwoTo32;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

} // namespace platform::NumberText
