#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Builds the embedded level registry from level documents: a header with one id field per level file and a source
/// holding a table of every document, its base name and its display name.
///
/// Files are ordered by base name without regard to letter case; a level's id is its position in that order. Each
/// embedded document's `fileName` is its base name, and its `name` becomes the display name. Texts are escaped, so
/// a display name of any characters cannot break the generated source.
namespace GenLevelList {

struct LevelFile {
    std::string baseName;
    std::string displayName;
    /// The document, stamped with its base name.
    std::string text;
};

/// Reads one level file. Throws `std::runtime_error` for a document that is not XML or a base name that is not
/// letters, digits and underscores.
LevelFile readLevel(const std::filesystem::path& path);

/// Orders paths by base name ignoring case.
void sortLevelFiles(std::vector<std::filesystem::path>& paths);

/// A C++ string literal of the text: printable ASCII as it stands, everything else as octal escapes.
std::string quoted(const std::string& text);

std::string header(const std::vector<LevelFile>& levels);
std::string source(const std::vector<LevelFile>& levels);

/// Writes "world/levels/EmbeddedLevels.h" and ".cpp" under `outputFolder` for the given files, touching only
/// files whose text changes, each through a temporary file and a rename.
void generate(std::vector<std::filesystem::path> paths, const std::filesystem::path& outputFolder);

} // namespace GenLevelList
