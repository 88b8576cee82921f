#pragma once

#include "core/mvc/Model.h"
#include "platform/base/Event.h"
#include "platform/base/Geometry.h"
#include "world/blocks/decals/Decal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Character;
class EditorObject;
class Level;
class TerrainEditorState;

/// The kinds of terrain the toolbar adds.
enum class TerrainKind { Static, Dynamic, Water, Moving, Cherry, Apple };

/// The kind's name as the editor's log lines give it.
const char* terrainKindName(TerrainKind kind);

/// The terrain editor's own notices.
class TerrainEditorEvent : public platform::Event {
public:
    static constexpr const char* SELECT_BLOCK = "selectBlock";
    static constexpr const char* ADD_TERRAIN = "addTerrain";

    using Event::Event;

    /// "selectBlock": the new selection and the one before, either possibly none.
    std::shared_ptr<EditorObject> selected;
    std::shared_ptr<EditorObject> previousSelected;
    /// "addTerrain": what to add.
    TerrainKind terrain = TerrainKind::Static;
    bool isRound = false;
};

/// The editing logic of the terrain editor: fills the registry from the level being edited, adds objects, keeps
/// the selection, and turns pointer presses and drags (in world pixels) into picking, moving, turning, resizing and
/// deleting objects and dragging the target point of doors and barriers.
///
/// A second press on the selected object acts on the corner it lands in, under the handles its skin draws: delete
/// at the bottom left, resize at the bottom right, turn at the top right (y grows downward).
class TerrainEditorModel : public Model {
public:
    /// Corner handles, and the reach of the target-point handle, in pixels.
    static constexpr double HANDLE_SIZE = 40;

    TerrainEditorModel(TerrainEditorState& state, std::shared_ptr<const Level> levelToEdit);

    const std::shared_ptr<EditorObject>& selectedPiece() const { return _selectedPiece; }

    /// Every object being edited, in registry order.
    std::vector<std::shared_ptr<EditorObject>> getLevelBlocks() const;

    std::shared_ptr<EditorObject> addTerrain(TerrainKind kind, bool round, platform::Vec2 pos);
    std::shared_ptr<EditorObject> addTarget(platform::Vec2 pos, const Character& character);
    std::shared_ptr<EditorObject> addTentacleBlocker(platform::Vec2 pos);
    /// A decal of a registered kind, as wide as its kind and as high as its picture's proportions make it, unless
    /// a size is given. A name no kind has adds nothing, logs and leaves nothing selected.
    std::shared_ptr<EditorObject> addDecal(const std::string& name, platform::Vec2 pos, double width = Decal::KIND_SIZE,
                                           double height = Decal::KIND_SIZE);

    /// `ctrl`: a press on the selected decal switches its character.
    void mouseDown(platform::Vec2 pos, bool ctrl = false);
    void mouseMove(platform::Vec2 pos);
    void mouseUp(platform::Vec2 pos);

    void selectPiece(std::shared_ptr<EditorObject> piece);
    /// Takes the object out of the registry, and out of the selection and any drag.
    void deletePiece(const std::shared_ptr<EditorObject>& piece);
    /// Moves every object, target points included.
    void moveEverything(platform::Vec2 delta);
    /// Raises the selected decal's depth and re-registers the decals in order of depth.
    void moveDecalZ(int offset);

    /// Stops relaying the registry's notices and lets go of the selection.
    void unload() override;

    /// False while the level is being tested: the view passes the editor no input.
    bool active = true;
    /// Set whenever the static terrain may have changed, so that the ground preview is rebuilt.
    bool groundNeedsUpdating = true;

protected:
    void setUp() override;

private:
    enum class EditType { Moving, Rotating, Resizing };
    struct EditingPiece {
        std::shared_ptr<EditorObject> object;
        EditType type;
        platform::Vec2 lastPos;
        platform::Vec2 firstPos;
        double firstWidth;
        double firstHeight;
    };

    std::shared_ptr<EditorObject> registerObject(std::shared_ptr<EditorObject> object);
    void relay(platform::Event& event);

    TerrainEditorState& _state;
    std::shared_ptr<const Level> _levelToEdit;
    std::shared_ptr<EditorObject> _selectedPiece;
    std::optional<EditingPiece> _editingPiece;
    std::optional<platform::Vec2> _movingTargetLastPos;
    platform::EventDispatcher::Key _newKey{};
    platform::EventDispatcher::Key _destroyKey{};
    bool _subscribed = false;
};
