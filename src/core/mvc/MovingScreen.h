#pragma once

#include "platform/base/Geometry.h"

#include <optional>

/// A drag of the camera in progress; the first pointer move only sets where it started.
struct MovingScreen {
    std::optional<platform::Vec2> lastPos;
};
