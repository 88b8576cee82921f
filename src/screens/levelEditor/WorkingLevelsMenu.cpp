/*
 * Lists the level files of a folder in a drop-down and starts the chosen one, in play or in the
 * editor. Both the drop-down and `loadNextLevel()` end in `openLevelFile()`, which parses the file
 * into a new `Level` and hands it to `MenuManager` as a `LoadedLevel`. An entry's value is its
 * index in `_files`, so `refresh()` renews the list and the entries together. `showIn()` has to
 * come before anything that uses the drop-down, and `dispose()` takes it off the screen again.
 */
#include "screens/levelEditor/WorkingLevelsMenu.h"

#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/utils/Utils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibSelectBox.h"
#include "platform/base/Xml.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/levelEditor/LevelFiles.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

namespace fs = std::filesystem;

WorkingLevelsMenu::WorkingLevelsMenu(fs::path workingDirectory) : _workingDirectory(std::move(workingDirectory)) {}

void WorkingLevelsMenu::showIn(const std::shared_ptr<platform::clips::Clip>& overlay) {
    _dropDown = platform::create<QuibSelectBox>(ScreenClips::create("QuibSelectBoxGraphic"));
    _dropDown->setPosition({X, Y});
    refresh();
    // The listener captures a bare `this`, so it must not fire after the menu is gone; `dispose()`
    // removes it.
    _dropDown->addEventListener(QuibSelectBox::SELECTED_CHANGED_EVENT, [this](platform::Event&) { chosen(); });
    if (overlay)
        overlay->addChild(_dropDown);
}

void WorkingLevelsMenu::refresh() {
    _files = LevelFiles::levelFiles(_workingDirectory);
    // The file list is renewed even when no drop-down has been made yet.
    if (!_dropDown)
        return;
    std::vector<QuibSelectBoxData> items;
    for (std::size_t i = 0; i < _files.size(); ++i)
        items.push_back({LevelFiles::baseName(_files[i]), int(i)});
    _dropDown->setDataList(std::move(items));
    // This entry carries no value, so it serves as a caption: `chosen()` returns early on it.
    _dropDown->select({"working levels", std::nullopt});
}

void WorkingLevelsMenu::dispose() {
    if (_dropDown) {
        _dropDown->removeEventListeners();
        _dropDown->removeFromParent();
    }
}

void WorkingLevelsMenu::chosen() {
    const auto& data = _dropDown->selectedData();
    if (!data || !data->value || std::size_t(*data->value) >= _files.size())
        return;
    Utils::log("Starting level from debug dropdown: " + data->label);
    // The path is copied because the deferred call may run when this menu and its `_files` no
    // longer exist. Ctrl is read now, at the moment of choosing, not on the next frame.
    const fs::path file = _files[std::size_t(*data->value)];
    // The list belongs to the screen being left; the change of screen comes after this event.
    UiServices::onNextFrame([file, edit = UiServices::isKeyHeld(Config::keys::CONTROL)] { openLevelFile(file, edit); });
}

void WorkingLevelsMenu::openLevelFile(const fs::path& file, bool edit) {
    const platform::Xml xml = platform::Xml::load(file);
    const std::string fileName = LevelFiles::baseName(file);
    const Character& character = GameCookie::i().currentCharacter();
    // These levels have no number in the level list, so -1 stands in for the id and the
    // working-folder flag, set on both `Level` and `LoadedLevel`, tells them apart.
    auto level = platform::create<Level>(-1, character);
    level->isLoadedFromWorkingDir = true;
    XmlParser::parseLevelXml(xml, *level, fileName);
    LoadedLevel loaded;
    loaded.level = level;
    loaded.levelId = -1;
    loaded.character = &character;
    loaded.itemName = level->levelName;
    loaded.loadedFromWorkingDir = true;
    loaded.levelFileName = fileName;
    if (edit)
        MenuManager::finishEditLevel(loaded);
    else
        MenuManager::finishPlayLevel(loaded);
}

void WorkingLevelsMenu::loadNextLevel(const fs::path& workingDirectory,
                                      const std::optional<std::string>& previousFileName) {
    // Taking an error code keeps `is_directory` from throwing, so a folder that can't be examined
    // goes the same way as a missing one.
    std::error_code error;
    if (!fs::is_directory(workingDirectory, error))
        Utils::logError("Working level directory does not exist: " + workingDirectory.string());
    else if (const auto next = LevelFiles::nextWorkingLevel(workingDirectory, previousFileName);
             next && open(*next, false))
        return;
    // Past the last one the player goes back to the editor, where the list is, with the level just played.
    for (const auto& file : LevelFiles::levelFiles(workingDirectory))
        if (previousFileName && LevelFiles::baseName(file) == *previousFileName && open(file, true))
            return;
    // Reached when there is no previous name, when no file in the folder bears it, or when that
    // file can't be opened either.
    MenuManager::editLevel(0);
}

// Catches whatever standard exception `openLevelFile()` lets out, from reading the file to handing
// over the level, so `loadNextLevel()` can go on to its next choice.
bool WorkingLevelsMenu::open(const fs::path& file, bool edit) {
    try {
        openLevelFile(file, edit);
        return true;
    } catch (const std::exception& error) {
        Utils::logError("Working level " + file.filename().string() + " can't be read: ", error.what());
        return false;
    }
}
