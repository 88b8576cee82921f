/*
 * Holds the editing rules that work on the shared registry of editor objects. Setup fills the
 * registry from the level, and later additions register an object and select it. A pointer press
 * chooses between dragging a target point, picking, deleting, and starting a move, resize or turn;
 * moves then apply that choice until the release clears it. Selection changes, screen move
 * requests and the registry's own notices all leave as events of this model, so its listeners need
 * not know the registry.
 */
#include "screens/levelEditor/TerrainEditorModel.h"

#include "core/Character.h"
#include "core/events/GameEvent.h"
#include "core/utils/Utils.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/TerrainEditorState.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/levels/Level.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

EditorKind pieceKind(LevelObjects::PieceKind kind) {
    switch (kind) {
    case LevelObjects::PieceKind::StaticBox: return EditorKind::StaticBox;
    case LevelObjects::PieceKind::Water: return EditorKind::Water;
    case LevelObjects::PieceKind::MovingBarrier: return EditorKind::MovingBarrier;
    case LevelObjects::PieceKind::TriggeredDoor: return EditorKind::TriggeredDoor;
    case LevelObjects::PieceKind::TentacleBlocker: return EditorKind::TentacleBlocker;
    }
    // Reached only by a value outside the enumerators, which is then treated as a static box.
    return EditorKind::StaticBox;
}

// Widths and heights run from the centre to the edge, as the corner tests in mouseDown show, so a
// new piece spans 120 by 120.
constexpr double NEW_HALF_EXTENT = 60;

} // namespace

const char* terrainKindName(TerrainKind kind) {
    switch (kind) {
    case TerrainKind::Static: return "STATIC";
    case TerrainKind::Dynamic: return "DYNAMIC";
    case TerrainKind::Water: return "WATER";
    case TerrainKind::Moving: return "MOVING";
    case TerrainKind::Cherry: return "CHERRY";
    case TerrainKind::Apple: return "APPLE";
    }
    return "unknown";
}

TerrainEditorModel::TerrainEditorModel(TerrainEditorState& state, std::shared_ptr<const Level> levelToEdit)
    : _state(state), _levelToEdit(std::move(levelToEdit)) {}

void TerrainEditorModel::setUp() {
    Model::setUp();
    // The registry keeps this callback, so it holds the model weakly: a strong pointer would keep
    // the model alive for as long as the registry held the listener. Both listeners are in place
    // before the first object is registered below.
    auto relayTo = [weak = std::weak_ptr(std::static_pointer_cast<TerrainEditorModel>(shared_from_this()))](
                       platform::Event& event) {
        if (auto self = weak.lock())
            self->relay(event);
    };
    _newKey = _state.addEventListener(GameEvent::NEW_SKINNABLE, relayTo);
    _destroyKey = _state.addEventListener(GameEvent::DESTROY_SKINNABLE, relayTo);
    _subscribed = true;

    // Used when there is no level to edit, so that a new level still starts with a cannon.
    platform::Vec2 cannonPos{200, 200};
    double cannonRotation = 0;
    if (const Level* level = _levelToEdit.get()) {
        for (const auto& piece : level->levelPieces) {
            const auto& p = piece.placement;
            auto object = platform::create<EditorObject>(pieceKind(piece.kind), p.pos, p.width, p.height, p.rotation);
            // Only some pieces carry a target point; the others keep whatever the object was
            // created with.
            if (piece.target)
                object->setTargetPos(*piece.target);
            registerObject(object);
        }
        for (const auto& target : level->targets) {
            auto object = platform::create<EditorObject>(EditorKind::Target, target.pos, 60, 60, target.rotation);
            object->character = target.character;
            registerObject(object);
        }
        for (const auto& decal : level->decals) {
            const auto& p = decal.placement;
            auto object = platform::create<EditorObject>(EditorKind::Decal, p.pos, p.width, p.height, p.rotation);
            object->decalName = decal.name;
            object->character = decal.forCharacter;
            registerObject(object);
        }
        cannonPos = level->cannon.pos;
        cannonRotation = level->cannon.rotation;
    }
    // The cannon is registered last, after pieces, targets and decals, and exactly one is added
    // here whether or not a level was given.
    registerObject(platform::create<EditorObject>(EditorKind::Cannon, cannonPos, 60, 60, cannonRotation));
}

