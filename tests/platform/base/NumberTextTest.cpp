/*
 * Fixes the exact text that numbers are written as, which text is accepted when reading, and how
 * doubles become integers. Formatting and parsing are tested apart with tables and together by a
 * round trip over random doubles. The layouts matter to the character, because other output, such
 * as the XML documents, is compared as text.
 */
#include "platform/base/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace NumberText = platform::NumberText;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

// Plain digits are used from 0.000001 up to below 1e21, and an exponent outside that range.
// Negative zero loses its sign.
TEST(NumberText, WritesTheShortestTextInTheDocumentLayout) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {40.0, "40"},
        {-7.0, "-7"},
        {1.5, "1.5"},
        {123.456, "123.456"},
        {0.1 + 0.2, "0.30000000000000004"},
        {100000.0, "100000"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {0.000001, "0.000001"},
        {-0.0000015, "-0.0000015"},
        {1e-7, "1e-7"},
        {-2.7352770260586246e-13, "-2.7352770260586246e-13"},
        {5e-324, "5e-324"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberText::format(value), text) << text;
    // This is -(2^53 + 1), which no double can hold; a detour through double would end in 2
    // instead of 3.
    EXPECT_EQ(NumberText::format(std::int64_t{-9007199254740993}), "-9007199254740993");
}

TEST(NumberText, EveryFiniteDoubleReadsBackBitForBit) {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 bits(7);
    int checked = 0;
    while (checked < 200000) {
        const double value = std::bit_cast<double>(bits());
        // Random bit patterns include NaNs and infinities, which parseDouble refuses. Zero is left
        // out because -0.0 is written as "0" and could not come back with its sign bit.
        if (!std::isfinite(value) || value == 0)
            continue;
        ++checked;
        const auto text = NumberText::format(value);
        const auto back = NumberText::parseDouble(text);
        ASSERT_TRUE(back) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

// A half goes towards positive infinity, so 1.25 gives "1.3" but -1.25 gives "-1.2". 1.005 gives
// "1.00" because the stored double lies just below the half, and a negative value that rounds to
// zero shows no minus sign.
TEST(NumberText, FixedDecimalsRoundHalfUpAndPad) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2, 2, "2.00"},    {1.25, 1, "1.3"},  {59.97, 1, "60.0"},  {-1.25, 1, "-1.2"},
        {-0.04, 1, "0.0"}, {3.14159, 0, "3"}, {1.005, 2, "1.00"},  {2, 0, "2"},
        {0.5, 0, "1"},     {-2.5, 0, "-2"},   {29.97, 2, "29.97"}, {1e-7, 1, "0.0"},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(NumberText::formatFixed(value, decimals), text) << value << " to " << decimals;
}

TEST(NumberText, ParsingTakesWholeFiniteNumbersOnly) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12.5", 12.5}, {" 12.5\n", 12.5}, {"+3", 3},     {"-0.5", -0.5}, {"1e3", 1000}, {".5", 0.5}, {"5.", 5},
        {"", {}},       {"   ", {}},       {"abc", {}},   {"1.2.3", {}},  {"12px", {}},  {"nan", {}}, {"NaN", {}},
        {"inf", {}},    {"-Infinity", {}}, {"1e400", {}}, {"+-1", {}},    {"0x10", {}},  {"1 2", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(NumberText::parseDouble(text), value) << '"' << text << '"';

    // 9223372036854775808 is one more than the largest 64-bit integer and must be refused, not
    // wrapped or clamped. "4.0" is refused too, although its value is whole.
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } integers[] = {
        {"42", 42}, {" -7 ", -7}, {"+5", 5}, {"4.0", {}}, {"9223372036854775808", {}}, {"", {}}, {"x1", {}},
    };
    for (const auto& [text, value] : integers)
        EXPECT_EQ(NumberText::parseInt(text), value) << '"' << text << '"';
}

TEST(NumberText, GameConversionsTruncateRoundUpAndNeverFaultOnNaN) {
    const struct {
        double value;
        // Values beyond 32 bits wrap modulo 2^32 after truncation: 4294967297 is 2^32 + 1 and
        // gives 1, while -2147483649 comes round to 2147483647. NaN and infinity give 0.
        std::int32_t asInt;
        double rounded;
    } cases[] = {
        {2.9, 2, 3},
        {-2.9, -2, -3},
        {2.5, 2, 3},
        {-2.5, -2, -2},
        {-0.5, 0, 0},
        {0.49, 0, 0},
        {kNaN, 0, kNaN},
        {kInf, 0, kInf},
        {2147483648.0, -2147483647 - 1, 2147483648.0},
        {4294967297.0, 1, 4294967297.0},
        {-2147483649.0, 2147483647, -2147483649.0},
    };
    for (const auto& [value, asInt, rounded] : cases) {
        EXPECT_EQ(NumberText::toInt(value), asInt) << value;
        // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
        if (std::isnan(rounded))
            EXPECT_TRUE(std::isnan(NumberText::roundHalfUp(value)));
        else
            EXPECT_EQ(NumberText::roundHalfUp(value), rounded) << value;
    }
}
