/*
 * Keeps one shared pair of GL buffers and remakes it when the context generation changes.
 * Preparing fills the index buffer with two triangles per quad, while the vertex buffer gets no
 * storage until a caller uploads into it. Binding prepares first, so an earlier call to prepare is
 * optional.
 */
#include "platform/scene/particles/ParticleBuffers.h"

#include "platform/scene/GpuContext.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace platform::particles {

namespace {

struct Buffers {
    GLuint vertices = 0;
    GLuint indices = 0;
    unsigned generation = 0;
};

Buffers& buffers() {
    static Buffers shared;
    return shared;
}

} // namespace

void ParticleBuffers::prepare() {
    GpuContext::require();
    Buffers& b = buffers();
    if (b.vertices != 0 && b.generation == GpuContext::generation())
        return;
    glGenBuffers(1, &b.vertices);
    glGenBuffers(1, &b.indices);
    b.generation = GpuContext::generation();
    std::vector<std::uint16_t> indices;
    indices.reserve(maxQuads * 6);
    for (std::size_t quad = 0; quad < maxQuads; ++quad) {
        // The last quad, 16382, starts at vertex 65528 and ends at 65531, which still fits in 16
        // bits.
        const auto first = static_cast<std::uint16_t>(quad * 4);
        // Corners come top-left, top-right, bottom-left, bottom-right.
        for (const int corner : {0, 1, 2, 1, 3, 2})
            indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
}

void ParticleBuffers::bind() {
    prepare();
    glBindBuffer(GL_ARRAY_BUFFER, buffers().vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers().indices);
}

} // namespace platform::particles
