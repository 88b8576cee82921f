#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The deployment settings: server addresses, salts, service ids and tool paths, none of which belong in the code.
/// They come from an optional `settings.xml` in the game folder, one element per setting holding its text:
///
///     <settings>
///       <serverActionAddress>https://example.invalid/op</serverActionAddress>
///     </settings>
///
/// Every setting reads as empty unless the file gives it, so a game folder without the file runs offline. The text
/// is trimmed of blanks at both ends; when a name appears twice the first one counts. A broken file gives an error
/// that names it, and every setting then reads as empty.
class SettingsFile {
public:
    static constexpr std::string_view kFileName = "settings.xml";

    /// No settings at all.
    SettingsFile() = default;
    static SettingsFile load(const std::filesystem::path& gameFolder);

    std::string get(std::string_view name) const;
    bool has(std::string_view name) const;
    /// Why the file could not be used; nothing when it was read or was not there.
    const std::optional<std::string>& error() const { return _error; }

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::optional<std::string> _error;
};

} // namespace platform
