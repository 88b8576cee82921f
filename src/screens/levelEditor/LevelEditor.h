#pragma once

#include "platform/scene/DisplayEvents.h"
#include "screens/Menu.h"
#include "screens/levelEditor/LevelEditorModel.h"
#include "screens/levelEditor/LevelFiles.h"
#include "screens/levelEditor/LevelSaveForm.h"

#include <memory>
#include <optional>
#include <string>

class Character;
class Game;
class GameEvent;
class MoveZoomController;
class QuibSceneButton;
class TerrainEditorController;
class TerrainEditorModel;
class TerrainEditorView;
class WorkingLevelsMenu;

/// The level editor: the terrain editor, in which the level's objects are placed and shaped, over an embedded
/// level-play screen in which the level is tested. One Test/Build button (or T, which tests as the second creature)
/// switches between them. Testing writes the edited objects out as a level document and plays what is read back, so
/// nothing the creature does in a test touches the edit; building again shows the terrain editor where it was left.
///
/// Other screens reach the open editor only through `current()`: the save dialog saves through it.
class LevelEditor : public Menu {
public:
    static constexpr int TEST_DART_KEY = 84;

    /// Where the level tools work; the start-up hands in the settings before any editor opens.
    static LevelToolsConfig& toolsConfig();
    /// The open editor, or none.
    static std::shared_ptr<LevelEditor> current();

    /// Without a level, a new empty one (id -1, for the first creature) becomes the current level and is edited.
    explicit LevelEditor(std::shared_ptr<Level> level = nullptr);

    ScreenKind kind() const override { return ScreenKind::LevelEditor; }
    void init() override;
    void start() override;
    void unload() override;
    std::shared_ptr<platform::Texture> getScreenshotTexture(const std::string& textureName) override;

    LevelEditorMode mode() const { return _model ? _model->editorMode : LevelEditorMode::EditTerrain; }
    /// The Test/Build swap as the button and T make it: flips the button and the toolbar, then swaps.
    void swapViewsFromView(const Character* character = nullptr);
    /// The swap itself: tests the edit in the embedded game, or stops the test and shows the terrain editor again.
    void swapViews(const Character* character = nullptr);

    /// What is being edited, under these names; a copy, so that whatever is done with it leaves the edit alone.
    EditedLevel edited(const std::string& fileName, const std::string& levelName) const;
    const std::string& levelName() const { return _levelName; }
    const std::string& levelFileName() const { return _levelFileName; }
    /// Saves the edit under the two names, as the save dialog's Save asks; the names stay for the next save.
    LevelSaveForm::Outcome saveOfficialLevel(const std::string& fileName, const std::string& levelName);

    const std::shared_ptr<Game>& game() const { return _game; }
    const std::shared_ptr<TerrainEditorController>& terrainEditorController() const { return _terrainEditor; }
    std::shared_ptr<TerrainEditorModel> terrainEditorModel() const;
    std::shared_ptr<TerrainEditorView> terrainEditorView() const;
    const std::shared_ptr<QuibSceneButton>& testButton() const { return _testButton; }
    const std::shared_ptr<QuibSceneButton>& buildButton() const { return _buildButton; }
    const std::shared_ptr<WorkingLevelsMenu>& workingLevels() const { return _workingLevels; }

protected:
    void setUp() override;

private:
    void texturesLoaded(platform::Event&);
    void buildControls();
    void update(platform::Event&);
    void keyDown(platform::KeyboardEvent& event);

    std::shared_ptr<Level> _level;
    std::weak_ptr<Level> _testLevel;
    std::string _levelName;
    std::string _levelFileName;
    std::shared_ptr<DesktopLevelEditorModel> _model;
    std::shared_ptr<MoveZoomController> _camera;
    std::shared_ptr<TerrainEditorController> _terrainEditor;
    std::shared_ptr<Game> _game;
    std::shared_ptr<platform::Sprite> _subViewCanvas;
    std::shared_ptr<platform::Sprite> _uiCanvas;
    std::shared_ptr<platform::Sprite> _gameToolbar;
    std::shared_ptr<QuibSceneButton> _testButton;
    std::shared_ptr<QuibSceneButton> _buildButton;
    std::shared_ptr<WorkingLevelsMenu> _workingLevels;
    platform::Vec2 _terrainEditingPosRemembered;
    bool _listeningForTextures = false;
    bool _subscribed = false;
    bool _unloadedEditor = false;
};
