#pragma once

#include "graphics/particles/ImprovedParticleSystem.h"

/// A particle system drawn as sparks: each particle shows only the texels of its picture whose alpha lies in a band,
/// fully opaque in their own colours, and the band sweeps down through the alpha values, so the picture's painted
/// order of alphas plays as light running through it. Without an animation speed the band makes one sweep over each
/// particle's life, empty at birth and at death; with one it sweeps at that many alpha units a second and starts
/// again from the top.
class SparkParticleSystem : public ImprovedParticleSystem {
public:
    static constexpr const char* PROGRAM_NAME = "SparkProgramName";
    /// The band's width when the file gives none or 0.
    static constexpr double DEFAULT_SHOW_RANGE = 0.1;

    SparkParticleSystem(const pugi::xml_node& document, std::shared_ptr<platform::Texture> texture,
                        const std::shared_ptr<PhysicsObject>& followObject, const platform::TextureAtlas* atlas,
                        bool autoStop = true);

    void advanceTime(double seconds) override;
    void render(platform::Renderer& renderer) override;

    /// The band (low, high) of a particle of that age and lifetime.
    struct Band {
        double low, high;
    };
    Band bandFor(double age, double lifetime) const;

private:
    double _showRange;
    double _animationSpeed;
};
