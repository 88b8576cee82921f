#pragma once

#include "gui/skins/EditableSkin.h"
#include "platform/scene/Image.h"
#include "skins/WavyTentacle.h"

#include <array>
#include <memory>

class Target;
class BlowHole;

/// The base of the targets' skins: it turns the target's animations into three hooks (hit, low light, relight)
/// and, while a level is edited, shows DART's targets at half alpha with their main image blended additively.
class TargetSkin : public EditableSkin {
public:
    explicit TargetSkin(std::shared_ptr<Target> target);

    void playAnimation(int animationId) override;
    void endAnimation(int) override {}
    virtual void isHit() {}
    virtual void relight() {}
    virtual void lowLight() {}

    const std::shared_ptr<platform::Image>& mainImage() const { return _image; }

protected:
    /// Runs last in every kind's draw.
    void draw() override;
    /// Twice the target's half-height, times 1.8: 126 for the standard target.
    double baseSize() const;
    bool isDartInEditor() const;

    std::shared_ptr<Target> _target;
    std::shared_ptr<platform::Image> _image;
};

/// The baddie: a squashing creature anchored at its bottom edge, gone for good at its first animation.
class BaddieSkin : public TargetSkin {
public:
    using TargetSkin::TargetSkin;

    void playAnimation(int animationId) override;
    void update() override;

protected:
    void draw() override;

    double _animationPercent = 0;
    double _imageHeight = 0;
};

/// A jelly with a parasite on top, whose throb speeds up and slows down; the parasite leaves at the first
/// animation and the jelly pulses faster once freed.
class ParasiteSkin : public TargetSkin {
public:
    static constexpr double PULSE_SPEED = 0.02;
    static constexpr double IMAGE_HEIGHT = 126;

    using TargetSkin::TargetSkin;

    void playAnimation(int animationId) override;
    void update() override;

    double pulseTimer() const { return _pulseTimer; }
    const std::shared_ptr<platform::Sprite>& parasite() const { return _parasite; }

protected:
    void draw() override;

    double _pulseTimer = 0;
    double _parasiteSinTimer = 0;
    double _parasitePulseTimer = 0;
    std::shared_ptr<platform::Sprite> _childJelly;
    std::shared_ptr<platform::Sprite> _parasite;
};

/// A young jelly with two tentacles pointing up: bright while it stands, dull once hit, its tentacles curling.
class TeenJellySkin : public TargetSkin {
public:
    static constexpr double PULSE_SPEED = 0.02;

    using TargetSkin::TargetSkin;

    void isHit() override;
    void lowLight() override;
    void relight() override;
    void update() override;

    double pulseTimer() const { return _pulseTimer; }
    const std::shared_ptr<platform::Sprite>& childJelly() const { return _childJelly; }
    const std::shared_ptr<platform::Sprite>& childJellyHit() const { return _childJellyHit; }
    const std::array<std::shared_ptr<TeenagerWavyTentacle>, 2>& wavyTentacles() const { return _wavyTentacles; }

protected:
    void draw() override;

    double _pulseTimer = 0;
    std::shared_ptr<platform::Sprite> _childJelly;
    std::shared_ptr<platform::Sprite> _childJellyHit;
    std::array<std::shared_ptr<TeenagerWavyTentacle>, 2> _wavyTentacles;
};

/// A glowing blow hole that releases a baby jelly when hit. On desktop two glow rings grow out of it half a cycle
/// apart and its hit picture lies beneath it from the start; phones draw neither rings nor additive blending.
class BlowHoleSkin : public TargetSkin {
public:
    static constexpr double PULSE_SPEED = 0.02;
    /// The frame ticks after a relight before the emitter starts again.
    static constexpr int EMITTER_RESTART_DELAY = 130;

    explicit BlowHoleSkin(std::shared_ptr<BlowHole> blowHole);

    void isHit() override;
    void lowLight() override;
    void relight() override;
    void update() override;
    void dispose() override;
    void startPulsing() { _isPulsing = true; }

    /// A glow ring's alpha and scale at a phase of its cycle.
    static double glowAlpha(double phase);
    static double glowScale(double phase);

    const std::shared_ptr<platform::Sprite>& glow() const { return _glow; }
    const std::shared_ptr<platform::Image>& hitImage() const { return _hitImage; }
    const std::shared_ptr<platform::Sprite>& childJelly() const { return _childJelly; }
    bool isPulsing() const { return _isPulsing; }
    void setGlowPulse(double phase) { _glowPulse = phase, _glowPulse2 = phase + 0.5; }

protected:
    void setUp() override;
    void draw() override;

    std::shared_ptr<BlowHole> _blowHole;
    double _pulseTimer = 0;
    std::shared_ptr<platform::Image> _hitImage;
    std::shared_ptr<platform::Sprite> _childJelly;
    std::shared_ptr<platform::Sprite> _glow;
    std::shared_ptr<platform::Sprite> _glow2;
    double _glowPulse = 0;
    double _glowPulse2 = 0.5;
    bool _isPulsing = false;
    bool _disposed = false;

private:
    void detachStandingLook();
};
