#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/RandomSource.h"

#include <functional>
#include <memory>

/// A particle effect that runs until its owner stops it; the owner may move its emitter meanwhile.
class RunningEffect {
public:
    virtual ~RunningEffect() = default;
    virtual void moveTo(platform::Vec2 position) = 0;
    /// Stops emitting; what was emitted plays out. Harmless the second time.
    virtual void stop() = 0;
};

/// The one effect that a skin steers itself: the burning end of a door's fuse, which the door's skin moves along
/// the fuse and stops. Bursts, followers and sounds go through the world's own services, by the names of the
/// effect and sound tables, like everything the simulation starts.
///
/// The hook is empty until the application plugs the particle manager in; an empty hook starts nothing and returns
/// none, which is also what the particle manager does while particles are switched off.
struct SkinEffects {
    std::function<std::shared_ptr<RunningEffect>(platform::Vec2 position)> doorOpenFuse;

    static SkinEffects& i();
    static void reset();
    static std::shared_ptr<RunningEffect> startDoorOpenFuse(platform::Vec2 position);
};

/// The unseeded random source of the skins: starting phases and the like, which never touch play, so the level's
/// seeded generator (and with it every replay) is left alone.
namespace SkinRandom {

double next();
/// Draws from `source` from now on; null goes back to the system's entropy.
void use(platform::RandomSource* source);

} // namespace SkinRandom
