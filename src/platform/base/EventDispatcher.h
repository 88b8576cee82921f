#pragma once

#include "platform/base/Event.h"
#include "platform/base/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Delivers events by type string to the listeners registered on this one dispatcher, in order of registration.
///
/// Handlers routinely unload the object that is calling them, so a delivery runs over a snapshot of the listeners
/// taken when it starts: a listener added or removed meanwhile counts from the next dispatch. Listeners bound to an
/// owner hold it weakly; one whose owner has gone is skipped and forgotten. A listener is known by its key, so
/// registering the same key for the same type twice has no effect.
class EventDispatcher : public Object {
public:
    using Handler = std::function<void(Event&)>;
    /// Identifies a registration: the owner's address and a tag naming the handler.
    struct Key {
        const void* owner = nullptr;
        const void* tag = nullptr;
        bool operator==(const Key&) const = default;
    };

    /// Registers `handler` for `type` under `key`, for as long as `owner` lives.
    void addEventListener(std::string_view type, Key key, Handler handler, std::weak_ptr<const void> owner);
    /// Registers a handler that lives as long as this dispatcher; the returned key removes it.
    Key addEventListener(std::string_view type, Handler handler);
    void removeEventListener(std::string_view type, Key key);
    /// Drops every registration on this dispatcher.
    void removeEventListeners();
    bool hasEventListener(std::string_view type) const;

    /// Calls `Method` of `owner` for every event of `type`. An event of another class than the method takes is
    /// not delivered to it.
    template <auto Method, class Owner>
    void listen(std::string_view type, const std::shared_ptr<Owner>& owner);
    template <auto Method, class Owner>
    void unlisten(std::string_view type, const std::shared_ptr<Owner>& owner);

    /// Delivers `event` at once to every current listener of its type, with this dispatcher as its target for the
    /// time of the delivery; the previous target is restored afterwards, so a relay can pass on the very object.
    void dispatchEvent(Event& event);

private:
    struct Listener {
        std::string type;
        Key key;
        Handler handler;
        std::optional<std::weak_ptr<const void>> owner;

        bool expired() const { return owner && owner->expired(); }
    };
    void add(std::string_view type, Key key, Handler handler, std::optional<std::weak_ptr<const void>> owner);

    template <auto Method>
    static const void* tagOf() {
        static const char tag = 0;
        return &tag;
    }
    template <class T>
    struct MethodTraits;
    template <class Owner, class E>
    struct MethodTraits<void (Owner::*)(E&)> {
        using EventType = E;
    };

    std::vector<Listener> _listeners;
    int _nextAnonymousTag = 1;
};

template <auto Method, class Owner>
void EventDispatcher::listen(std::string_view type, const std::shared_ptr<Owner>& owner) {
    using EventType = typename MethodTraits<decltype(Method)>::EventType;
    std::weak_ptr<Owner> weak = owner;
    auto handler = [weak](Event& event) {
        auto* typed = dynamic_cast<EventType*>(&event);
        if (typed == nullptr)
            return;
        if (auto strong = weak.lock())
            (strong.get()->*Method)(*typed);
    };
    addEventListener(type, Key{owner.get(), tagOf<Method>()}, std::move(handler), owner);
}

template <auto Method, class Owner>
void EventDispatcher::unlisten(std::string_view type, const std::shared_ptr<Owner>& owner) {
    removeEventListener(type, Key{owner.get(), tagOf<Method>()});
}

} // namespace platform