std::vector<std::shared_ptr<EditorObject>> TerrainEditorModel::getLevelBlocks() const {
    return _state.editorObjects();
}

void TerrainEditorModel::relay(platform::Event& event) {
    dispatchEvent(event);
}

std::shared_ptr<EditorObject> TerrainEditorModel::registerObject(std::shared_ptr<EditorObject> object) {
    // Editor mode is set before the object enters the registry, so whoever learns of it from there
    // finds it already in that mode.
    object->setEditorMode(true);
    _state.add(object);
    return object;
}

std::shared_ptr<EditorObject> TerrainEditorModel::addTerrain(TerrainKind kind, bool round, platform::Vec2 pos) {
    std::shared_ptr<EditorObject> object;
    switch (kind) {
    case TerrainKind::Static:
        object = platform::create<EditorObject>(EditorKind::StaticBox, pos, NEW_HALF_EXTENT, NEW_HALF_EXTENT, 0, round);
        // Of the terrain kinds, only static boxes make up the ground, so the other cases leave the
        // flag alone.
        groundNeedsUpdating = true;
        break;
    case TerrainKind::Dynamic:
        object =
            platform::create<EditorObject>(EditorKind::DynamicPiece, pos, NEW_HALF_EXTENT, NEW_HALF_EXTENT, 0, round);
        break;
    case TerrainKind::Water:
        object = platform::create<EditorObject>(EditorKind::Water, pos, NEW_HALF_EXTENT, NEW_HALF_EXTENT, 0, round);
        break;
    case TerrainKind::Moving:
        object =
            platform::create<EditorObject>(EditorKind::MovingBarrier, pos, NEW_HALF_EXTENT, NEW_HALF_EXTENT, 0, round);
        break;
    case TerrainKind::Cherry: object = platform::create<EditorObject>(EditorKind::Cherry, pos, 20, 20); break;
    case TerrainKind::Apple: object = platform::create<EditorObject>(EditorKind::Apple, pos, 20, 20); break;
    }
    // A value that matches no case leaves the pointer null and is refused before the registry or
    // the selection has changed.
    if (!object)
        throw std::invalid_argument("unrecognised terrain type");
    registerObject(object);
    selectPiece(object);
    return object;
}

std::shared_ptr<EditorObject> TerrainEditorModel::addTarget(platform::Vec2 pos, const Character& character) {
    auto object = platform::create<EditorObject>(EditorKind::Target, pos, 60, 60);
    // Only the address is kept, so the character must outlive the object. Comparisons elsewhere
    // also go by address.
    object->character = &character;
    registerObject(object);
    selectPiece(object);
    return object;
}

std::shared_ptr<EditorObject> TerrainEditorModel::addTentacleBlocker(platform::Vec2 pos) {
    auto object = platform::create<EditorObject>(EditorKind::TentacleBlocker, pos, 40, 60);
    registerObject(object);
    selectPiece(object);
    return object;
}

std::shared_ptr<EditorObject> TerrainEditorModel::addDecal(const std::string& name, platform::Vec2 pos, double width,
                                                           double height) {
    const DecalInfo* kind = DecalFactory::info(name);
    if (!kind) {
        Utils::logError("Unrecognised Decal Name: " + name);
        // Clears the earlier selection, so that a following command does not act on an object the
        // user did not just add. Callers must expect the null result.
        selectPiece(nullptr);
        return nullptr;
    }
    // The width has to be settled first because the default height is derived from it. A kind 80
    // wide with proportions 0.5 gives 80 by 40; passing a width of 100 alone gives 100 by 50. A
    // picture without known proportions gives a square.
    if (width == Decal::KIND_SIZE)
        width = kind->width;
    if (height == Decal::KIND_SIZE)
        height = width * kind->texture.proportions().value_or(1);
    auto object = platform::create<EditorObject>(EditorKind::Decal, pos, width, height);
    object->decalName = name;
    registerObject(object);
    selectPiece(object);
    return object;
}

