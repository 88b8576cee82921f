/*
 * Builds a decal's picture and then animates it frame by frame, as the decal's flags ask. The draw
 * has to come before the first update, since pulse and dance resize _image starting from
 * _baseSize. Sizes are computed from that fixed base each time, so the animation never drifts. The
 * brambles add two event handlers that hide and show the picture between setUp and dispose.
 */
#include "skins/decals/DecalSkin.h"

#include "skins/SkinEffects.h"
#include "skins/SkinMath.h"
#include "skins/SkinPictures.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/decals/Decal.h"
#include "world/blocks/decals/Hazards.h"

#include <cmath>

namespace {

constexpr double EDITOR_HALF_ALPHA = 0.5;
/// How much of the camera's movement a parallaxing decal follows.
constexpr double PARALAX_SHARE = 4;

} // namespace

// The parameter is moved into _decal, so the later initialisers read _decal instead. A decal that
// dances without pulsing starts at phase 0.
DecalSkin::DecalSkin(std::shared_ptr<Decal> decal)
    : EditableSkin(decal), _decal(std::move(decal)), _phase(_decal->pulses ? SkinRandom::next() : 0),
      _previousCharacter(_decal->forCharacter) {
    _subCanvas = platform::create<platform::Sprite>();
}

bool DecalSkin::isChanged() {
    if (_decal->forCharacter != _previousCharacter) {
        // Stored before returning, so one change of character is reported once.
        _previousCharacter = _decal->forCharacter;
        return true;
    }
    return EditableSkin::isChanged();
}

void DecalSkin::draw() {
    // The decal's width and height are half sizes: 50 by 30 is drawn 130 by 78, or 100 by 60 for a
    // bouncer.
    _baseSize = {2 * _decal->width(), 2 * _decal->height()};
    if (!dynamic_cast<const Bouncer*>(_decal.get()))
        _baseSize = _baseSize * DRAWN_SIZE;
    const auto texture = SkinPictures::decal(_decal->texture.name);
    _image = platform::create<SkewedImage>(texture);
    _image->pivotX = texture->width() / 2;
    if (_decal->dances) {
        // With the pivot on the bottom edge, sway and stretch leave that edge in place; the shift
        // by half the height keeps the resting picture centred.
        _image->pivotY = texture->height();
        _image->y = _baseSize.y / 2;
    } else {
        _image->pivotY = texture->height() / 2;
    }
    _image->setWidth(_baseSize.x);
    _image->setHeight(_baseSize.y);
    if (_decal->behindGround)
        _subCanvas->addChild(_image);
    else
        addChild(_image);
    const bool halfAlpha = WorldServices::isEditingLevel() && _decal->forCharacter == &Character::FIREBALL;
    alpha = _subCanvas->alpha = halfAlpha ? EDITOR_HALF_ALPHA : 1;
    EditableSkin::draw();
}

void DecalSkin::update() {
    EditableSkin::update();
    // A decal with both flags advances the shared phase twice a frame, and the dance's height
    // replaces the pulse's.
    if (_decal->pulses)
        pulse();
    if (_decal->dances)
        dance();
    if (_decal->paralaxes)
        paralax();
}

void DecalSkin::pulse() {
    SkinMath::advanceToZero(_phase, PULSE_STEP);
    const double wave = std::sin(SkinMath::TWO_PI * _phase);
    _image->setWidth(_baseSize.x * (1 + wave / 20));
    _image->setHeight(_baseSize.y * (1 + wave / 10));
}

void DecalSkin::dance() {
    SkinMath::advanceToZero(_phase, DANCE_STEP);
    _image->skewX = std::sin(SkinMath::TWO_PI * _phase) / 10;
    _image->setHeight(_baseSize.y + 10 * std::sin(2 * SkinMath::TWO_PI * _phase));
}

void DecalSkin::paralax() {
    const auto& screenCentre = ArenaState::i().screenPos;
    if (!screenCentre)
        return;
    const platform::Vec2 offset = _decal->pos() - *screenCentre;
    // A decal 400 to the right of the screen centre has its sub canvas moved 100 to the left.
    _subCanvas->x -= offset.x / PARALAX_SHARE;
    _subCanvas->y -= offset.y / PARALAX_SHARE;
}

BlueBramblesSkin::BlueBramblesSkin(std::shared_ptr<BlueBrambles> brambles)
    : DecalSkin(brambles), _brambles(std::move(brambles)) {}

void BlueBramblesSkin::setUp() {
    DecalSkin::setUp();
    const auto me = self<BlueBramblesSkin>();
    _brambles->dispatcher().listen<&BlueBramblesSkin::burnUp>(UiEvent::BURN_UP, me);
    _brambles->dispatcher().listen<&BlueBramblesSkin::reset>(UiEvent::RESET, me);
}

void BlueBramblesSkin::burnUp(UiEvent&) {
    WorldServices::burst("bramblesBurned", _brambles->pos());
    WorldServices::sound("hitBrambleChrystal");
    // Hidden rather than removed, so that a reset can show the same picture again.
    _image->visible = false;
}

void BlueBramblesSkin::reset(UiEvent&) {
    _image->visible = true;
}

void BlueBramblesSkin::dispose() {
    DecalSkin::dispose();
    const auto me = self<BlueBramblesSkin>();
    _brambles->dispatcher().unlisten<&BlueBramblesSkin::burnUp>(UiEvent::BURN_UP, me);
    _brambles->dispatcher().unlisten<&BlueBramblesSkin::reset>(UiEvent::RESET, me);
}
