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

/// The level editor model of the desktop: saving writes the level as "<fileName>.xml" into the working folder.
class DesktopLevelEditorModel : public LevelEditorModel {
public:
    explicit DesktopLevelEditorModel(std::filesystem::path levelDirectory)
        : _levelDirectory(std::move(levelDirectory)) {}

    std::filesystem::path workingDirectory() const { return _levelDirectory / "working"; }

    /// Throws `std::invalid_argument` with the reason for a file name that is not allowed, and whatever the write
    /// throws; writes nothing when the file already holds this level.
    void saveLevel(const EditedLevel& level) override;

private:
    std::filesystem::path _levelDirectory;
};
