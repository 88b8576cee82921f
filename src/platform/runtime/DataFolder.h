#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

/// The folder where the program named `application` keeps the player's saves and log, created when absent. It is the
/// system's folder for the application's data ("~/.local/share/<application>/" on Linux, under XDG_DATA_HOME when
/// that is set); a test hands in a folder of its own instead. Throws `std::runtime_error` naming the folder when it
/// cannot be created.
std::filesystem::path userDataFolder(std::string_view application,
                                     const std::optional<std::filesystem::path>& override = std::nullopt);

/// Where `userDataFolder` puts the folder, without making it.
std::filesystem::path userDataFolderPath(std::string_view application,
                                         const std::optional<std::filesystem::path>& override = std::nullopt);

} // namespace platform
