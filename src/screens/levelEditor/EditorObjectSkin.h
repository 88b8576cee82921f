#pragma once

#include "gui/skins/EditableSkin.h"

#include <memory>
#include <string_view>

class EditorObject;

/// How the terrain editor draws an object being edited: the picture of its kind stretched over its extents, with the
/// outline and handles of an edited object while it is selected. The pictures are the drawn clip `SprEditorPieces`,
/// one group per kind, each rasterised once a run; a decal shows its own kind's picture where there is one.
class EditorObjectSkin : public EditableSkin {
public:
    static constexpr std::string_view TAG = "EditorObjectSkin";

    explicit EditorObjectSkin(std::shared_ptr<EditorObject> object);

    /// The group of `SprEditorPieces` that shows this object.
    static std::string_view pictureName(const EditorObject& object);
    /// Registers the skin with the skin factory, once.
    static void registerSkin();

protected:
    void draw() override;

private:
    std::shared_ptr<EditorObject> _object;
};
