#pragma once

#include "gui/mvc/View.h"
#include "platform/base/Xml.h"
#include "screens/levelEditor/LevelSaveForm.h"

#include <functional>
#include <memory>
#include <string>

class Character;
class DesktopLevelEditorModel;
class LevelEditorController;
class QuibSceneButton;
class TerrainEditorView;
class WorkingLevelsMenu;
namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform

/// What the level editor shows of its own: the layer of its two sub-views (the embedded game, and above it the
/// terrain editor) and the controls over both: the Test/Build button, the toolbar with its pause button, and in
/// developer mode the working-levels drop-down. T tests the level as the second creature. There is one live view,
/// which other screens reach through `i`.
class LevelEditorView : public View {
public:
    static constexpr int TEST_DART_KEY = 84;

    /// The live view, or none.
    static std::shared_ptr<LevelEditorView> i();

    /// `takesInput` says whether the screen hears the player now (not while it comes or goes).
    LevelEditorView(std::shared_ptr<DesktopLevelEditorModel> model,
                    const std::shared_ptr<LevelEditorController>& controller, std::function<bool()> takesInput);

    /// Under the terrain editor, which comes next.
    void setGameView(const std::shared_ptr<platform::DisplayObject>& gameView);
    void setTerrainEditorView(const std::shared_ptr<TerrainEditorView>& terrainEditorView);

    /// Saves the edit under the two names (the save dialog's Save).
    LevelSaveForm::Outcome saveOfficialLevel(const std::string& fileName, const std::string& levelName);
    /// The level document of the edit under its current names.
    platform::Xml generateLevelXml() const;

    /// The swap as the button and T make it: flips the button and the toolbar, then swaps.
    void swapViews(const Character* character = nullptr);

    std::shared_ptr<LevelEditorController> levelEditorController() const { return _levelEditorController.lock(); }
    const std::shared_ptr<QuibSceneButton>& testButton() const { return _testButton; }
    const std::shared_ptr<QuibSceneButton>& buildButton() const { return _buildButton; }
    const std::shared_ptr<WorkingLevelsMenu>& workingLevels() const { return _workingLevels; }

    void unload() override;

protected:
    void setUp() override;
    void keyDown(platform::KeyboardEvent& event) override;

private:
    void buildControls();

    std::shared_ptr<DesktopLevelEditorModel> _levelEditorModel;
    std::weak_ptr<LevelEditorController> _levelEditorController;
    std::function<bool()> _takesInput;
    std::weak_ptr<TerrainEditorView> _terrainEditorView;
    std::shared_ptr<platform::Sprite> _subViewCanvas;
    std::shared_ptr<platform::Sprite> _uiCanvas;
    std::shared_ptr<platform::Sprite> _gameToolbar;
    std::shared_ptr<QuibSceneButton> _testButton;
    std::shared_ptr<QuibSceneButton> _buildButton;
    std::shared_ptr<WorkingLevelsMenu> _workingLevels;
    bool _unloaded = false;
};