void TerrainEditorModel::mouseDown(platform::Vec2 pos, bool ctrl) {
    // The press may deselect, delete or start dragging the selected box, so the ground is marked
    // before it is known which.
    if (_selectedPiece && _selectedPiece->kind() == EditorKind::StaticBox)
        groundNeedsUpdating = true;
    // The target point is tested before any picking, because it can lie away from its owner or
    // over another object. The reach is strict: 39 pixels away grabs it, 40 does not.
    if (_selectedPiece && _selectedPiece->editableTarget() &&
        (pos - *_selectedPiece->editableTargetPos()).length() < HANDLE_SIZE) {
        _movingTargetLastPos = pos;
        return;
    }

    std::shared_ptr<EditorObject> picked;
    const EditorObject* preferred = _selectedPiece.get();
    if (_state.onlySelectBlockersMode) {
        picked = _state.objectUnderPoint(
            pos, [](const EditorObject& o) { return o.kind() == EditorKind::TentacleBlocker; }, preferred);
    } else {
        // Decals are searched first, so one lying on terrain can be picked instead of the block
        // beneath it. The second search, with no filter, runs only if no decal is hit.
        picked = _state.objectUnderPoint(
            pos, [](const EditorObject& o) { return o.kind() == EditorKind::Decal; }, preferred);
        if (!picked)
            picked = _state.objectUnderPoint(pos, {}, preferred);
    }
    // Pressing empty space deselects and asks for the screen to be dragged. With only blockers
    // selectable, a press on any other kind of object ends up here too.
    if (!picked) {
        selectPiece(nullptr);
        GameEvent event(GameEvent::START_MOVE_SCREEN);
        dispatchEvent(event);
        return;
    }
    if (picked->kind() == EditorKind::StaticBox)
        groundNeedsUpdating = true;

    EditType type = EditType::Moving;
    // The corners count only on an object that was already selected. The first press on an object
    // selects it and starts a move, wherever it lands.
    if (picked == _selectedPiece) {
        // A decal for any other character, or for none, becomes a fireball one; a fireball one
        // becomes a dart one. There is no return here, so the same press still goes on to the
        // corner tests.
        if (ctrl && picked->kind() == EditorKind::Decal)
            picked->character = picked->character == &Character::FIREBALL ? &Character::DART : &Character::FIREBALL;
        const platform::Vec2 local = TerrainEditorState::inObjectFrame(*picked, pos);
        const double w = picked->width();
        const double h = picked->height();
        // The point is taken in the object's own frame, so the corners turn with it. For a 60 by
        // 60 piece, (-30, 30) is in the delete corner, since -30 < -20 and 30 > 20, while (50, 50)
        // resizes and (50, -50) turns. Below 40 the corners overlap, and delete, tested first,
        // wins if the piece is deletable.
        if (local.x < -w + HANDLE_SIZE && local.y > h - HANDLE_SIZE && picked->deletable()) {
            deletePiece(picked);
            return;
        }
        if (local.x > w - HANDLE_SIZE && local.y > h - HANDLE_SIZE && picked->resizable())
            type = EditType::Resizing;
        else if (local.x > w - HANDLE_SIZE && local.y < -h + HANDLE_SIZE && picked->rotateable())
            type = EditType::Rotating;
    } else {
        selectPiece(picked);
    }
    // The press point is stored twice: lastPos follows the pointer for moving, while firstPos and
    // the starting size stay fixed for resizing.
    _editingPiece = EditingPiece{picked, type, pos, pos, picked->width(), picked->height()};
}

