#pragma once

#include "platform/base/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TerrainEditorModel;
class TerrainEditorState;

/// The terrain editor's keys, and where new objects go: under the screen point (200, 200) whatever the pan and
/// zoom.
///
/// Keys act only while the editor is active and no dialog or menu is over it: arrows in a menu move the menu's
/// highlight, never the level.
class TerrainEditorKeys {
public:
    static constexpr platform::Vec2 NEW_OBJECT_SCREEN_POINT{200, 200};
    static constexpr double MOVE_STEP = 20;

    struct Camera {
        /// The canvas offset on screen and its zoom: screen = world × zoom + offset.
        platform::Vec2 offset;
        double zoom = 1;
    };

    TerrainEditorKeys(std::shared_ptr<TerrainEditorModel> model, TerrainEditorState& state,
                      std::vector<std::string> decalKinds, std::function<bool()> dialogShown);

    /// The world point under the screen point where new objects go.
    static platform::Vec2 newObjectPoint(const Camera& camera);

    /// Handles one key press; returns the notice to show, if the key asks for one.
    std::optional<std::string> keyDown(int keyCode, bool shift, const Camera& camera);

    /// Set by the island skin key; the view shows or hides its panel from it.
    bool islandSkinEditorShown = false;

private:
    std::shared_ptr<TerrainEditorModel> _model;
    TerrainEditorState& _state;
    std::vector<std::string> _decalKinds;
    std::function<bool()> _dialogShown;
};
