#pragma once

#include "gui/skins/EditableSkin.h"
#include "platform/scene/Image.h"
#include "skins/WavyTentacle.h"

#include <array>
#include <memory>

class Cannon;

/// A big jelly: a translucent bell over an eye, with four wavy tentacles, that breathes all the time and plays two
/// squeezes, the flap (animation 1) and the launch (animation 2). It is the skin of the big jelly decal, which always
/// rests and so curls its tentacles, and the base of the two cannon skins.
///
/// Each squeeze runs 34 updates on one curve: 7 of a rise whose first control value makes it dip below 0 before it
/// reaches 1 (the bell first widens, then stretches), then 27 of the ease back; the two may overlap.
class BigJellySkin : public EditableSkin {
public:
    static constexpr int FLAP_ANIMATION_ID = 1;
    static constexpr int LAUNCH_ANIMATION_ID = 2;
    static constexpr int ANIM_FLOAT_IN_LENGTH = 60;

    explicit BigJellySkin(const std::shared_ptr<Editable>& jelly) : EditableSkin(jelly) {}

    void update() override;
    void playAnimation(int animationId) override;
    /// Nothing ends a squeeze early.
    void endAnimation(int) override {}

    /// The squeeze's shape for a progress from 0 to 1.
    static double squeezeCurve(double progress);

    int count() const { return _count; }
    const std::array<std::shared_ptr<WavyTentacle>, 4>& wavyTentacles() const { return _wavyTentacles; }
    const std::shared_ptr<platform::Sprite>& eyeCanvas() const { return _eyeCanvas; }
    const std::shared_ptr<platform::Sprite>& flapPivotCanvas() const { return _flapPivotCanvas; }
    const std::shared_ptr<platform::Sprite>& cannonCanvas() const { return _cannonCanvas; }
    const std::shared_ptr<platform::Sprite>& launchPivotCanvas() const { return _launchPivotCanvas; }

protected:
    virtual double tentacleSpeed() const { return 0.005; }
    virtual bool isSitting() const { return true; }
    virtual std::shared_ptr<platform::Texture> frontTexture() const;
    void draw() override;

    int _count = 0;
    std::shared_ptr<platform::Sprite> _eyeCanvas;
    std::shared_ptr<platform::Sprite> _flapPivotCanvas;
    std::shared_ptr<platform::Sprite> _cannonCanvas;
    std::shared_ptr<platform::Sprite> _launchPivotCanvas;
    std::shared_ptr<platform::Image> _front;
    std::array<std::shared_ptr<WavyTentacle>, 4> _wavyTentacles;
    double _puslingCounter = 0;
    double _flapCount = -1;
    double _launchCount = -1;

private:
    void drawEye();
    void drawBody();
};

/// FIREBALL's cannon: it floats in from the upper left over its first 60 updates, swings its leftmost tentacle
/// twice as fast, and rests its tentacles while it stands still.
class CannonSkin : public BigJellySkin {
public:
    explicit CannonSkin(const std::shared_ptr<Cannon>& cannon);

    void update() override;

protected:
    double tentacleSpeed() const override { return 0.01; }
    bool isSitting() const override;
    void floatIn();

    std::shared_ptr<Cannon> _cannon;
    platform::Vec2 _floatInStartPos;
};

/// DART's cannon: the pale bell, and colours cycling over the four corners of every image, spread apart by a
/// second slow cycle.
class CannonDartSkin : public CannonSkin {
public:
    static constexpr double COLOUR_MORPH_SPEED = 0.01;
    static constexpr double COLOUR_DIFFERENCE_SPEED = 0.0023;
    /// The spread runs from the first down to the second.
    static constexpr double COLOUR_DIFFERENCE_MIN = 1.9;
    static constexpr double COLOUR_DIFFERENCE_MAX = 1.1;

    using CannonSkin::CannonSkin;

    void update() override;
    /// The colour of one corner for a phase.
    static std::uint32_t cornerColour(double phase);
    /// Colours every image for a phase and a spread between neighbouring corners.
    void colourCorners(double phase, double spread);

protected:
    std::shared_ptr<platform::Texture> frontTexture() const override;

    double _colourMorphCounter = 0;
    double _colourDifferenceCounter = 0;
};
