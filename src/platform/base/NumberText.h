#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as the game writes them into level, replay and save documents, and the game's own conversions.
///
/// Text is always made and read with `to_chars` and `from_chars`, so it never depends on the locale. A double is
/// written as the shortest text that reads back to the same value: integral values carry no ".0", and the exponent
/// form appears only for magnitudes below 1e-6 or from 1e21 on ("-2.7352770260586246e-13", "1e+21"), so a document
/// read and written again stays byte for byte the same.
namespace platform::NumberText {

/// Shortest round-trip text; negative zero is "0", and the non-finite values are "NaN", "Infinity", "-Infinity".
std::string format(double value);
std::string format(std::int64_t value);
inline std::string format(int value) {
    return format(static_cast<std::int64_t>(value));
}

/// The value rounded half up (as `roundHalfUp`) to `decimals` places, then padded with zeros to exactly that many
/// decimals; digits are never cut: (2, 2) gives "2.00", (1.005, 2) gives "1.00" since 100.49999... rounds down.
std::string formatFixed(double value, int decimals);

/// The whole text must be a decimal number, with optional blanks around it and an optional sign. NaN and the
/// infinities are refused, so a value read from a document can never poison the simulation.
std::optional<double> parseDouble(std::string_view text);
/// The whole text must be a decimal integer in range; "4.0" is refused (use `parseDouble` and `toInt` for that).
std::optional<std::int64_t> parseInt(std::string_view text);

/// The game's rounding: floor(x + 0.5), so halves go up (-2.5 gives -2).
double roundHalfUp(double value);

/// The game's conversion of a real to an int: truncation toward zero, NaN and the infinities give 0, and values
/// beyond the int range wrap modulo 2^32 instead of being undefined, so every build agrees on them.
std::int32_t toInt(double value);

} // namespace platform::NumberText
