#pragma once

#include "core/mvc/Controller.h"
#include "gui/mvc/MoveZoomable.h"
#include "platform/base/Geometry.h"
#include "screens/levelEditor/LevelEditorModel.h"
#include "world/blocks/decals/Decal.h"

#include <memory>
#include <string>
#include <vector>

class Character;
class EditorObject;
class GameEvent;
class TerrainEditorModel;
class TerrainEditorState;
class TerrainEditorView;
enum class TerrainKind;

namespace platform {
class EnterFrameEvent;
}

/// Ties the terrain editor's model and view together: runs both every frame from the moment it is built, is the
/// level editor camera's handle on the terrain editor (its requests come from the model and the view, relayed), and
/// assembles what is being edited into a level whenever the editor tests or saves.
class TerrainEditorController : public Controller, public MoveZoomable {
public:
    TerrainEditorController(std::shared_ptr<TerrainEditorModel> model, std::shared_ptr<TerrainEditorView> view,
                            TerrainEditorState& state);

    const std::shared_ptr<TerrainEditorModel>& terrainEditorModel() const { return _terrainEditorModel; }
    const std::shared_ptr<TerrainEditorView>& terrainEditorView() const { return _terrainEditorView; }

    /// What is being edited, under these names: the deck and island skins of the view, the style of its option set
    /// and every block of the registry in order. A copy of the lists, so that testing or saving it leaves the edit
    /// alone.
    EditedLevel getLevel(const std::string& fileName, const std::string& levelName) const;
    std::vector<std::shared_ptr<EditorObject>> getLevelBlocks() const;

    std::shared_ptr<EditorObject> addTerrain(TerrainKind kind, bool round, platform::Vec2 pos);
    std::shared_ptr<EditorObject> addTentacleBlocker(platform::Vec2 pos);
    std::shared_ptr<EditorObject> addDecal(const std::string& name, platform::Vec2 pos, double width = Decal::KIND_SIZE,
                                           double height = Decal::KIND_SIZE);
    std::shared_ptr<EditorObject> addTarget(platform::Vec2 pos, const Character& character);

    void mouseDown(platform::Vec2 pos);
    void mouseMove(platform::Vec2 pos);
    void mouseUp(platform::Vec2 pos);

    void moveScreen(platform::Vec2 delta) override;
    void moveScreenTo(platform::Vec2 pos) override;
    void zoomScreen(double factor) override;
    platform::Vec2 hackPos() const override;
    platform::EventDispatcher& dispatcher() override { return *this; }

    /// The view off screen and the model deaf, while the level is tested; and back.
    void hide();
    void show();

    void update() override;
    /// Stops the frames, empties the registry and unloads the model and the view; a second call does nothing.
    void unload() override;

protected:
    void setUp() override;

private:
    void enterFrame(platform::EnterFrameEvent&);
    void selectBlock(platform::Event& event);
    void relay(platform::Event& event);

    std::shared_ptr<TerrainEditorModel> _terrainEditorModel;
    std::shared_ptr<TerrainEditorView> _terrainEditorView;
    TerrainEditorState& _state;
    bool _subscribed = false;
    bool _unloaded = false;
};
