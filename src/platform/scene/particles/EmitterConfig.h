#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace platform::particles {

/// How a particle moves: pushed by gravity and its accelerations, or set on a shrinking circle round the emitter.
enum class EmitterType { Gravity = 0, Radial = 1 };

/// What an emitter file says, in the file's own units: pixels, seconds, and degrees for every angle. Blend factors
/// are the numbers of the GL enums. The root `particleEmitterConfig` holds one element per setting, with the number in
/// `value`, a point in `x` and `y`, or a colour in `red`, `green`, `blue` and `alpha` (each 0 to 1).
///
/// A missing element keeps the default below, so a short hand-written file still gives a visible emitter. A broken
/// document, a wrong root or a number that does not read as one is an error naming the file: a bad effect file is a
/// content fault to be found, not guessed around. The six extras at the end are our own additions to the format and
/// are lenient instead: missing or not a number counts as 0, so files that never mention them read unchanged.
struct EmitterConfig {
    /// The image name the file records; the game picks its textures itself, so this is only informative.
    std::string textureName;

    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    double speed = 0;
    double speedVariance = 0;
    double particleLifespan = 1;
    double particleLifespanVariance = 0;
    double angle = 0;
    double angleVariance = 0;
    Vec2 gravity;
    double radialAcceleration = 0;
    double radialAccelerationVariance = 0;
    double tangentialAcceleration = 0;
    double tangentialAccelerationVariance = 0;

    Color startColor{1, 1, 1, 1};
    Color startColorVariance{0, 0, 0, 0};
    Color finishColor{1, 1, 1, 1};
    Color finishColorVariance{0, 0, 0, 0};

    /// Whole particles: some files write the count with a fraction, which is dropped.
    int maxParticles = 100;
    double startParticleSize = 32;
    double startParticleSizeVariance = 0;
    double finishParticleSize = 32;
    double finishParticleSizeVariance = 0;
    /// Seconds of emission after `start`; negative means endless.
    double duration = -1;
    EmitterType emitterType = EmitterType::Gravity;

    double maxRadius = 0;
    double maxRadiusVariance = 0;
    double minRadius = 0;
    double minRadiusVariance = 0;
    double rotatePerSecond = 0;
    double rotatePerSecondVariance = 0;

    /// Straight-alpha blending unless the file says otherwise (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA).
    int blendFuncSource = 0x0302;
    int blendFuncDestination = 0x0303;

    double rotationStart = 0;
    double rotationStartVariance = 0;
    double rotationEnd = 0;
    double rotationEndVariance = 0;

    /// Frames of flip-book animation: how many atlas images, from the particle's own on, and how fast it plays.
    int frameCount = 1;
    double framesPerSecond = 0;

    /// Our extras. `useSparks`: draw with the band-of-alpha look instead of plain tinted sprites.
    bool useSparks = false;
    /// Seconds in which a newborn particle grows from nothing to its start size.
    double scaleUpTime = 0;
    /// Share taken off the rotation speed at birth, and off the velocity at every step.
    double rotationSlowRate = 0;
    double speedSlowRate = 0;
    /// The spark look: width of the band of alpha values shown, and how fast it sweeps, in alpha per second.
    double showRange = 0;
    double animationSpeed = 0;

    /// Reads the file at `path`; errors name it.
    static EmitterConfig load(const std::filesystem::path& path);
    /// Reads a document held as text; `sourceName` names it in errors.
    static EmitterConfig parse(std::string_view text, std::string_view sourceName);
    /// Reads an already parsed document root.
    static EmitterConfig read(const pugi::xml_node& root, std::string_view sourceName);
};

} // namespace platform::particles
