/*
 * Lends out records by popping pointers from a free list and takes them back by pushing them, so
 * neither step allocates.
 */
#include "platform/scene/particles/ParticlePool.h"

#include <cassert>

namespace platform::particles {

ParticlePool::ParticlePool(std::size_t size) : _particles(size) {
    _free.reserve(size);
    // Pushed from last to first, so the first take returns record 0.
    for (std::size_t i = size; i > 0; --i)
        _free.push_back(&_particles[i - 1]);
}

Particle* ParticlePool::take() {
    if (_free.empty())
        return nullptr;
    Particle* particle = _free.back();
    _free.pop_back();
    return particle;
}

void ParticlePool::give(Particle* particle) {
    assert(particle >= _particles.data() && particle < _particles.data() + _particles.size());
    assert(_free.size() < _particles.size());
    _free.push_back(particle);
}

} // namespace platform::particles
