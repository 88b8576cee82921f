/*
 * Turns quads into as few GL draw calls as their order allows. addQuad moves each quad into stage
 * coordinates with the top of the state stack and appends it to the batch; a change of texture,
 * blend factors or texturing, or a full batch, makes finishBatch upload and draw what came before.
 * All quads share one index buffer, built once for each context generation. Calls must lie between
 * beginFrame, which resets the stack and batch, and endFrame, which draws the rest.
 */
#include "platform/scene/Renderer.h"

#include "platform/scene/GpuContext.h"
#include "platform/scene/Program.h"
#include "platform/scene/ProgramSources.h"
#include "platform/scene/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform {
namespace {

// Sixteen-bit indices address 65536 vertices: four to a quad.
constexpr std::size_t MAX_QUADS = 16383;

// Widens the 2D transform to 4 x 4, column by column: x and y axes, an untouched z, then the
// translation.
std::array<float, 16> columns(const Matrix& m) {
    return {float(m.a), float(m.b), 0, 0, float(m.c), float(m.d), 0, 0, 0, 0, 1, 0, float(m.tx), float(m.ty), 0, 1};
}

} // namespace

Rect boundsOf(std::span<const Vertex> vertices, const Matrix& transform) {
    if (vertices.empty()) {
        const Vec2 origin = transform.apply(Vec2{0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    // Starting from the first vertex rather than from zero keeps the origin out of the bounds when
    // no vertex lies there.
    Vec2 low = transform.apply(Vec2{vertices[0].x, vertices[0].y}), high = low;
    for (const Vertex& vertex : vertices) {
        const Vec2 point = transform.apply(Vec2{vertex.x, vertex.y});
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Renderer::Renderer()
    : _texturedProgram(std::make_unique<Program>(program_sources::COLOURED_VERTEX, program_sources::TEXTURED_FRAGMENT)),
      _colouredProgram(
          std::make_unique<Program>(program_sources::COLOURED_VERTEX, program_sources::COLOURED_FRAGMENT)) {
    // The stack is never empty, because matrix, alpha and blendMode read its last entry unchecked.
    _states.push_back({});
    _batch.reserve(1024);
}

Renderer::~Renderer() {
    // Names from an earlier context generation may belong to other objects now, so only current
    // ones are deleted. GL ignores name 0, which covers a renderer that never drew.
    if (_buffersGeneration == GpuContext::generation() && GpuContext::available()) {
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
}

void Renderer::beginFrame(double stageWidth, double stageHeight) {
    _stageWidth = stageWidth;
    _stageHeight = stageHeight;
    _drawCalls = 0;
    _states.clear();
    _states.push_back({});
    _batch.clear();
    _batchTexture.reset();
}

void Renderer::endFrame() {
    finishBatch();
    _batchTexture.reset();
}

void Renderer::pushState(const Matrix& transform, double alpha, std::string_view blendMode) {
    const State& top = _states.back();
    // An inherited mode copies the factors already found instead of looking them up again. Each
    // new state is complete before push_back can move the stack, so reading through top is sound.
    if (blendMode == BlendMode::AUTO || blendMode == top.blendMode)
        _states.push_back({top.matrix * transform, top.alpha * alpha, top.blendMode, top.factors});
    else
        _states.push_back(
            {top.matrix * transform, top.alpha * alpha, std::string(blendMode), BlendMode::factors(blendMode)});
}

void Renderer::popState() {
    if (_states.size() > 1)
        _states.pop_back();
}

void Renderer::addQuad(const std::array<Vertex, 4>& quad, const Texture* texture) {
    const BlendFactors blend = _states.back().factors;
    const bool textured = texture != nullptr;
    const Texture* root = textured ? &texture->root() : nullptr;
    // Textures are compared by root, so different regions of one atlas stay in the same batch.
    const bool sameRun = !_batch.empty() && textured == _batchTextured && blend == _batchBlend &&
                         (!textured || root == &_batchTexture->root());
    // The limit is 65532 vertices, so the highest index, 65531, still fits in sixteen bits.
    if (!sameRun || _batch.size() >= MAX_QUADS * 4) {
        finishBatch();
        _batchTextured = textured;
        _batchBlend = blend;
        // Shared ownership keeps the texture alive until the batch is drawn, even if its display
        // object goes first.
        _batchTexture = textured ? root->shared_from_this() : nullptr;
    }
    const Matrix& m = matrix();
    const float a = float(alpha());
    for (const Vertex& v : quad) {
        const Vec2 p = m.apply({v.x, v.y});
        // Colours are premultiplied here: red 1 with vertex alpha 0.5 under a state alpha of 0.5
        // is stored as red 0.25, alpha 0.25.
        const float alphaHere = v.a * a;
        _batch.push_back(
            {float(p.x), float(p.y), v.r * alphaHere, v.g * alphaHere, v.b * alphaHere, alphaHere, v.u, v.v});
    }
}

void Renderer::ensureBuffers() {
    if (_vertexBuffer != 0 && _buffersGeneration == GpuContext::generation())
        return;
    // Buffers of a lost context died with it: make new ones without deleting.
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    _buffersGeneration = GpuContext::generation();
    std::vector<std::uint16_t> indices;
    indices.reserve(MAX_QUADS * 6);
    for (std::size_t q = 0; q < MAX_QUADS; ++q) {
        const auto base = std::uint16_t(q * 4);
        // Two triangles share the diagonal from top-right to bottom-left; quad 1 gets 4, 5, 6 and
        // 5, 7, 6.
        for (int offset : {0, 1, 2, 1, 3, 2})
            indices.push_back(std::uint16_t(base + offset));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::finishBatch() {
    if (_batch.empty())
        return;
    GpuContext::require();
    ensureBuffers();
    Program& program = _batchTextured ? *_texturedProgram : *_colouredProgram;
    // This must come before the uniforms are set, since GL writes them to the current program.
    program.use();
    const Matrix identity;
    const auto saved = _states.back().matrix;
    // The batched vertices are in stage coordinates already, so the current transform is set aside
    // to leave the projection alone in uMvp, then put back for the quads that follow.
    _states.back().matrix = identity;
    program.setUniformMatrix("uMvp", modelViewProjection());
    _states.back().matrix = saved;
    if (_batchTextured) {
        _batchTexture->bind(0);
        program.setUniformInt("uTexture", 0);
    }
    glEnable(GL_BLEND);
    glBlendFunc(_batchBlend.source, _batchBlend.destination);

    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_batch.size() * sizeof(Vertex)), _batch.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // Four vertices make six indices, so a batch of 8 vertices draws 12. The null pointer means
    // offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, GLsizei(_batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    countDrawCall();
    _batch.clear();
}

std::array<float, 16> Renderer::modelViewProjection() const {
    // Maps stage (0, 0) to clip (-1, 1) and the far corner to (1, -1); the negative y scale turns
    // the downward stage axis into GL's upward one.
    const Matrix projection{2 / _stageWidth, 0, 0, -2 / _stageHeight, -1, 1};
    return columns(projection * matrix());
}

void Renderer::applyBlendMode(bool premultipliedAlpha) const {
    const BlendFactors factors = BlendMode::factors(blendMode(), premultipliedAlpha);
    glEnable(GL_BLEND);
    glBlendFunc(factors.source, factors.destination);
}

} // namespace platform
