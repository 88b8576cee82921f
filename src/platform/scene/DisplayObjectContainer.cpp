/*
 * Keeps an ordered list of children, in which later ones are drawn on top and hit first, and keeps
 * each child's parent link in step with it. Additions go through `addChildAt` and removals through
 * `detach`. Events go out while the child is linked: after insertion and before removal, so
 * listeners see it in the tree. Bounds, hit tests, drawing, broadcasts and disposal recurse
 * through the children.
 */
#include "platform/scene/DisplayObjectContainer.h"

#include "platform/base/Singletons.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/Renderer.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    addChildAt(child, numChildren());
}

void DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child, int index) {
    if (!child)
        return;
    // `contains` walks up from this container, so it finds `child` if that is this container or
    // one of its ancestors. Such a link would close a loop, and walks up the parents would not
    // end.
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(child.get());
        container != nullptr && container->contains(*this))
        throw std::invalid_argument("A container cannot be added to itself or below itself");
    // A child already here is only reordered, without any events.
    if (child->parent().get() == this) {
        setChildIndex(child, index);
        return;
    }
    child->removeFromParent();
    // Clamped after the removal, whose listeners may have changed the number of children here.
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    // The parent must be set before the events, since bubbling and `stage()` follow it.
    child->setParent(self<DisplayObjectContainer>());
    DisplayEvent added(ADDED, true);
    child->dispatchBubbling(added);
    if (stage() != nullptr) {
        DisplayEvent addedToStage(ADDED_TO_STAGE);
        child->broadcast(addedToStage);
    }
}

void DisplayObjectContainer::detach(const std::shared_ptr<DisplayObject>& child) {
    FrameEndRelease::keep(child);
    DisplayEvent removed(REMOVED, true);
    child->dispatchBubbling(removed);
    // The child is still linked here, so its listeners can reach the stage they are leaving.
    if (stage() != nullptr) {
        DisplayEvent removedFromStage(REMOVED_FROM_STAGE);
        child->broadcast(removedFromStage);
    }
    // A listener may have moved the child already.
    if (const auto at = std::ranges::find(_children, child); at != _children.end()) {
        _children.erase(at);
        child->setParent(nullptr);
    }
}

void DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child) {
    // An object with another parent, or with none, is ignored.
    if (child && child->parent().get() == this)
        detach(child);
}

void DisplayObjectContainer::removeChildAt(int index) {
    if (auto child = getChildAt(index))
        detach(child);
}

// `end` is inclusive, and a negative one means the last child. Removing at `begin` each time works
// because the rest move down: of five children, 1 to 3 leaves the first and the last.
void DisplayObjectContainer::removeChildren(int begin, int end) {
    if (end < 0 || end >= numChildren())
        end = numChildren() - 1;
    for (int i = begin; i <= end && begin < numChildren(); ++i)
        removeChildAt(begin);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        return nullptr;
    return _children[std::size_t(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == &child)
            return int(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
    const int old = getChildIndex(*child);
    if (old < 0)
        return;
    _children.erase(_children.begin() + old);
    // The index counts in the list without the child: moving A to 2 in A, B, C gives B, C, A.
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
}

void DisplayObjectContainer::swapChildren(const std::shared_ptr<DisplayObject>& a,
                                          const std::shared_ptr<DisplayObject>& b) {
    const int i = getChildIndex(*a), j = getChildIndex(*b);
    if (i >= 0 && j >= 0)
        std::swap(_children[std::size_t(i)], _children[std::size_t(j)]);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& child : _children)
        if (child->name == name)
            return child;
    return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    // Walks up from the object, so the cost depends on its depth and not on the size of this
    // subtree. A container contains itself.
    for (const DisplayObject* o = &object; o != nullptr; o = o->parent().get())
        if (o == this)
            return true;
    return false;
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // An empty container still has a place: a rectangle of no size at its origin.
    if (_children.empty()) {
        const Vec2 origin = transformationMatrixTo(targetSpace).apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    bool first = true;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& child : _children) {
        const Rect r = child->getBounds(targetSpace);
        // The first child seeds the extremes; starting from zeros would pull the origin into the
        // result. Children spanning x 10 to 30 and 50 to 60 give x 10 and width 50. Invisible
        // children count too.
        if (first) {
            minX = r.x, minY = r.y, maxX = r.right(), maxY = r.bottom();
            first = false;
            continue;
        }
        minX = std::min(minX, r.x), minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.right()), maxY = std::max(maxY, r.bottom());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTest(Vec2 local) {
    if (!visible || !touchable)
        return nullptr;
    // Goes backwards because the last child is drawn on top. The container itself is not returned,
    // so a point between its children hits nothing.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const auto& child = *it;
        const Vec2 inChild = child->transformationMatrix().inverted().apply(local);
        if (auto hit = child->hitTest(inChild))
            return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Renderer& renderer) {
    // A child that a frame handler removes while we draw must live until its turn is over.
    const auto children = _children;
    for (const auto& child : children) {
        // A fully transparent child is not drawn, yet the hit test above does not look at alpha.
        if (!child->visible || child->alpha <= 0)
            continue;
        // The pushed state must be popped before the next sibling, or that one would inherit this
        // child's transform and alpha.
        renderer.pushState(child->transformationMatrix(), child->alpha, child->blendMode);
        child->render(renderer);
        renderer.popState();
    }
}

void DisplayObjectContainer::broadcast(DisplayEvent& event) {
    DisplayObject::broadcast(event);
    // Listeners may change the list during delivery, so a copy is walked: a child removed
    // meanwhile still hears the event, one added does not hear it from this loop.
    const auto children = _children;
    for (const auto& child : children)
        child->broadcast(event);
}

void DisplayObjectContainer::dispose() {
    // Children are disposed but stay in the list with their parent links intact.
    for (const auto& child : _children)
        child->dispose();
    DisplayObject::dispose();
}

} // namespace platform
