/*
 * Keeps the one registry of editor objects and finds the object under a world point. The instance
 * is made on first use and handed to the singletons with a callback that drops it. Picking carries
 * the point into each object's own frame, so a turned box is tested like an upright one.
 */
#include "screens/levelEditor/TerrainEditorState.h"

#include "platform/base/Singletons.h"
#include "screens/levelEditor/EditorObject.h"

#include <cmath>

TerrainEditorState& TerrainEditorState::i() {
    static std::shared_ptr<TerrainEditorState> instance;
    if (!instance) {
        instance = platform::create<TerrainEditorState>();
        platform::Singletons::adopt(instance, [] { instance.reset(); });
    }
    return *instance;
}

platform::Vec2 TerrainEditorState::inObjectFrame(const Skinnable& object, platform::Vec2 pos) {
    const platform::Vec2 d = pos - object.pos();
    // For an object at (10, 0) turned a quarter, the point (10, 5) becomes (5, 0).
    const double c = std::cos(-object.rotation());
    const double s = std::sin(-object.rotation());
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

std::shared_ptr<EditorObject>
TerrainEditorState::objectUnderPoint(platform::Vec2 pos, const std::function<bool(const EditorObject&)>& accepts,
                                     const EditorObject* preferenceFor) const {
    const auto all = editorObjects();
    std::shared_ptr<EditorObject> topmost;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const auto& object = *it;
        if (object.get() != preferenceFor && accepts && !accepts(*object))
            continue;
        const platform::Vec2 local = inObjectFrame(*object, pos);
        if (std::abs(local.x) >= object->width() || std::abs(local.y) >= object->height())
            continue;
        if (object.get() == preferenceFor)
            return object;
        // With a preference the search goes on past the first hit, as the preferred object may lie
        // lower.
        if (!topmost) {
            topmost = object;
            if (!preferenceFor)
                break;
        }
    }
    return topmost;
}
