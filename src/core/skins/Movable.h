#pragma once

#include "core/skins/Skinnable.h"

#include <optional>

/// An object that the level and terrain editors can select, move and delete, and whose skin shows an outline and
/// handles while it is the one being edited.
class Movable : public virtual Skinnable {
public:
    /// The object lives in an editor.
    virtual bool editorMode() const = 0;
    virtual void setEditorMode(bool editorMode) = 0;
    /// The object is the one being edited.
    virtual bool editing() const = 0;
    virtual void setEditing(bool editing) = 0;
    virtual void setPos(platform::Vec2 pos) = 0;
    virtual bool deletable() const = 0;
    /// Whether the object has a second handle, the target point, and where it is.
    virtual bool editableTarget() const = 0;
    virtual std::optional<platform::Vec2> editableTargetPos() const = 0;
};
