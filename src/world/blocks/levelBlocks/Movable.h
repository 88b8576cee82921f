#pragma once

#include "core/skins/Skinnable.h"
#include "platform/base/Geometry.h"

/// What the editors may do with an object they place: move it, delete it, and move its second handle, the target
/// point, when it has one.
class Movable : public virtual Skinnable {
public:
    virtual bool editorMode() const = 0;
    virtual void setEditorMode(bool editorMode) = 0;
    virtual bool editing() const = 0;
    virtual void setEditing(bool editing) = 0;
    virtual void setPos(platform::Vec2 position) = 0;
    virtual bool deletable() const = 0;
    virtual bool editableTarget() const = 0;
    virtual platform::Vec2 editableTargetPos() const = 0;
};
