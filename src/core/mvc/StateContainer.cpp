/*
 * Keeps the ordered object list and announces additions and removals of objects that have a
 * visual. Both operations first check identity by pointer, so a null, a repeated add or the
 * removal of an absent object changes nothing and fires no event.
 */
#include "core/mvc/StateContainer.h"

#include "core/events/GameEvent.h"
#include "core/skins/Skinnable.h"

#include <algorithm>

bool StateContainer::holds(const platform::Object* object) const {
    return std::any_of(_objects.begin(), _objects.end(), [object](const auto& held) { return held.get() == object; });
}

void StateContainer::add(const std::shared_ptr<platform::Object>& object) {
    if (!object || holds(object.get()))
        return;
    announce(GameEvent::NEW_SKINNABLE, object);
    _objects.push_back(object);
}

void StateContainer::addVector(const std::vector<std::shared_ptr<platform::Object>>& objects) {
    for (const auto& object : objects)
        add(object);
}

void StateContainer::remove(const std::shared_ptr<platform::Object>& object) {
    if (!object || !holds(object.get()))
        return;
    // Keep the object alive through the announcement, whoever else lets go of it meanwhile.
    const std::shared_ptr<platform::Object> keep = object;
    announce(GameEvent::DESTROY_SKINNABLE, keep);
    // Listeners may have changed the list during the announcement, so the entry is looked up
    // afresh rather than through an iterator kept across it.
    std::erase_if(_objects, [&keep](const auto& held) { return held == keep; });
}

void StateContainer::announce(const char* type, const std::shared_ptr<platform::Object>& object) {
    // Objects without the `Skinnable` interface are stored and removed silently.
    auto skinnable = std::dynamic_pointer_cast<Skinnable>(object);
    if (!skinnable)
        return;
    GameEvent event(type);
    event.skinnable = std::move(skinnable);
    dispatchEvent(event);
}
