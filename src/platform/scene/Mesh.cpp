/*
 * Draws indexed triangles straight through GL, outside the renderer's quad batch. Each render ends
 * the batch, picks a program, binds textures, sets uniforms, uploads what is stale and issues one
 * draw. The vertex and index lists in memory are the master copy, so the GPU buffers can be
 * rebuilt from them whenever the context generation moves on.
 */
#include "platform/scene/Mesh.h"

#include "platform/scene/GpuContext.h"
#include "platform/scene/Program.h"
#include "platform/scene/ProgramSources.h"
#include "platform/scene/Texture.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <string>

namespace platform {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint16_t> indices,
           std::vector<std::shared_ptr<Texture>> textures, std::shared_ptr<Program> program)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _textures(std::move(textures)),
      _program(std::move(program)) {}

Mesh::~Mesh() {
    releaseBuffers();
}

std::shared_ptr<Program> Mesh::defaultProgram(bool textured) {
    const std::string name = textured ? "meshTextured" : "meshPlain";
    // Built on first request and kept in the shared registry, so later meshes reuse it; a registry
    // that was cleared is simply filled again.
    if (!GpuContext::hasProgram(name))
        GpuContext::registerProgram(name, std::make_shared<Program>(program_sources::FADED_VERTEX,
                                                                    textured ? program_sources::TEXTURED_FRAGMENT
                                                                             : program_sources::COLOURED_FRAGMENT));
    return GpuContext::program(name);
}

// Measures the vertices in memory, so positions rewritten in place count even before they are
// uploaded.
Rect Mesh::getBounds(const DisplayObject* targetSpace) const {
    return boundsOf(_vertices, transformationMatrixTo(targetSpace));
}

std::shared_ptr<Program> Mesh::programFor(Renderer&) {
    return _program ? _program : defaultProgram(!_textures.empty() && _textures.front() != nullptr);
}

void Mesh::setUniforms(Program& program, Renderer& renderer) {
    program.setUniformMatrix("uMvp", renderer.modelViewProjection());
    program.setUniform("uAlpha", float(renderer.alpha()));
    for (std::size_t i = 0; i < _textures.size(); ++i)
        program.setUniformInt(i == 0 ? "uTexture" : "uTexture" + std::to_string(i), int(i));
}

bool Mesh::premultipliedAlpha() const {
    return _textures.empty() || !_textures.front() || _textures.front()->premultipliedAlpha();
}

void Mesh::upload() {
    if (_vertexBuffer == 0 || _generation != GpuContext::generation()) {
        // Buffers of a lost context died with it: make new ones without deleting.
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        _generation = GpuContext::generation();
        // New buffers hold no data, so both lists must go up again whatever the flags said.
        _verticesStale = _indicesStale = true;
    }
    // Both buffers stay bound on return, as `render` needs: the attribute pointers capture the
    // array buffer and the draw reads the element buffer.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    if (_verticesStale) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_DYNAMIC_DRAW);
        _verticesStale = false;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    if (_indicesStale) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_indices.size() * sizeof(std::uint16_t)), _indices.data(),
                     GL_STATIC_DRAW);
        _indicesStale = false;
    }
}

void Mesh::render(Renderer& renderer) {
    // Comes before the empty check, so an empty mesh ends the batch too.
    renderer.finishBatch();
    if (_vertices.empty() || _indices.empty())
        return;
    GpuContext::require();
    auto program = programFor(renderer);
    if (!program)
        return;
    program->use();
    // A null entry is skipped but keeps its number, so the texture at index 2 is bound to unit 2
    // and read by "uTexture2".
    for (std::size_t i = 0; i < _textures.size(); ++i)
        if (_textures[i])
            _textures[i]->bind(int(i));
    glActiveTexture(GL_TEXTURE0);
    // Uniform calls act on the program in use, so this has to follow `use`.
    setUniforms(*program, renderer);
    renderer.applyBlendMode(premultipliedAlpha());
    upload();
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_SHORT, nullptr);
    renderer.countDrawCall();
}

void Mesh::releaseBuffers() {
    // After a context change the old numbers may already name other buffers, so only names of the
    // current generation are deleted.
    if (_vertexBuffer != 0 && _generation == GpuContext::generation() && GpuContext::available()) {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
    _vertexBuffer = _indexBuffer = 0;
}

void Mesh::dispose() {
    releaseBuffers();
    DisplayObject::dispose();
}

} // namespace platform
