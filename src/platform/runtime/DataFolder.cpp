/*
 * Chooses the folder for the player's data and makes sure it exists. The caller's own folder wins;
 * otherwise SDL is asked, then the environment, then the working directory.
 */
#include "platform/runtime/DataFolder.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {
namespace {

// Each fallback is tried only when the one before gives nothing. A relative XDG_DATA_HOME is
// passed over, as the XDG rule counts only absolute paths.
std::filesystem::path systemFolder(const std::string& applicationName) {
    if (char* path = SDL_GetPrefPath("", applicationName.c_str())) {
        std::filesystem::path folder(path);
        // SDL allocated the string, so SDL frees it, after the path has taken its copy.
        SDL_free(path);
        return folder;
    }
    // The system's own way failed (no home folder it could find): follow the XDG rule by hand.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && *dataHome == '/')
        return std::filesystem::path(dataHome) / applicationName;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / applicationName;
    return std::filesystem::current_path() / applicationName;
}

} // namespace

std::filesystem::path userDataFolderPath(std::string_view application,
                                         const std::optional<std::filesystem::path>& override) {
    return override ? *override : systemFolder(std::string(application));
}

std::filesystem::path userDataFolder(std::string_view application,
                                     const std::optional<std::filesystem::path>& override) {
    auto folder = userDataFolderPath(application, override);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists leaves `error` clear, so later runs pass.
    if (error || !std::filesystem::is_directory(folder))
        throw std::runtime_error("Cannot create the data folder " + folder.string() + ": " + error.message());
    return folder;
}

} // namespace platform
