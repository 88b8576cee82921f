/*
 * Draws meshes with their own vertices, indices and shader programs on the fixture's stage, and
 * checks them by pixel and by draw call. `square` and `twoTriangles` belong together: the indices
 * rely on the order in which `square` lists its corners. The tests cover a mesh between batched
 * images, a subclass that feeds its own uniform to a custom program, and a shader that fails to
 * compile.
 */
#include "platform/scene/Mesh.h"

#include "SceneFixture.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Program.h"

using namespace platform;

namespace {

class Meshes : public scene_testing::SceneTest {
protected:
    /// A square of two triangles over (x0, y0) to (x1, y1), texture coordinates 0 to 1.
    static std::vector<Vertex> square(float x0, float y0, float x1, float y1, Color color = {}) {
        // The order is top left, top right, bottom left, bottom right, each as position, colour
        // and texture coordinates.
        return {{x0, y0, color.r, color.g, color.b, color.a, 0, 0},
                {x1, y0, color.r, color.g, color.b, color.a, 1, 0},
                {x0, y1, color.r, color.g, color.b, color.a, 0, 1},
                {x1, y1, color.r, color.g, color.b, color.a, 1, 1}};
    }
    // The triangles 0-1-2 and 1-3-2 share the diagonal from top right to bottom left and together
    // cover the square.
    static inline const std::vector<std::uint16_t> twoTriangles{0, 1, 2, 1, 3, 2};
};

TEST_F(Meshes, DrawTheirTrianglesInDisplayOrderBetweenBatches) {
    auto texture = solidTexture(2, 2, 0x0000ffff);
    auto below = create<Image>(texture);
    below->setScale(32);
    auto mesh = create<Mesh>(square(16, 16, 48, 48), twoTriangles, std::vector{solidTexture(2, 2, 0xff0000ff)});
    auto above = create<Image>(texture);
    above->setScale(8);
    above->x = above->y = 40;
    stage->addChild(below);
    stage->addChild(mesh);
    stage->addChild(above);

    stage->render();
    // Both images use the same texture, but the mesh lies between them in display order, so they
    // cannot be merged: image, mesh, image.
    EXPECT_EQ(stage->drawCalls(), 3);
    EXPECT_EQ(pixel(8, 8), 0x0000ffu);
    EXPECT_EQ(pixel(20, 20), 0xff0000u);
    // (44, 44) lies inside both the red mesh, 16 to 48, and the upper image, 40 to 56. Blue shows
    // that the later child is drawn on top.
    EXPECT_EQ(pixel(44, 44), 0x0000ffu);
    EXPECT_EQ(mesh->getBounds(stage.get()), (Rect{16, 16, 32, 32}));

    // Rewritten positions show once marked.
    for (auto& v : mesh->vertices())
        v.x -= 16;
    // The vertices were changed in place, so the mesh has to be told. The square now covers x 0 to
    // 32, and (4, 20), blue before, turns red.
    mesh->markVerticesChanged();
    stage->render();
    EXPECT_EQ(pixel(4, 20), 0xff0000u);
}

TEST_F(Meshes, TakeTheirOwnProgramTransformAndUniforms) {
    class Tinted : public Mesh {
    public:
        using Mesh::Mesh;
        Color tint;

    protected:
        void setUniforms(Program& program, Renderer& renderer) override {
            // This override supplies nothing but `uTint`, so the base call stays to let the mesh
            // set its own uniforms.
            Mesh::setUniforms(program, renderer);
            program.setUniform("uTint", tint.r, tint.g, tint.b, 1);
        }
    };
    auto program = std::make_shared<Program>(R"(
attribute vec2 aPosition;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPosition, 0.0, 1.0); }
)",
                                             R"(
precision mediump float;
uniform vec4 uTint;
void main() { gl_FragColor = uTint; }
)");
    // The program samples no texture, so the list is empty. Of the vertex data it reads the
    // position alone.
    auto mesh = create<Tinted>(square(0, 0, 8, 8), twoTriangles, std::vector<std::shared_ptr<Texture>>{}, program);
    mesh->tint = Color::rgb(0x00ff00);
    mesh->setScale(2);
    mesh->x = 30;
    stage->addChild(mesh);
    // The 8-point square is doubled and moved by 30, so it covers x 30 to 46: 40 is inside and 50
    // outside.
    EXPECT_EQ(renderedAt(40, 10), 0x00ff00u);
    EXPECT_EQ(pixel(50, 10), 0x000000u);
}

TEST_F(Meshes, AProgramThatDoesNotCompileNamesTheStage) {
    // Building the Program and the mesh happens outside the `try`, since neither compiles the
    // shaders. The error comes out of `render()`, when the program is first needed.
    auto broken = std::make_shared<Program>("void main() { gl_Position = nonsense; }", "void main() {}");
    stage->addChild(create<Mesh>(square(0, 0, 8, 8), twoTriangles, std::vector<std::shared_ptr<Texture>>{}, broken));
    try {
        stage->render();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Vertex shader"), std::string::npos) << error.what();
    }
}

} // namespace
