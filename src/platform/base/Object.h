#pragma once

#include <memory>

namespace platform {

/// Base of display nodes, dispatchers and model objects: everything that handlers may unload while it is calling
/// them. Such objects are always owned by `std::shared_ptr` and made by `create`, which constructs and then runs the
/// virtual `setUp`. Constructors therefore never call anything virtual: a base that draws or subscribes does so in
/// `setUp`, when every subclass field is ready.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    template <class T, class... Args>
    friend std::shared_ptr<T> create(Args&&... args);

protected:
    /// The second step of construction. Overrides call their base's `setUp` first.
    virtual void setUp() {}

    template <class T>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    std::weak_ptr<T> weakSelf() {
        return self<T>();
    }
};

/// Makes an object in two steps: construction, then `setUp` with the object already owned.
template <class T, class... Args>
std::shared_ptr<T> create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).setUp();
    return object;
}

} // namespace platform
