#pragma once

#include "platform/base/Geometry.h"
#include "platform/clips/Clip.h"
#include "platform/scene/DisplayObject.h"

#include <memory>
#include <type_traits>
#include <variant>

/// A display object of either tree, as a tween sees it: alpha, visibility, position, rotation, scale, its parent
/// and whether it is on a stage. Held weakly: an object that has gone counts as off the stage, so its tween ends.
/// Rotation is in the tree's own unit, degrees on the native display list and radians on the GPU layer.
class TweenTarget {
public:
    template <class T>
    requires std::is_base_of_v<platform::clips::Clip, T> TweenTarget(const std::shared_ptr<T>& clip)
        : _object(std::weak_ptr<platform::clips::Clip>(clip)), _key(static_cast<const void*>(clip.get())) {}
    template <class T>
    requires std::is_base_of_v<platform::DisplayObject, T> TweenTarget(const std::shared_ptr<T>& object)
        : _object(std::in_place_index<1>, std::weak_ptr<platform::DisplayObject>(object)),
          _key(static_cast<const void*>(object.get())) {}

    /// The object's identity, by which the fade and slide tables know it.
    const void* key() const { return _key; }
    bool isNative() const { return _object.index() == 0; }

    bool onStage() const {
        if (auto c = clip())
            return c->stage() != nullptr;
        if (auto g = gpu())
            return g->stage() != nullptr;
        return false;
    }
    double alpha() const {
        if (auto c = clip())
            return c->alpha();
        if (auto g = gpu())
            return g->alpha;
        return 0;
    }
    void setAlpha(double alpha) const {
        if (auto c = clip())
            c->setAlpha(alpha);
        else if (auto g = gpu())
            g->alpha = alpha;
    }
    void setVisible(bool visible) const {
        if (auto c = clip())
            c->setVisible(visible);
        else if (auto g = gpu())
            g->visible = visible;
    }
    platform::Vec2 position() const {
        if (auto c = clip())
            return {c->x(), c->y()};
        if (auto g = gpu())
            return {g->x, g->y};
        return {};
    }
    void setPosition(platform::Vec2 p) const {
        if (auto c = clip())
            c->setPosition(p);
        else if (auto g = gpu())
            g->x = p.x, g->y = p.y;
    }
    double rotation() const {
        if (auto c = clip())
            return c->rotation();
        if (auto g = gpu())
            return g->rotation;
        return 0;
    }
    void setRotation(double rotation) const {
        if (auto c = clip())
            c->setRotation(rotation);
        else if (auto g = gpu())
            g->rotation = rotation;
    }
    void setScale(double scale) const {
        if (auto c = clip())
            c->setScale(scale);
        else if (auto g = gpu())
            g->setScale(scale);
    }
    void removeFromParent() const {
        if (auto c = clip())
            c->removeFromParent();
        else if (auto g = gpu())
            g->removeFromParent();
    }

private:
    std::shared_ptr<platform::clips::Clip> clip() const {
        if (const auto* weak = std::get_if<0>(&_object))
            return weak->lock();
        return nullptr;
    }
    std::shared_ptr<platform::DisplayObject> gpu() const {
        if (const auto* weak = std::get_if<1>(&_object))
            return weak->lock();
        return nullptr;
    }

    std::variant<std::weak_ptr<platform::clips::Clip>, std::weak_ptr<platform::DisplayObject>> _object;
    const void* _key;
};
