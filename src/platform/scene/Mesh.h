#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Program;
class Texture;

/// A custom display object: triangles of its own vertices (8 floats each: position, four values, texture
/// coordinates) and indices, drawn in one call with its own program and up to eight textures. Terrain and grass are
/// such meshes; so is water, which rewrites its vertex positions every frame.
///
/// The buffers go to the GPU at the first render and again after `markVerticesChanged`; after a lost context they are
/// made anew. The default program multiplies the first texture (if any) by the vertex colour, premultiplied, and by
/// the display alpha. A subclass with a program of its own chooses it in `programFor` and sets its uniforms in
/// `setUniforms`: by default "uMvp" (the object's model-view-projection matrix), "uAlpha", and "uTexture",
/// "uTexture1", "uTexture2"... for the texture units.
class Mesh : public DisplayObject {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint16_t> indices,
         std::vector<std::shared_ptr<Texture>> textures = {}, std::shared_ptr<Program> program = nullptr);
    ~Mesh() override;

    /// For rewriting in place; call `markVerticesChanged` afterwards.
    std::vector<Vertex>& vertices() { return _vertices; }
    const std::vector<Vertex>& vertices() const { return _vertices; }
    void markVerticesChanged() { _verticesStale = true; }
    std::vector<std::uint16_t>& indices() { return _indices; }
    void markIndicesChanged() { _indicesStale = true; }

    const std::vector<std::shared_ptr<Texture>>& textures() const { return _textures; }
    void setTextures(std::vector<std::shared_ptr<Texture>> textures) { _textures = std::move(textures); }
    const std::shared_ptr<Program>& program() const { return _program; }
    void setProgram(std::shared_ptr<Program> program) { _program = std::move(program); }

    /// The bounds of the vertex positions.
    Rect getBounds(const DisplayObject* targetSpace) const override;
    /// Ends the renderer's batch, draws the triangles and ends it again. Throws `MissingContextError` without a
    /// context.
    void render(Renderer& renderer) override;
    void dispose() override;

    /// The program that draws untextured or single-textured meshes by default.
    static std::shared_ptr<Program> defaultProgram(bool textured);

protected:
    /// None skips the draw (a program that could not be built this frame).
    virtual std::shared_ptr<Program> programFor(Renderer& renderer);
    virtual void setUniforms(Program& program, Renderer& renderer);
    /// Draws with the blend factors for premultiplied colour unless this says otherwise.
    virtual bool premultipliedAlpha() const;

private:
    void upload();
    void releaseBuffers();

    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<std::shared_ptr<Texture>> _textures;
    std::shared_ptr<Program> _program;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _generation = 0;
    bool _verticesStale = true;
    bool _indicesStale = true;
};

} // namespace platform
