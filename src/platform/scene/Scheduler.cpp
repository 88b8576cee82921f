#include "platform/scene/Scheduler.h"

#include <algorithm>

namespace platform {
namespace {

class DelayedCall : public Animatable {
public:
    DelayedCall(Scheduler& owner, std::function<void()> call, double seconds)
        : _owner(owner), _call(std::move(call)), _left(seconds) {}

    void advanceTime(double seconds) override {
        _left -= seconds;
        if (_left > 0 || !_call)
            return;
        auto call = std::move(_call);
        _call = nullptr;
        _owner.remove(this);
        call();
    }

private:
    Scheduler& _owner;
    std::function<void()> _call;
    double _left;
};

} // namespace

void Scheduler::add(std::shared_ptr<Animatable> animatable) {
    if (animatable && !contains(animatable.get()))
        _objects.push_back(std::move(animatable));
}

void Scheduler::remove(const Animatable* animatable) {
    // Removal leaves a hole so that an advance under way keeps its place; holes go at the end of the advance.
    for (auto& object : _objects)
        if (object.get() == animatable)
            object.reset();
}

bool Scheduler::contains(const Animatable* animatable) const {
    return std::ranges::any_of(_objects, [&](const auto& o) { return o.get() == animatable; });
}

void Scheduler::clear() {
    for (auto& object : _objects)
        object.reset();
}

std::size_t Scheduler::size() const {
    return std::size_t(std::ranges::count_if(_objects, [](const auto& o) { return o != nullptr; }));
}

std::shared_ptr<Animatable> Scheduler::delayCall(std::function<void()> call, double seconds) {
    auto delayed = std::make_shared<DelayedCall>(*this, std::move(call), seconds);
    add(delayed);
    return delayed;
}

void Scheduler::advanceTime(double seconds) {
    if (_paused)
        return;
    _elapsed += seconds;
    const std::size_t count = _objects.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy keeps the animatable alive while it runs, even if it removes itself.
        if (auto object = _objects[i])
            object->advanceTime(seconds);
    }
    std::erase(_objects, nullptr);
}

} // namespace platform
