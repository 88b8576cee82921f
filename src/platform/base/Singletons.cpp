#include "platform/base/Singletons.h"

#include <utility>

namespace platform {

std::vector<Singletons::Entry>& Singletons::entries() {
    static std::vector<Entry> list;
    return list;
}

void Singletons::adopt(std::shared_ptr<void> instance, std::function<void()> forget) {
    entries().push_back({std::move(instance), std::move(forget)});
}

void Singletons::destroyAll() {
    // A destructor may create or look up another singleton; take one at a time from the back.
    auto& list = entries();
    while (!list.empty()) {
        auto entry = std::move(list.back());
        list.pop_back();
        if (entry.forget)
            entry.forget();
        entry.instance.reset();
    }
}

std::size_t Singletons::count() {
    return entries().size();
}

std::vector<std::shared_ptr<const void>>& FrameEndRelease::kept() {
    static std::vector<std::shared_ptr<const void>> list;
    return list;
}

void FrameEndRelease::keep(std::shared_ptr<const void> object) {
    if (object)
        kept().push_back(std::move(object));
}

void FrameEndRelease::releaseAll() {
    // Releasing may run destructors that keep further objects: those belong to the next frame.
    auto released = std::exchange(kept(), {});
    released.clear();
}

std::size_t FrameEndRelease::pending() {
    return kept().size();
}

} // namespace platform
