#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>

/// One block's entry of a replay key frame. Positions and velocities are in metres, the angle in degrees, as the
/// replay files keep them.
struct KeyFrameData {
    std::int32_t id = 0;
    platform::Vec2 pos{};
    double angle = 0;
    double angularVel = 0;
    platform::Vec2 linearVel{};
};
