#pragma once

#include <cstddef>

namespace platform::particles {

/// The GPU buffers every particle system draws through: one index buffer for the largest system, made once, and
/// one vertex buffer that each draw refills. Sharing them keeps a screen of effects from holding a buffer per
/// system. They belong to a context generation and are made again, without deleting, after a lost context.
class ParticleBuffers {
public:
    /// Quads the index buffer covers; four vertices each keep every index within 16 bits.
    static constexpr std::size_t maxQuads = 16383;

    /// Makes the buffers for the current context now (at start-up), rather than at the first draw.
    static void prepare();
    /// Binds both buffers, making them first when needed.
    static void bind();
};

} // namespace platform::particles
