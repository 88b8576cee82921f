#pragma once

#include "platform/scene/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// A display object that draws its children in order, the last on top. Adding a child that has a parent moves it.
/// A removed child is kept alive until the frame ends, since the handler that removed it may be running inside it.
/// Children that join or leave a tree on the stage, with everything below them, hear "addedToStage" or
/// "removedFromStage".
class DisplayObjectContainer : public DisplayObject {
public:
    void addChild(const std::shared_ptr<DisplayObject>& child);
    /// Inserts at `index` (clamped to the child count).
    void addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    void removeChild(const std::shared_ptr<DisplayObject>& child);
    void removeChildAt(int index);
    /// Removes the children from `begin` to `end` inclusive (-1: to the last).
    void removeChildren(int begin = 0, int end = -1);

    int numChildren() const { return int(_children.size()); }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }
    /// Null for an index out of range.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    /// -1 when it is not a child.
    int getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
    void swapChildren(const std::shared_ptr<DisplayObject>& a, const std::shared_ptr<DisplayObject>& b);
    /// The first child of that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    /// True for the container itself and everything below it.
    bool contains(const DisplayObject& object) const;

    Rect getBounds(const DisplayObject* targetSpace) const override;
    std::shared_ptr<DisplayObject> hitTest(Vec2 local) override;
    void render(Renderer& renderer) override;
    void broadcast(DisplayEvent& event) override;
    /// Disposes every child too.
    void dispose() override;

private:
    void detach(const std::shared_ptr<DisplayObject>& child);

    std::vector<std::shared_ptr<DisplayObject>> _children;
};

/// The plain container of the tree.
class Sprite : public DisplayObjectContainer {};

} // namespace platform
