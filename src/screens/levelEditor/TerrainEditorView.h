#pragma once

#include "graphics/TextureLoader.h"
#include "gui/skins/SkinsView.h"
#include "platform/clips/Clip.h"
#include "screens/levelEditor/AbilityDeckEditor.h"
#include "screens/levelEditor/TerrainEditorKeys.h"
#include "screens/levelEditor/TerrainEditorToolbar.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class EditorObject;
class LevelGraphics;
class QuibSceneButton;
class QuibSelectBox;
class TerrainEditorModel;
class TerrainEditorState;

namespace platform {
class Image;
class Quad;
} // namespace platform

/// What the user sees and touches while building: the edited objects drawn by their skins on a canvas that pans and
/// zooms with the level editor's camera, and above it the toolbar down the left edge (with its four pop-up panels),
/// the deck bar along the bottom and the decal drop-down. Presses and drags on the canvas go to the terrain editor
/// model in world pixels; keys go through `TerrainEditorKeys`. Nothing reaches the model while it is inactive (the
/// level is being tested) or while a dialog is over the editor.
class TerrainEditorView : public SkinsView {
public:
    static constexpr double DECK_BAR_SCALE = 0.75;
    static constexpr platform::Vec2 DECK_BAR_POSITION{290, 404};
    static constexpr platform::Vec2 DECAL_ADDER_POSITION{586, 50};

    TerrainEditorView(std::shared_ptr<TerrainEditorModel> model, TerrainEditorState& state, LevelOptions options,
                      int levelStyleId, std::vector<LevelObjects::Ability> deck, std::vector<int> islandSkins);

    TerrainEditorToolbar& toolbar() { return _toolbar; }
    const TerrainEditorToolbar& toolbar() const { return _toolbar; }
    const std::vector<LevelObjects::Ability>& abilities() const { return _deck; }
    const std::vector<int>& islandSkins() const { return _islandSkins; }

    /// The camera as the keys place new objects: the canvas offset and zoom.
    TerrainEditorKeys::Camera camera() const;

    /// Off screen and deaf while the level is tested; the overlay drop-down stays.
    void hide();
    void show();

    /// Shows the handles of the newly selected object, and the target-point marker where it has one.
    void selectBlock(const std::shared_ptr<EditorObject>& selected, const std::shared_ptr<EditorObject>& previous);

    /// The ground preview: the islands that the static boxes make, in the world's look, drawn under the skins.
    const std::shared_ptr<LevelGraphics>& ground() const { return _ground; }

    void update() override;
    void unload() override;

    /// The toolbar's buttons by name, for the tests and the documentation.
    const std::map<std::string, std::shared_ptr<QuibSceneButton>>& buttons() const { return _buttons; }
    /// The deck bar's add buttons and deck pictures, in order.
    const std::vector<std::shared_ptr<platform::Image>>& deckAddButtons() const { return _deckAddButtons; }
    const std::vector<std::shared_ptr<platform::Image>>& deckPictures() const { return _deckPictures; }
    const std::shared_ptr<QuibSelectBox>& decalAdder() const { return _decalAdder; }
    /// The view's clip on the native layer, which holds its drop-downs.
    const std::shared_ptr<platform::clips::Clip>& overlay() const { return _overlay; }
    const std::vector<std::shared_ptr<QuibSelectBox>>& islandSkinDropDowns() const { return _islandDropDowns; }

protected:
    void setUp() override;
    void mouseDown(MouseEvent& event) override;
    void mouseMove(MouseEvent& event) override;
    void mouseUp(MouseEvent& event) override;
    void keyDown(platform::KeyboardEvent& event) override;

private:
    bool takesPointer() const;
    platform::Vec2 worldPoint(platform::Vec2 stagePoint) const;
    void buildToolbar();
    void toolbarClicked(const std::string& name);
    void addTerrain(TerrainEditorToolbar::Add add);
    void showToolbarState();
    void buildDeckBar();
    void buildDeckPictures();
    void buildOverlayPanels();
    void islandSkinChosen(std::size_t island);
    void fillDown();
    void rebuildGround();
    void disposeGround();

    std::shared_ptr<TerrainEditorModel> _terrainEditorModel;
    TerrainEditorState& _state;
    TerrainEditorToolbar _toolbar;
    std::vector<LevelObjects::Ability> _deck;
    std::vector<int> _islandSkins;
    std::optional<AbilityDeckEditor> _deckEditor;
    std::optional<TerrainEditorKeys> _keys;

    std::shared_ptr<platform::Sprite> _uiCanvas;
    std::shared_ptr<platform::Sprite> _toolbarLayer;
    std::map<std::string, std::shared_ptr<QuibSceneButton>> _buttons;
    std::map<std::string, std::shared_ptr<platform::Sprite>> _panels;
    std::map<std::string, std::vector<std::string>> _panelButtons;

    std::shared_ptr<platform::Sprite> _deckBar;
    std::shared_ptr<platform::Sprite> _deckHolder;
    std::vector<std::shared_ptr<platform::Image>> _deckAddButtons;
    std::vector<std::shared_ptr<platform::Image>> _deckPictures;
    bool _deckChanged = false;
    bool _deckPressed = false;

    std::shared_ptr<platform::DisplayObject> _targetMarker;
    std::shared_ptr<platform::Sprite> _terrainCanvas;
    std::shared_ptr<LevelGraphics> _ground;
    /// From set-up to unload the islands may be drawn.
    std::optional<TextureLoader::PicturesOnShow> _picturesOnShow;
    std::shared_ptr<platform::clips::Clip> _overlay;
    std::shared_ptr<QuibSelectBox> _decalAdder;
    std::shared_ptr<platform::clips::Clip> _islandSkinEditor;
    std::shared_ptr<platform::clips::Clip> _overlayName;
    std::vector<std::shared_ptr<QuibSelectBox>> _islandDropDowns;
    bool _hidden = false;
};
