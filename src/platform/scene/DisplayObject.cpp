/*
 * Implements the parts shared by all display objects: transforms, size, the default hit test and
 * event delivery. Coordinates are converted by multiplying the transforms along the parent chain
 * up to the root, computed afresh on each call, so a changed field takes effect at once.
 */
#include "platform/scene/DisplayObject.h"

#include "platform/scene/DisplayEvents.h"
#include "platform/scene/DisplayObjectContainer.h"
#include "platform/scene/Stage.h"

#include <vector>

namespace platform {

// A point is moved by the negative pivot first, then scaled, rotated and translated. With x 100,
// pivotX 10 and scaleX 2, local x 10 lands on 100 and local x 15 on 110.
Matrix DisplayObject::transformationMatrix() const {
    Matrix m = Matrix::translation(x, y);
    if (rotation != 0)
        m = m * Matrix::rotation(rotation);
    if (scaleX != 1 || scaleY != 1)
        m = m * Matrix::scaling(scaleX, scaleY);
    if (pivotX != 0 || pivotY != 0)
        m = m * Matrix::translation(-pivotX, -pivotY);
    return m;
}

namespace {

Matrix toRoot(const DisplayObject* object) {
    Matrix m;
    for (const DisplayObject* o = object; o != nullptr; o = o->parent().get())
        m = o->transformationMatrix() * m;
    return m;
}

} // namespace

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* target) const {
    if (target == this)
        return {};
    const Matrix mine = toRoot(this);
    if (target == nullptr)
        return mine;
    // Goes up to the root and back down into `target`, so both must hang below the same root.
    return toRoot(target).inverted() * mine;
}

Vec2 DisplayObject::localToGlobal(Vec2 local) const {
    return toRoot(this).apply(local);
}

Vec2 DisplayObject::globalToLocal(Vec2 global) const {
    return toRoot(this).inverted().apply(global);
}

Rect DisplayObject::bounds() const {
    // Without a parent, the root's space is this object's parent space all the same.
    return getBounds(parent().get());
}

void DisplayObject::setWidth(double width) {
    // The scale is reset so that the width is measured unscaled: an unrotated object 50 wide set
    // to 200 gets scaleX 4. An object without width keeps scale 1.
    scaleX = 1;
    const double actual = this->width();
    if (actual != 0)
        scaleX = width / actual;
}

void DisplayObject::setHeight(double height) {
    scaleY = 1;
    const double actual = this->height();
    if (actual != 0)
        scaleY = height / actual;
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(Vec2 local) {
    if (!visible || !touchable)
        return nullptr;
    return getBounds(this).contains(local) ? self<DisplayObject>() : nullptr;
}

const DisplayObject& DisplayObject::base() const {
    const DisplayObject* o = this;
    while (auto p = o->parent())
        o = p.get();
    return *o;
}

Stage* DisplayObject::stage() const {
    // The root is the only candidate: an object is on a stage exactly when its topmost ancestor is
    // one.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(&base()));
}

void DisplayObject::removeFromParent() {
    if (auto p = parent())
        p->removeChild(self<DisplayObject>());
}

void DisplayObject::setParent(const std::shared_ptr<DisplayObjectContainer>& parent) {
    _parent = parent;
}

void DisplayObject::dispatchBubbling(DisplayEvent& event) {
    event._origin = weakSelf<DisplayObject>();
    // The chain is taken before delivery: a listener that takes an object out of the tree does not change who hears
    // this event, and every object on it stays alive until the event has passed.
    std::vector<std::shared_ptr<DisplayObject>> chain{self<DisplayObject>()};
    if (event.bubbles())
        for (auto p = parent(); p; p = p->parent())
            chain.push_back(p);
    for (const auto& object : chain) {
        object->dispatchEvent(event);
        if (event.propagationStopped())
            break;
    }
}

void DisplayObject::broadcast(DisplayEvent& event) {
    // `Event` delivery is skipped for an object that does not listen; containers extend this to
    // their children.
    if (hasEventListener(event.type()))
        dispatchEvent(event);
}

} // namespace platform