void TerrainEditorModel::mouseMove(platform::Vec2 pos) {
    if (_movingTargetLastPos) {
        // Moves by the pointer's step instead of jumping to it, so the point keeps its distance
        // from the pointer throughout the drag.
        if (_selectedPiece && _selectedPiece->editableTarget())
            _selectedPiece->setTargetPos(*_selectedPiece->editableTargetPos() + (pos - *_movingTargetLastPos));
        _movingTargetLastPos = pos;
        return;
    }
    if (!_editingPiece)
        return;
    EditorObject& object = *_editingPiece->object;
    if (object.kind() == EditorKind::StaticBox)
        groundNeedsUpdating = true;
    switch (_editingPiece->type) {
    case EditType::Moving: object.setPos(object.pos() + (pos - _editingPiece->lastPos)); break;
    case EditType::Resizing: {
        // Measured from the original press, not from the last move, so that hitting the minimum
        // loses nothing. From width 60 with a minimum of 20, dragging 50 inwards gives 20, and
        // coming back to 10 inwards gives 50. Taking both points in the object's frame makes a
        // turned object grow along its own sides.
        const platform::Vec2 d = TerrainEditorState::inObjectFrame(object, pos) -
                                 TerrainEditorState::inObjectFrame(object, _editingPiece->firstPos);
        const double minimum = object.minSize();
        object.setWidth(std::max(_editingPiece->firstWidth + d.x, minimum));
        object.setHeight(std::max(_editingPiece->firstHeight + d.y, minimum));
        break;
    }
    case EditType::Rotating:
        // The turn handle sits at (width, -height), so its own angle is subtracted to make that
        // corner, not the right side, face the pointer. For a square that angle is -45 degrees, so
        // a pointer straight to the right gives a rotation of 45. The values themselves are in
        // radians.
        object.setRotation(std::atan2(pos.y - object.pos().y, pos.x - object.pos().x) -
                           std::atan2(-object.height(), object.width()));
        break;
    }
    _editingPiece->lastPos = pos;
}

void TerrainEditorModel::mouseUp(platform::Vec2) {
    _editingPiece.reset();
    _movingTargetLastPos.reset();
}

// The new selection is stored before the event goes out, so a listener that asks selectedPiece
// gets the same answer as the event. The event is sent even when nothing changes, such as from
// none to none.
void TerrainEditorModel::selectPiece(std::shared_ptr<EditorObject> piece) {
    TerrainEditorEvent event(TerrainEditorEvent::SELECT_BLOCK);
    event.previousSelected = _selectedPiece;
    event.selected = piece;
    _selectedPiece = std::move(piece);
    dispatchEvent(event);
}

void TerrainEditorModel::deletePiece(const std::shared_ptr<EditorObject>& piece) {
    if (!piece)
        return;
    if (_editingPiece && _editingPiece->object == piece)
        _editingPiece.reset();
    if (piece == _selectedPiece) {
        _movingTargetLastPos.reset();
        // The deselection is announced while the piece is still registered, and the event keeps
        // the old piece alive for its listeners.
        selectPiece(nullptr);
    }
    if (piece->kind() == EditorKind::StaticBox)
        groundNeedsUpdating = true;
    _state.remove(piece);
}

void TerrainEditorModel::moveEverything(platform::Vec2 delta) {
    for (const auto& object : _state.editorObjects())
        object->setPos(object->pos() + delta);
    groundNeedsUpdating = true;
}

void TerrainEditorModel::moveDecalZ(int offset) {
    if (!_selectedPiece || _selectedPiece->kind() != EditorKind::Decal)
        return;
    _selectedPiece->zIndex += offset;
    // The decals are collected first, so that the registry is not changed while its list is being
    // walked. They are removed directly and not through deletePiece, which would end the selection
    // and any drag.
    std::vector<std::shared_ptr<EditorObject>> decals;
    for (const auto& object : _state.editorObjects())
        if (object->kind() == EditorKind::Decal)
            decals.push_back(object);
    for (const auto& decal : decals)
        _state.remove(decal);
    // A stable sort keeps decals of equal depth in their present order. With depths 0, 0, 1,
    // raising the first by one gives 1, 0, 1, and the new order is second, first, third.
    std::stable_sort(decals.begin(), decals.end(), [](const auto& a, const auto& b) { return a->zIndex < b->zIndex; });
    for (const auto& decal : decals)
        _state.add(decal);
}

void TerrainEditorModel::unload() {
    // The keys are valid only after setUp has run, and clearing the flag makes a repeated call
    // skip the removal.
    if (_subscribed) {
        _state.removeEventListener(GameEvent::NEW_SKINNABLE, _newKey);
        _state.removeEventListener(GameEvent::DESTROY_SKINNABLE, _destroyKey);
        _subscribed = false;
    }
    _editingPiece.reset();
    _movingTargetLastPos.reset();
    // Dropped without a selection event, unlike selectPiece, so listeners hear nothing of it
    // during teardown.
    _selectedPiece.reset();
    Model::unload();
}
