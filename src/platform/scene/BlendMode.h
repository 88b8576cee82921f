#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The GL blend factors, by their GL numbers, for modes registered by code that includes no GL header.
namespace blend_factor {
constexpr unsigned ZERO = 0;
constexpr unsigned ONE = 1;
constexpr unsigned SRC_COLOR = 0x0300;
constexpr unsigned ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned SRC_ALPHA = 0x0302;
constexpr unsigned ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned DST_ALPHA = 0x0304;
constexpr unsigned ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned DST_COLOR = 0x0306;
constexpr unsigned ONE_MINUS_DST_COLOR = 0x0307;
} // namespace blend_factor

/// The two GL blend factors of a blend mode (GL enums, kept as plain numbers so that this header needs no GL).
struct BlendFactors {
    unsigned source = 0;
    unsigned destination = 0;
    bool operator==(const BlendFactors&) const = default;
};

/// Blend modes by name. Every display object names one; "auto" takes the mode of its parent, and the stage draws in
/// "normal". Each mode has factors for colour premultiplied by alpha (everything we upload) and for straight
/// colour (custom drawing that asks for it). Built in: "none", "normal", "add", "multiply", "screen", "erase";
/// more can be registered, such as a mode that doubles the product of two colours.
class BlendMode {
public:
    static constexpr std::string_view AUTO = "auto";
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view ADD = "add";
    static constexpr std::string_view MULTIPLY = "multiply";
    static constexpr std::string_view SCREEN = "screen";
    static constexpr std::string_view ERASE = "erase";

    /// Registers or replaces a mode; with no straight factors given, the premultiplied ones serve for both.
    static void registerMode(std::string_view name, BlendFactors premultiplied,
                             std::optional<BlendFactors> straight = std::nullopt);
    static bool isRegistered(std::string_view name);
    /// The factors of a mode; "normal"'s for a name that is not registered.
    static BlendFactors factors(std::string_view name, bool premultipliedAlpha = true);
};

} // namespace platform
