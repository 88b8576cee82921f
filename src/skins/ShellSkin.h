#pragma once

#include "gui/skins/Skin.h"
#include "platform/scene/Image.h"

#include <memory>

class Shell;

/// The creature in flight. It has no physics of its own: the eye trails the body and cycles through colours, the
/// body squashes while an ability's animation runs and after a bounce, and breathes all the time; in ball form both
/// body layers show the ball and stand still, and after blue flames the eye is spiked for the rest of the flight.
///
/// The skin carries the shell's position and rotation; the eye's container turns back by the skin's rotation, so
/// the eye and its trailing offset stay in arena axes while the body turns with the shell.
class ShellSkin : public Skin {
public:
    static constexpr double SPRITE_SIZE = 60;
    static constexpr int BASE_ANIMATION_ID = 1;
    static constexpr int ANIM_THRUSTING = 2;
    static constexpr int ANIM_BALL = 3;
    static constexpr int ANIM_PARACHUTE = 4;
    static constexpr int ANIM_GHOST = 5;
    static constexpr int ANIM_GRAPPLE = 6;
    static constexpr int ANIM_BLUE_FLAME = 7;
    static constexpr double COLOUR_MORPH_SPEED = 0.02;
    static constexpr double EYEBALL_LAG_BEHIND = 0.6;
    static constexpr double PULSE_AMOUNT = 0.12;
    static constexpr double PULSE_SPEED = 0.01;
    static constexpr double SQUISH_AMOUNT = 0.4;
    static constexpr double SQUISH_SPEED = 0.3;
    static constexpr double UNSQUISH_SPEED = 0.0375;

    explicit ShellSkin(std::shared_ptr<Shell> shell);

    void drawEye(bool isSpiked = false);
    /// Never looks up registered animations: the shell's animations only change its pose.
    void playAnimation(int animationId) override;
    void endAnimation(int animationId) override;
    void update() override;
    void dispose() override;

    /// The eye's colour for a phase of the colour cycle.
    static std::uint32_t eyeColour(double phase);

    double thrustMorphCounter() const { return _thrustMorphCounter; }
    double colourMorphCounter() const { return _colourMorphCounter; }
    void setColourMorphCounter(double phase) { _colourMorphCounter = phase; }
    void setPulseCounter(double phase) { _pulseCounter = phase; }
    const std::shared_ptr<platform::Sprite>& bottomCanvas() const { return _bottomCanvas; }
    const std::shared_ptr<platform::Sprite>& topCanvas() const { return _topCanvas; }
    const std::shared_ptr<platform::Sprite>& eyeRotationCanvas() const { return _eyeRoationCanvas; }
    const std::shared_ptr<platform::Sprite>& eyeCanvas() const { return _eyeCanvas; }
    const std::shared_ptr<platform::Image>& eyeImage() const { return _eyeImage; }

protected:
    void setUp() override;
    virtual std::shared_ptr<platform::Texture> frontTexture() const;
    void draw() override;
    void drawSkin(bool isBall = false);
    void blueFlamed(UiEvent& event);
    void bounced(UiEvent& event);

    std::shared_ptr<Shell> _shell;
    bool _isThrusting = false;
    std::shared_ptr<platform::Sprite> _bottomCanvas;
    std::shared_ptr<platform::Sprite> _eyeRoationCanvas;
    std::shared_ptr<platform::Sprite> _eyeCanvas;
    std::shared_ptr<platform::Image> _eyeImage;
    std::shared_ptr<platform::Sprite> _topCanvas;
    double _pulseCounter;
    /// A new shell leaves the cannon fully squashed.
    double _thrustMorphCounter = 1;
    double _colourMorphCounter;
    platform::Vec2 _eyePos;

private:
    void trailEye(double facingMismatch);
    void squash();
};

/// The second character's shell: the dart's front, and a left-to-right colour gradient cycling over every image,
/// which replaces every other colour there (the eye's own cycle and the blue-flame white included).
class ShellDartSkin : public ShellSkin {
public:
    using ShellSkin::ShellSkin;

    void update() override;

protected:
    std::shared_ptr<platform::Texture> frontTexture() const override;
};
