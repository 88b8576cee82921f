/*
 * Checks level file names, lists and writes level files, and saves an edited level on the desktop.
 * A save validates the name, builds the document, writes it into the working folder if its text
 * changed, and then regenerates the registry from the levels folder when a location for it is set.
 * The sorted listing serves both the registry and the step from one working level to the next.
 */
#include "screens/levelEditor/LevelFiles.h"

#include "GenLevelList.h"
#include "core/utils/Utils.h"
#include "online/server/ServerUser.h"
#include "platform/base/AtomicFile.h"
#include "platform/storage/SettingsFile.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

std::optional<std::string> LevelFiles::fileNameProblem(std::string_view fileName) {
    if (fileName.empty())
        return "Give the level a file name.";
    const bool allowed = std::all_of(fileName.begin(), fileName.end(), [](char c) {
        // std::isalnum is undefined for negative values, hence the cast; the limit of 128 then
        // refuses accented letters whatever the locale. "cave_2" passes, "cave 2" and "cave-2" do
        // not.
        const auto u = static_cast<unsigned char>(c);
        return u < 128 && (std::isalnum(u) || c == '_');
    });
    if (!allowed)
        return "File names take only letters, digits and underscore.";
    return std::nullopt;
}

std::vector<fs::path> LevelFiles::levelFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // The extension is compared exactly, so "a.XML" is left out.
        if (!entry.is_regular_file(error) || entry.path().extension() != ".xml")
            continue;
        files.push_back(entry.path());
    }
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    // Directory order is unspecified; sorting gives callers a repeatable one, with "b.xml" between
    // "A.xml" and "C.xml".
    std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
        return lower(a.filename().string()) < lower(b.filename().string());
    });
    return files;
}

std::string LevelFiles::baseName(const fs::path& file) {
    const std::string name = file.filename().string();
    // "cave.old.xml" gives "cave"; a name without a dot is returned whole, since substr accepts
    // npos as its length.
    return name.substr(0, name.find('.'));
}

LevelFiles::WriteResult LevelFiles::writeIfChanged(const fs::path& file, std::string_view text) {
    std::error_code error;
    if (fs::exists(file, error)) {
        try {
            if (platform::AtomicFile::read(file) == text)
                return WriteResult::Unchanged;
        } catch (const platform::AtomicFile::FileError&) {
            // An unreadable file is replaced like a changed one.
        }
    }
    // The error is not looked at here: if the folder could not be made, the write below fails and
    // throws.
    fs::create_directories(file.parent_path(), error);
    platform::AtomicFile::write(file, text);
    return WriteResult::Written;
}

void DesktopLevelEditorModel::saveLevel(const EditedLevel& level) {
    // Checked before anything touches the disk, as the name becomes part of a path.
    if (const auto problem = LevelFiles::fileNameProblem(level.levelFileName))
        throw std::invalid_argument(*problem);
    const platform::Xml xml = generateLevelXml(level);
    // Saving makes the working folder inside the levels folder; a levels folder made only now holds no levels, and a
    // registry built from it would lose every level it lists.
    std::error_code error;
    const bool levelsFolderExisted = fs::is_directory(_config.levelDirectory, error);
    LevelFiles::writeIfChanged(workingDirectory() / (level.levelFileName + ".xml"), xml.toText());
    if (!_config.levelListLocation)
        return;
    // The level itself is already written at this point; only the registry is left as it was.
    if (!levelsFolderExisted) {
        Utils::log("Level directory does not exist: " + _config.levelDirectory.string());
        return;
    }
    // The listing does not descend into subfolders, so levels in "working" stay out of the
    // registry.
    GenLevelList::generate(LevelFiles::levelFiles(_config.levelDirectory), *_config.levelListLocation);
}

LevelToolsConfig LevelToolsConfig::fromSettings(const platform::SettingsFile& settings,
                                                const fs::path& userDataFolder) {
    LevelToolsConfig config;
    const std::string directory = settings.get("levelDirectory");
    config.levelDirectory = directory.empty() ? userDataFolder / "levels" : fs::path(directory);
    const std::string list = settings.get("levelListLocation");
    // An unset location stays nullopt, which saveLevel takes as "no registry".
    if (!list.empty())
        config.levelListLocation = fs::path(list);
    return config;
}

std::optional<fs::path> LevelFiles::nextWorkingLevel(const fs::path& workingDirectory,
                                                     const std::optional<std::string>& previousFileName) {
    std::optional<std::string> before;
    for (const auto& file : levelFiles(workingDirectory)) {
        if (before == previousFileName)
            return file;
        before = baseName(file);
    }
    return std::nullopt;
}

// The display name is checked first, so its problem is the one shown when both are wrong.
std::optional<std::string> LevelFiles::saveProblem(std::string_view levelName, std::string_view fileName) {
    if (auto problem = ServerUser::validateName(levelName))
        return problem;
    return fileNameProblem(fileName);
}
