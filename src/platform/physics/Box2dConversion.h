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
inline bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace platform::physics
