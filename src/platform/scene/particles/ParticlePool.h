#pragma once

#include "platform/scene/particles/Particle.h"

#include <cstddef>
#include <vector>

namespace platform::particles {

/// The particles of the whole game, made once at start-up and lent to systems one at a time. The pool never grows:
/// a level must not allocate while it runs, and the budget caps what a burst of effects can cost the GPU. When it
/// is empty a system simply skips births until others give particles back.
///
/// Systems hold the pool by `shared_ptr`, so it outlives every particle it has lent.
class ParticlePool {
public:
    /// The game's budget.
    static constexpr std::size_t standardSize = 10000;

    explicit ParticlePool(std::size_t size = standardSize);
    ParticlePool(const ParticlePool&) = delete;
    ParticlePool& operator=(const ParticlePool&) = delete;

    /// A free particle, or null when all are lent. Its fields hold whatever its last user left.
    Particle* take();
    /// Returns a particle taken from this pool.
    void give(Particle* particle);

    std::size_t size() const { return _particles.size(); }
    std::size_t available() const { return _free.size(); }

private:
    std::vector<Particle> _particles;
    /// Free records, taken from the back; filled in index order so that lending order repeats from run to run.
    std::vector<Particle*> _free;
};

} // namespace platform::particles
