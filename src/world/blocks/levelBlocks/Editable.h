#pragma once

#include "world/blocks/levelBlocks/Movable.h"

/// What the editors may further do with an object: resize its half-extents and turn it. These store the values
/// only; the object's body, if any, keeps its shape until the level is built again.
class Editable : public virtual Movable {
public:
    virtual void setWidth(double width) = 0;
    virtual void setHeight(double height) = 0;
    virtual void setRotation(double radians) = 0;
    virtual int minSize() const = 0;
    virtual bool rotateable() const = 0;
    virtual bool resizable() const = 0;
};
