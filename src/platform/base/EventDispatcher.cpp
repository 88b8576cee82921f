/*
 * Keeps the listeners in one vector in order of registration and delivers events to those whose
 * type matches. Both ways of registering meet in add, which refuses duplicates. dispatchEvent
 * works on copies, so handlers may add, remove or dispatch again while it runs.
 */
#include "platform/base/EventDispatcher.h"

#include <algorithm>
#include <cstdint>

namespace platform {

void EventDispatcher::addEventListener(std::string_view type, Key key, Handler handler,
                                       std::weak_ptr<const void> owner) {
    add(type, key, std::move(handler), std::move(owner));
}

EventDispatcher::Key EventDispatcher::addEventListener(std::string_view type, Handler handler) {
    // The tag is only compared, never dereferenced: a counter keeps anonymous keys apart.
    const Key key{this, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(_nextAnonymousTag++))};
    // No owner at all is nullopt rather than an empty weak_ptr, which would count as expired and
    // be dropped at the next dispatch.
    add(type, key, std::move(handler), std::nullopt);
    return key;
}

void EventDispatcher::add(std::string_view type, Key key, Handler handler,
                          std::optional<std::weak_ptr<const void>> owner) {
    // For a repeated type and key the first handler stays, in its old place, and the new one is
    // discarded.
    const auto known =
        std::ranges::any_of(_listeners, [&](const Listener& l) { return l.type == type && l.key == key; });
    if (!known)
        _listeners.push_back({std::string(type), key, std::move(handler), std::move(owner)});
}

void EventDispatcher::removeEventListener(std::string_view type, Key key) {
    std::erase_if(_listeners, [&](const Listener& l) { return l.type == type && l.key == key; });
}

void EventDispatcher::removeEventListeners() {
    _listeners.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(_listeners, [&](const Listener& l) { return l.type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Listeners of every type are purged here, not only those of this event's type.
    std::erase_if(_listeners, [](const Listener& l) { return l.expired(); });
    std::vector<Listener> snapshot;
    for (const auto& listener : _listeners)
        if (listener.type == event.type())
            snapshot.push_back(listener);
    if (snapshot.empty())
        return;

    // The dispatcher may be unloaded and released by one of its own listeners.
    const auto keepAlive = weak_from_this().lock();
    auto* const previousTarget = event._target;
    event._target = this;
    // The owner is checked again just before each call, since an earlier handler in this delivery
    // may have released it.
    for (auto& listener : snapshot)
        if (!listener.expired())
            listener.handler(event);
    event._target = previousTarget;
}

} // namespace platform
