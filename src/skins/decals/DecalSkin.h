#pragma once

#include "gui/skins/EditableSkin.h"
#include "skins/SkewedImage.h"

#include <memory>

class Decal;
class Character;

/// The visual of every decal: its kind's picture, drawn 30 % larger than its box (a bouncer at its box), animated
/// by the kind's flags and placed in front of the terrain or, for a behind-ground kind, on the sub canvas that the
/// view shows beneath it.
///
/// A pulse swells the picture, more in height than width; a dance sways and stretches it about its bottom edge; a
/// parallax shifts the sub canvas by a quarter of the decal's offset from the screen centre, so a behind-ground
/// decal follows the camera by a quarter of its movement. Pulse and dance share one phase. While a level is edited,
/// FIREBALL's decals show at half alpha.
class DecalSkin : public EditableSkin {
public:
    static constexpr double DRAWN_SIZE = 1.3;
    static constexpr double PULSE_STEP = 0.018;
    static constexpr double DANCE_STEP = 0.036;

    explicit DecalSkin(std::shared_ptr<Decal> decal);

    const std::shared_ptr<Decal>& decalDef() const { return _decal; }
    /// A changed character counts as a change, besides the selection and the size.
    bool isChanged() override;
    void update() override;

    const std::shared_ptr<SkewedImage>& image() const { return _image; }
    platform::Vec2 baseSize() const { return _baseSize; }
    double phase() const { return _phase; }

protected:
    void draw() override;

    std::shared_ptr<Decal> _decal;
    std::shared_ptr<SkewedImage> _image;
    platform::Vec2 _baseSize;
    double _phase;
    const Character* _previousCharacter;

private:
    void pulse();
    void dance();
    void paralax();
};

/// The small coin: its bob and dodge move the model itself.
class CoinSkin : public DecalSkin {
public:
    using DecalSkin::DecalSkin;
};

class RockSkin : public DecalSkin {
public:
    using DecalSkin::DecalSkin;
};

class BlueFlamesSkin : public DecalSkin {
public:
    using DecalSkin::DecalSkin;
};

class BlueBrambles;

/// Blue brambles: hidden in a burst and a chime when a blue-flamed shell burns them, back when the shell explodes.
class BlueBramblesSkin : public DecalSkin {
public:
    explicit BlueBramblesSkin(std::shared_ptr<BlueBrambles> brambles);

    void dispose() override;

protected:
    void setUp() override;
    void burnUp(UiEvent& event);
    void reset(UiEvent& event);

    std::shared_ptr<BlueBrambles> _brambles;
};
