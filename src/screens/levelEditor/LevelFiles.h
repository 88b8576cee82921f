#pragma once

#include "screens/levelEditor/LevelEditorModel.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The level files on the developer's machine: a levels folder (a setting; by default "levels" in the user's data
/// folder) with the levels being worked on in its "working" subfolder.
namespace LevelFiles {

/// Why a file name cannot be saved under, or none when it can: only letters, digits and underscore, at least one.
std::optional<std::string> fileNameProblem(std::string_view fileName);

/// The level files of a folder, by file name ignoring letter case: only regular files ending in ".xml".
std::vector<std::filesystem::path> levelFiles(const std::filesystem::path& folder);

/// The base name of a level file: the part of its name before the first dot.
std::string baseName(const std::filesystem::path& file);

enum class WriteResult { Written, Unchanged };

/// Writes `text` to `file` through a temporary file and a rename, creating missing folders; a file that already
/// holds exactly `text` is left alone. Throws `platform::AtomicFile::FileError` when it cannot write.
WriteResult writeIfChanged(const std::filesystem::path& file, std::string_view text);

} // namespace LevelFiles

namespace platform {
class SettingsFile;
}

/// Where the desktop level tools work, from the settings "levelDirectory" (by default "levels" in the user's data
/// folder) and "levelListLocation" (the folder the registry source is generated into; unset, saving leaves it).
struct LevelToolsConfig {
    std::filesystem::path levelDirectory;
    std::optional<std::filesystem::path> levelListLocation;

    static LevelToolsConfig fromSettings(const platform::SettingsFile& settings,
                                         const std::filesystem::path& userDataFolder);
    std::filesystem::path workingDirectory() const { return levelDirectory / "working"; }
};

namespace LevelFiles {

/// The working level that follows `previousFileName` (the first one when none is given), or none after the last
/// one or after a name that is not there.
std::optional<std::filesystem::path> nextWorkingLevel(const std::filesystem::path& workingDirectory,
                                                      const std::optional<std::string>& previousFileName);

/// Why Save cannot go ahead with this display name and file name, or none: the name rules of player names, then
/// the file name rules.
std::optional<std::string> saveProblem(std::string_view levelName, std::string_view fileName);

} // namespace LevelFiles

/// The level editor model of the desktop: saving writes the level as "<fileName>.xml" into the working folder and,
/// when the registry location is set, regenerates the registry from the levels folder.
class DesktopLevelEditorModel : public LevelEditorModel {
public:
    explicit DesktopLevelEditorModel(LevelToolsConfig config) : _config(std::move(config)) {}

    const LevelToolsConfig& config() const { return _config; }
    std::filesystem::path workingDirectory() const { return _config.workingDirectory(); }

    /// Throws `std::invalid_argument` with the reason for a file name that is not allowed, and whatever the write
    /// throws; writes nothing when the file already holds this level.
    void saveLevel(const EditedLevel& level) override;

private:
    LevelToolsConfig _config;
};
