#pragma once

// Conversions between the layer's doubles and Box2D's floats. Private to the physics library.

#include "platform/base/Geometry.h"

#include <box2d/box2d.h>

#include <cmath>

namespace platform::physics {

inline b2Vec2 toB2(Vec2 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
inline Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}
/// Finite once in floats too: a huge double turns into an infinity there, and Box2D aborts on what follows.
inline bool fitsFloat(double value) {
    return std::isfinite(static_cast<float>(value));
}
inline bool isFinite(Vec2 v) {
    return fitsFloat(v.x) && fitsFloat(v.y);
}

/// The handle that a Box2D object's user data points to; Box2D keeps it as an integer.
template <class Handle>
Handle* handleFrom(uintptr_t userData) {
    return reinterpret_cast<Handle*>(userData); // NOLINT(performance-no-int-to-ptr)
}

} // namespace platform::physics
