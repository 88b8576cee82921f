#pragma once

#include "platform/base/EventDispatcher.h"

#include <memory>
#include <vector>

/// A model's registry of the objects in play, each held once, in order of addition. Adding or removing an object
/// that has a visual announces it ("newSkinnable" before it is stored, "destroySkinnable" while it is still
/// held), which is how views learn of it. The registry only holds references; it creates and destroys nothing.
class StateContainer : public platform::EventDispatcher {
public:
    void add(const std::shared_ptr<platform::Object>& object);
    void addVector(const std::vector<std::shared_ptr<platform::Object>>& objects);
    void remove(const std::shared_ptr<platform::Object>& object);
    bool holds(const platform::Object* object) const;

    /// Appends every held object of type T (derived types and interfaces included), in order of addition.
    template <class T>
    std::vector<std::shared_ptr<T>>& getObjectsOfClass(std::vector<std::shared_ptr<T>>& target) const {
        for (const auto& object : _objects)
            if (auto typed = std::dynamic_pointer_cast<T>(object))
                target.push_back(std::move(typed));
        return target;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> getObjectsOfClass() const {
        std::vector<std::shared_ptr<T>> found;
        return getObjectsOfClass(found);
    }

    /// Both forget every object without announcing it; derived registries extend them differently.
    virtual void reset() { _objects.clear(); }
    virtual void clear() { _objects.clear(); }

protected:
    void passOnEvent(platform::Event& event) { dispatchEvent(event); }
    const std::vector<std::shared_ptr<platform::Object>>& objects() const { return _objects; }

private:
    void announce(const char* type, const std::shared_ptr<platform::Object>& object);

    std::vector<std::shared_ptr<platform::Object>> _objects;
};
