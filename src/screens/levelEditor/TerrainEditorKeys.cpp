/*
 * Maps key codes to edits on the terrain editor model, to a flag in the shared editor state and to
 * the island skin panel's flag. A press passes one gate and then runs through independent tests,
 * so a code listed under two actions would trigger both. New objects are placed through the camera
 * passed with the press.
 */
#include "screens/levelEditor/TerrainEditorKeys.h"

#include "core/Character.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorState.h"

#include <algorithm>

namespace {

constexpr int KEY_ADD_FIREBALL_TARGET = 65;
constexpr int KEY_ADD_DART_TARGET = 83;
constexpr int KEY_ADD_TENTACLE_BLOCKER = 66;
constexpr int KEY_EDIT_ISLAND_SKINS = 73;
constexpr int KEY_DECAL_Z_UP = 33;
constexpr int KEY_DECAL_Z_DOWN = 34;
// The digit codes run without gaps, so code minus 49 is the index into the decal kinds: 49 gives 0
// and 57 gives 8.
constexpr int KEY_FIRST_DIGIT = 49;
constexpr int KEY_LAST_DIGIT = 57;
constexpr int KEYS_GO_UP[] = {38, 90, 188};
constexpr int KEYS_GO_DOWN[] = {40, 79};
constexpr int KEYS_GO_LEFT[] = {37, 81};
constexpr int KEYS_GO_RIGHT[] = {39, 69};

template <std::size_t N>
bool among(const int (&keys)[N], int code) {
    return std::find(std::begin(keys), std::end(keys), code) != std::end(keys);
}

} // namespace

TerrainEditorKeys::TerrainEditorKeys(std::shared_ptr<TerrainEditorModel> model, TerrainEditorState& state,
                                     std::vector<std::string> decalKinds, std::function<bool()> dialogShown)
    : _model(std::move(model)), _state(state), _decalKinds(std::move(decalKinds)),
      _dialogShown(std::move(dialogShown)) {}

platform::Vec2 TerrainEditorKeys::newObjectPoint(const Camera& camera) {
    // Inverts the camera formula. With offset (100, 50) and zoom 2 the result is (50, 75). A zoom
    // of zero or less counts as 1, which avoids dividing by zero or mirroring the point.
    return (NEW_OBJECT_SCREEN_POINT - camera.offset) / (camera.zoom > 0 ? camera.zoom : 1);
}

std::optional<std::string> TerrainEditorKeys::keyDown(int code, bool shift, const Camera& camera) {
    // An empty _dialogShown function counts as no dialog being open.
    if (!_model || !_model->active || (_dialogShown && _dialogShown()))
        return std::nullopt;
    const platform::Vec2 at = newObjectPoint(camera);
    if (code == KEY_ADD_FIREBALL_TARGET)
        _model->addTarget(at, Character::FIREBALL);
    if (code == KEY_ADD_DART_TARGET)
        _model->addTarget(at, Character::DART);
    std::optional<std::string> notice;
    if (code == KEY_ADD_TENTACLE_BLOCKER && !shift)
        _model->addTentacleBlocker(at);
    if (code == KEY_ADD_TENTACLE_BLOCKER && shift) {
        // The model reads this flag at the next press to decide what can be picked.
        _state.onlySelectBlockersMode = !_state.onlySelectBlockersMode;
        notice = std::string("Setting Only Edit Blockers: ") + (_state.onlySelectBlockersMode ? "true" : "false");
    }
    if (code == KEY_EDIT_ISLAND_SKINS)
        islandSkinEditorShown = !islandSkinEditorShown;
    if (code == KEY_DECAL_Z_UP)
        _model->moveDecalZ(1);
    if (code == KEY_DECAL_Z_DOWN)
        _model->moveDecalZ(-1);
    if (code >= KEY_FIRST_DIGIT && code <= KEY_LAST_DIGIT) {
        const auto index = static_cast<std::size_t>(code - KEY_FIRST_DIGIT);
        // A digit beyond the end of the list adds nothing.
        if (index < _decalKinds.size())
            _model->addDecal(_decalKinds[index], at);
    }
    // The step is in world units and moves the objects, not the camera: at zoom 0.5 a step of 20
    // shows as 10 pixels.
    if (among(KEYS_GO_UP, code))
        _model->moveEverything({0, -MOVE_STEP});
    if (among(KEYS_GO_DOWN, code))
        _model->moveEverything({0, MOVE_STEP});
    if (among(KEYS_GO_LEFT, code))
        _model->moveEverything({-MOVE_STEP, 0});
    if (among(KEYS_GO_RIGHT, code))
        _model->moveEverything({MOVE_STEP, 0});
    return notice;
}
