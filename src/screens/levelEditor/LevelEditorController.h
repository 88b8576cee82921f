#pragma once

#include "gui/mvc/MoveZoomController.h"
#include "platform/base/Geometry.h"
#include "platform/base/Xml.h"
#include "screens/levelEditor/LevelFiles.h"
#include "screens/levelEditor/LevelSaveForm.h"

#include <memory>
#include <string>

class Character;
class GameController;
class Level;
class LevelEditorView;
class TerrainEditorController;

/// The level editor's camera and clock: it runs the editor's frame (the camera's easing, then the model, the view
/// and the embedded game's controller, in that order) and makes the Test/Build swap. Its camera fans every pan and
/// zoom out to the terrain editor; the embedded game keeps its own camera, which hears the zoom keys itself.
class LevelEditorController : public MoveZoomController {
public:
    void setLevelEditorModel(std::shared_ptr<DesktopLevelEditorModel> model) { _levelEditorModel = std::move(model); }
    void setLevelEditorView(const std::shared_ptr<LevelEditorView>& view) { _levelEditorView = view; }
    /// Ends the game's overview flight and turns off its play interface; the editor drives its frames from now on.
    void setGameController(std::shared_ptr<GameController> gameController);
    /// The terrain editor becomes the camera's to pan and zoom; a drag it begins pans it.
    void setTerrainEditorController(std::shared_ptr<TerrainEditorController> controller);
    /// The names the edit is tested and saved under; the save dialog changes them.
    void setLevelNames(std::string fileName, std::string levelName);

    const std::shared_ptr<DesktopLevelEditorModel>& levelEditorModel() const { return _levelEditorModel; }
    const std::shared_ptr<TerrainEditorController>& terrainEditorController() const { return _terrainEditorController; }
    LevelEditorMode mode() const {
        return _levelEditorModel ? _levelEditorModel->editorMode : LevelEditorMode::EditTerrain;
    }
    const std::string& levelName() const { return _levelName; }
    const std::string& levelFileName() const { return _levelFileName; }
    /// The level of the last test, while it is the current one.
    std::shared_ptr<Level> testLevel() const { return _testLevel.lock(); }

    /// Starts the editor's frames.
    void start();
    void update() override;

    /// Building: tests the edit in the embedded game, as `character` or the player's current one. Testing: stops
    /// the game and shows the terrain editor again at the offset it had.
    void swapViews(const Character* character = nullptr);

    /// Saves the edit under the two names, as the save dialog's Save asks; the names stay for the next save.
    LevelSaveForm::Outcome saveLevel(const std::string& fileName, const std::string& levelName);
    /// The level document of the edit under the two names.
    platform::Xml generateLevelXml(const std::string& fileName, const std::string& levelName) const;

    /// Stops the frames, then unloads the terrain editor, the view and the model; a second call does nothing.
    void unload() override;

protected:
    /// The zoom keys, except while a dialog or menu is over the editor.
    void keyDown(platform::KeyboardEvent& event) override;

private:
    void enterFrame(platform::EnterFrameEvent&);

    std::shared_ptr<DesktopLevelEditorModel> _levelEditorModel;
    std::weak_ptr<LevelEditorView> _levelEditorView;
    std::shared_ptr<TerrainEditorController> _terrainEditorController;
    std::shared_ptr<GameController> _gameController;
    std::weak_ptr<Level> _testLevel;
    std::string _levelName;
    std::string _levelFileName;
    platform::Vec2 _terrainEditingPosRemembered;
    bool _started = false;
    bool _unloaded = false;
};
