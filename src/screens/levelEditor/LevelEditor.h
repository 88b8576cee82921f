#pragma once

#include "platform/scene/DisplayEvents.h"
#include "screens/Menu.h"
#include "screens/levelEditor/LevelEditorModel.h"
#include "screens/levelEditor/LevelFiles.h"

#include <memory>
#include <string>

class Game;
class LevelEditorController;
class LevelEditorView;
class QuibSceneButton;
class TerrainEditorController;
class TerrainEditorModel;
class TerrainEditorState;
class TerrainEditorView;
class WorkingLevelsMenu;

/// The level editor: the terrain editor, in which the level's objects are placed and shaped, over an embedded
/// level-play screen in which the level is tested. One Test/Build button (or T, which tests as the second creature)
/// switches between them. Testing writes the edited objects out as a level document and plays what is read back, so
/// nothing the creature does in a test touches the edit; building again shows the terrain editor where it was left.
///
/// The screen sets the editor up and takes it down; `LevelEditorController` runs it and makes the swap, and
/// `LevelEditorView` shows its controls. A subclass can replace any of the six parts it builds through the
/// `make...` functions. Other screens reach the open editor through `LevelEditorView::i`.
class LevelEditor : public Menu {
public:
    /// Where the level tools work; the start-up hands in the settings before any editor opens.
    static LevelToolsConfig& toolsConfig();

    /// Without a level, a new empty one (id -1, for the first creature) becomes the current level and is edited.
    explicit LevelEditor(std::shared_ptr<Level> level = nullptr);

    ScreenKind kind() const override { return ScreenKind::LevelEditor; }
    void init() override;
    void start() override;
    void unload() override;
    std::shared_ptr<platform::Texture> getScreenshotTexture(const std::string& textureName) override;

    LevelEditorMode mode() const;
    const std::string& levelName() const;
    const std::string& levelFileName() const;

    const std::shared_ptr<Game>& game() const { return _game; }
    const std::shared_ptr<LevelEditorController>& levelEditorController() const { return _levelEditorController; }
    const std::shared_ptr<LevelEditorView>& levelEditorView() const { return _levelEditorView; }
    std::shared_ptr<TerrainEditorController> terrainEditorController() const;
    std::shared_ptr<TerrainEditorModel> terrainEditorModel() const;
    std::shared_ptr<TerrainEditorView> terrainEditorView() const;
    std::shared_ptr<QuibSceneButton> testButton() const;
    std::shared_ptr<QuibSceneButton> buildButton() const;
    std::shared_ptr<WorkingLevelsMenu> workingLevels() const;

protected:
    void setUp() override;

    virtual std::shared_ptr<LevelEditorController> makeLevelEditorController();
    virtual std::shared_ptr<DesktopLevelEditorModel> makeLevelEditorModel();
    virtual std::shared_ptr<LevelEditorView>
    makeLevelEditorView(std::shared_ptr<DesktopLevelEditorModel> model,
                        const std::shared_ptr<LevelEditorController>& controller);
    virtual std::shared_ptr<TerrainEditorController>
    makeTerrainEditorController(std::shared_ptr<TerrainEditorModel> model, std::shared_ptr<TerrainEditorView> view);
    virtual std::shared_ptr<TerrainEditorModel> makeTerrainEditorModel(const std::shared_ptr<Level>& level);
    virtual std::shared_ptr<TerrainEditorView> makeTerrainEditorView(std::shared_ptr<TerrainEditorModel> model,
                                                                     const Level& level);

private:
    void texturesLoaded(platform::Event&);

    std::shared_ptr<Level> _level;
    std::shared_ptr<LevelEditorController> _levelEditorController;
    std::shared_ptr<LevelEditorView> _levelEditorView;
    std::shared_ptr<Game> _game;
    bool _listeningForTextures = false;
    bool _unloadedEditor = false;
};
