#pragma once

#include "core/mvc/StateContainer.h"
#include "platform/base/Geometry.h"
#include "screens/levelEditor/EditorObject.h"

#include <functional>
#include <memory>

class Skinnable;

/// The registry of every object the terrain editor holds, in order of addition: the drawing order within a layer,
/// and the order in which picking finds the topmost object.
///
/// One lives for the whole run (`i`); leaving the editor only empties it, so `onlySelectBlockersMode` survives a
/// reopening.
class TerrainEditorState : public StateContainer {
public:
    static TerrainEditorState& i();

    /// While set, presses pick only tentacle blockers.
    bool onlySelectBlockersMode = false;

    std::vector<std::shared_ptr<EditorObject>> editorObjects() const { return getObjectsOfClass<EditorObject>(); }

    /// The topmost object under a world point that `accepts`, or `preferenceFor` when it is under the point, whatever
    /// it is; none when nothing is hit. An object is hit when the point, in the object's frame, lies strictly inside
    /// its half-extents; round objects are tested as their bounding square.
    std::shared_ptr<EditorObject> objectUnderPoint(platform::Vec2 pos,
                                                   const std::function<bool(const EditorObject&)>& accepts = {},
                                                   const EditorObject* preferenceFor = nullptr) const;

    /// `pos` relative to the object's centre and turned by minus its rotation.
    static platform::Vec2 inObjectFrame(const Skinnable& object, platform::Vec2 pos);
};
