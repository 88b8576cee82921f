#pragma once

#include "graphics/meshes/TriangleMesh.h"

#include <array>
#include <optional>
#include <vector>

/// The grass strip along an island's outline: a chain of quads, six vertices each (outer P, inner P, outer Q, inner
/// P, outer Q, inner Q), whose outer edge (the tips) and inner edge (the roots) differ in length. The four middle
/// values of each vertex are perspective coefficients that the programs divide by per pixel, which spreads the
/// texture evenly over each trapezoid and carries it on from quad to quad.
///
/// The tips wave, and every repeat of the texture along the strip shows one of up to five grass pictures, picked by
/// a fixed hash of the repeat's number so that the choice stays put as the camera moves. Without the waving option
/// a simple program draws the first picture only; a tint (the darkened arena) always uses the waving program.
class BorderMesh : public TriangleMesh {
public:
    static constexpr const char* BORDER_PROGRAM_NAME = "triBorder";
    static constexpr const char* BORDER_TINT_PROGRAM_NAME = "triBorderTint";
    static constexpr const char* SIMPLE_PROGRAM_NAME = "triBorderSimple";
    static constexpr int PRIME = 101723;

    /// Missing pictures 2 to 5 fall back to the first.
    BorderMesh(const std::vector<platform::Vec2>& triangles, platform::Vec2 textureDims,
               const std::shared_ptr<platform::Texture>& texture, double waveAmount = 0.3,
               std::optional<std::vector<platform::Vec2>> uvMaps = std::nullopt,
               const std::shared_ptr<platform::Texture>& texture2 = nullptr,
               const std::shared_ptr<platform::Texture>& texture3 = nullptr,
               const std::shared_ptr<platform::Texture>& texture4 = nullptr,
               const std::shared_ptr<platform::Texture>& texture5 = nullptr);

    /// Which of the five pictures (0 to 4) repeat `n` of a strip shows: ((n + 6) x PRIME div 6) mod 5, in whole
    /// numbers. In floating point the same hash lands on 2.998 for repeat 0 and picks the wrong picture.
    static int textureIndexForRepeat(long long n);

    double waveCount() const { return _count; }
    /// The program the next draw will use.
    const char* programName() const;

    void render(platform::Renderer& renderer) override;

protected:
    void uvMap() override;
    std::shared_ptr<platform::Program> programFor(platform::Renderer& renderer) override;
    void setUniforms(platform::Program& program, platform::Renderer& renderer) override;

private:
    bool simpleLook() const;

    double _count = 0.5;
    double _waveAmount;
    std::optional<std::vector<platform::Vec2>> _uvMaps;
    std::array<std::shared_ptr<platform::Texture>, 5> _textures;
};
