#pragma once

#include "core/skins/Movable.h"

/// A movable object that the editors can also resize and turn.
class Editable : public virtual Movable {
public:
    /// Half-extents in world pixels.
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;
    virtual void setRotation(double radians) = 0;
    /// The smallest half-extent a resize allows, in pixels.
    virtual int minSize() const = 0;
    virtual bool rotateable() const = 0;
    virtual bool resizable() const = 0;
};
