#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/BlendMode.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Program;
class Texture;

/// One vertex as the renderer and meshes upload it: 8 floats. The four middle values are a straight colour for
/// quads; a mesh with its own program may put anything there.
struct Vertex {
    float x = 0, y = 0;
    float r = 1, g = 1, b = 1, a = 1;
    float u = 0, v = 0;
};

/// The axis-aligned bounds of the vertices' positions once transformed; an empty rectangle at the transformed
/// origin when there are none.
Rect boundsOf(std::span<const Vertex> vertices, const Matrix& transform);

/// Draws the display tree. Quads are transformed on the CPU and collected into one batch, which goes to the GPU in
/// a single draw call for each run of quads that share a texture, a blend mode and a program: under software GL a
/// draw call costs about as much as a few hundred quads, so a frame of a hundred images must not make a hundred
/// calls. Anything that draws on its own (a mesh) first calls `finishBatch`, so that what was batched before it
/// lies beneath it.
///
/// The render state (transform to the stage, alpha, blend mode) is a stack that containers push for each child.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Starts a frame drawn in stage coordinates of that size; the draw-call count starts again at 0.
    void beginFrame(double stageWidth, double stageHeight);
    /// Draws what is left in the batch.
    void endFrame();

    /// Enters a child: its transform and alpha multiply the current ones; "auto" keeps the current blend mode.
    void pushState(const Matrix& transform, double alpha, std::string_view blendMode);
    void popState();
    const Matrix& matrix() const { return _states.back().matrix; }
    double alpha() const { return _states.back().alpha; }
    const std::string& blendMode() const { return _states.back().blendMode; }

    /// Adds a quad in the current object's coordinates with straight vertex colours (top-left, top-right,
    /// bottom-left, bottom-right); texture coordinates are the root texture's. Without a texture the quad is plain
    /// colour.
    void addQuad(const std::array<Vertex, 4>& quad, const Texture* texture);
    /// Draws the batch collected so far, if any.
    void finishBatch();

    /// Stage projection times the current transform, for custom drawing, in column order.
    std::array<float, 16> modelViewProjection() const;
    /// Sets the GL blend factors of the current blend mode.
    void applyBlendMode(bool premultipliedAlpha) const;

    /// Draw calls made since `beginFrame`; custom drawing counts its own through `countDrawCall`.
    int drawCalls() const { return _drawCalls; }
    void countDrawCall() { ++_drawCalls; }

private:
    struct State {
        Matrix matrix;
        double alpha = 1;
        std::string blendMode{BlendMode::NORMAL};
        BlendFactors factors = BlendMode::factors(BlendMode::NORMAL);
    };
    void ensureBuffers();

    std::vector<State> _states;
    double _stageWidth = 1;
    double _stageHeight = 1;
    int _drawCalls = 0;

    std::vector<Vertex> _batch;
    std::shared_ptr<const Texture> _batchTexture;
    bool _batchTextured = false;
    BlendFactors _batchBlend;

    std::unique_ptr<Program> _texturedProgram;
    std::unique_ptr<Program> _colouredProgram;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _buffersGeneration = 0;
};

} // namespace platform
