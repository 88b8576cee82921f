/*
 * Converts touches into an object's coordinates and picks the first touch of an event that
 * concerns a given object, judged by where the target is in the tree at the time of the call.
 */
#include "platform/scene/DisplayEvents.h"

#include "platform/scene/DisplayObjectContainer.h"

namespace platform {

Vec2 Touch::location(const DisplayObject& space) const {
    return space.globalToLocal(global);
}

std::optional<Touch> TouchEvent::touch(const DisplayObject& within, std::optional<TouchPhase> phase) const {
    for (const auto& t : _touches) {
        if (phase && t.phase != *phase)
            continue;
        const auto target = t.target.lock();
        // A touch whose target has been destroyed matches no object.
        if (!target)
            continue;
        if (target.get() == &within)
            return t;
        if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&within);
            container != nullptr && container->contains(*target))
            return t;
    }
    return std::nullopt;
}

} // namespace platform
