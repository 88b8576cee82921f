#pragma once

#include <string>
#include <string_view>

namespace platform {

class EventDispatcher;

/// A notice identified by its type string. Subclasses add public payload fields that the sender fills after
/// construction. The target is the dispatcher that is delivering the event right now, and is null outside a delivery.
class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    EventDispatcher* target() const { return _target; }

private:
    friend EventDispatcher;

    std::string _type;
    bool _bubbles;
    EventDispatcher* _target = nullptr;
};

} // namespace platform
