#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QuibSelectBox;

namespace platform::clips {
class Clip;
}

/// The developer's way into the levels being worked on: a drop-down of the level files in the working folder.
/// Choosing one plays it (flagged as from the working folder, so that its end leads to the next working level);
/// with Ctrl held it opens in the level editor instead.
class WorkingLevelsMenu {
public:
    static constexpr double X = 586;
    static constexpr double Y = 14;

    explicit WorkingLevelsMenu(std::filesystem::path workingDirectory);

    /// Puts the drop-down on `overlay`, a clip of the native layer above the GPU layer, on top of what it holds.
    void showIn(const std::shared_ptr<platform::clips::Clip>& overlay);
    /// Lists the folder's level files again, as a save may have added one.
    void refresh();
    void dispose();

    const std::shared_ptr<QuibSelectBox>& dropDown() const { return _dropDown; }
    const std::vector<std::filesystem::path>& files() const { return _files; }

    /// Plays the working level after `previousFileName` (the first without one). After the last, or when the
    /// next can't be read, the level editor opens with the level just played, or with a blank level when its file
    /// has gone; a missing folder is logged and leads there too.
    static void loadNextLevel(const std::filesystem::path& workingDirectory,
                              const std::optional<std::string>& previousFileName);
    /// Reads the level file and plays it, or opens it in the editor.
    static void openLevelFile(const std::filesystem::path& file, bool edit);

private:
    void chosen();
    /// `openLevelFile`, with a file that can't be read logged and answered with false.
    static bool open(const std::filesystem::path& file, bool edit);

    std::filesystem::path _workingDirectory;
    std::vector<std::filesystem::path> _files;
    std::shared_ptr<QuibSelectBox> _dropDown;
};
