#pragma once

#include "platform/base/Geometry.h"

#include <memory>

namespace platform::physics {
class Body;
}

/// What the shell and the arms ask of the pieces that change a flight. The pieces implement these beside their
/// `ObjectKind`, so that the shell needs none of their classes.

/// A bouncer: springs when the shell hits it.
class Bounceable {
public:
    virtual ~Bounceable() = default;
    virtual void bounce() = 0;
};

/// Blue brambles: burn away under a blue-flamed shell.
class Burnable {
public:
    virtual ~Burnable() = default;
    virtual void burnUp() = 0;
};

/// A wind zone: pushes a shell inside it by this impulse every tick.
class WindSource {
public:
    virtual ~WindSource() = default;
    virtual platform::Vec2 windVector() const = 0;
};

/// A water piece: bodies that touch it float for as long as they touch it.
class WaterBody {
public:
    virtual ~WaterBody() = default;
    virtual void enrol(const std::shared_ptr<platform::physics::Body>& body) = 0;
    virtual void withdraw(const std::shared_ptr<platform::physics::Body>& body) = 0;
};
