#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/scene/BlendMode.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class DisplayEvent;
class DisplayObjectContainer;
class Renderer;
class Stage;

/// A node of the GPU display tree. Its place in its parent is x, y, scale, rotation (radians) about the pivot, a
/// point of its own coordinates that lands on (x, y). Alpha multiplies down the tree; an invisible object and all
/// below it are neither drawn nor hit. The blend mode "auto" draws in the parent's mode.
///
/// The parent is held weakly: the parent owns its children. Events dispatched with `dispatchBubbling` travel from
/// this object up through its parents.
class DisplayObject : public EventDispatcher {
public:
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double pivotX = 0;
    double pivotY = 0;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    std::string name;
    std::string blendMode{BlendMode::AUTO};

    void setScale(double scale) { scaleX = scaleY = scale; }

    /// This object's own transform: from its coordinates to its parent's.
    Matrix transformationMatrix() const;
    /// From this object's coordinates to those of `target` (any object of the same tree); when null, to the space
    /// the root is placed in (the stage's, for objects on the stage).
    Matrix transformationMatrixTo(const DisplayObject* target) const;
    Vec2 localToGlobal(Vec2 local) const;
    Vec2 globalToLocal(Vec2 global) const;

    /// The bounds in the coordinates of `targetSpace` (the root's when null).
    virtual Rect getBounds(const DisplayObject* targetSpace) const = 0;
    Rect bounds() const;
    /// The size of the bounds in the parent; setting one scales the object to it.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    /// The topmost visible, touchable object at `local` (this object's coordinates), or null.
    virtual std::shared_ptr<DisplayObject> hitTest(Vec2 local);

    std::shared_ptr<DisplayObjectContainer> parent() const { return _parent.lock(); }
    /// The topmost ancestor (this object when it has no parent).
    const DisplayObject& base() const;
    /// The stage this object is on, or null.
    Stage* stage() const;
    void removeFromParent();

    /// Draws the object into the renderer's current state (already holding this object's transform, alpha and
    /// blend mode).
    virtual void render(Renderer& renderer) = 0;

    /// Dispatches on this object, then on each parent in turn while the event bubbles and is not stopped.
    void dispatchBubbling(DisplayEvent& event);
    /// Dispatches on this object and every object below it that listens for the type (children after parents).
    virtual void broadcast(DisplayEvent& event);

    /// Releases what the object holds on the GPU; display objects of plain quads hold nothing.
    virtual void dispose() { removeEventListeners(); }

protected:
    friend DisplayObjectContainer;
    void setParent(const std::shared_ptr<DisplayObjectContainer>& parent);

private:
    std::weak_ptr<DisplayObjectContainer> _parent;
};

} // namespace platform
