#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace platform::particles {

/// One living particle, in the coordinates of its system (pixels, y downward), angles in radians, times in seconds.
/// The records are made once in the shared pool and lent to systems, so a birth overwrites every field.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    /// Where the emitter was at birth: gravity emitters pull or swirl particles relative to it.
    Vec2 start;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;

    /// Radial emitters place a particle at this distance and angle round the emitter instead of moving it.
    double emitRadius = 0;
    double emitRadiusDelta = 0;
    double emitRotation = 0;
    double emitRotationDelta = 0;

    /// Drawn this many times its frame's size.
    double scale = 1;
    double scaleDelta = 0;
    double rotation = 0;
    double rotationDelta = 0;

    Color color;
    /// Change of each colour component per second.
    Color colorDelta{0, 0, 0, 0};

    double age = 0;
    double lifetime = 0;

    /// The animation frame as a running number; `frameIndex` is the frame drawn, its whole part held to the last.
    double frame = 0;
    int frameIndex = 0;
};

} // namespace platform::particles
