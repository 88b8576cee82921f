/*
 * Draws the four decals that need more than the shared decal picture: the star, the bouncer, the
 * eye and the syphon. Their draw methods run DecalSkin::draw first, because it builds _image and
 * _baseSize, and then add to that result or replace it. Where a skin has its own update, the base
 * update comes first too, so its own values for the frame win. The star and the bouncer move the
 * sub canvas, the eye moves only its pupil, and the syphon's column is fixed once drawn.
 */
#include "skins/decals/AnimatedDecalSkins.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "core/utils/Utils.h"
#include "platform/scene/BlendMode.h"
#include "skins/SkinEffects.h"
#include "skins/SkinMath.h"
#include "skins/SkinPictures.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Shell.h"
#include "world/blocks/decals/Coins.h"
#include "world/blocks/decals/Hazards.h"
#include "world/blocks/decals/VisualDecals.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double BOB_STEP = 0.01;
constexpr double BOB_HEIGHT = 20;
constexpr double SPIN_STEP = 0.03;
constexpr int WORLD_STYLES = 4;

/// Takes the decal's own picture off the skin; a behind-ground kind keeps it on its sub canvas.
void removeDecalImage(const Skin& skin, const std::shared_ptr<SkewedImage>& image) {
    if (image && image->parent().get() == &skin)
        image->removeFromParent();
}

} // namespace

// The star.

LargeCoinSkin::LargeCoinSkin(std::shared_ptr<LargeCoin> star)
    : DecalSkin(std::move(star)), _bobPhase(SkinRandom::next()), _spinAngle(SkinRandom::next() * SkinMath::TWO_PI) {}

void LargeCoinSkin::draw() {
    DecalSkin::draw();
    if (WorldServices::isEditingLevel() && _decal->forCharacter == &Character::DART) {
        _image->blendMode = platform::BlendMode::ADD;
        // Phase 0.5 puts the bob at sin(pi) = 0, its middle height, so these stars start alike
        // instead of at a random height.
        _bobPhase = 0.5;
    }
}

void LargeCoinSkin::update() {
    DecalSkin::update();
    SkinMath::advanceToZero(_bobPhase, BOB_STEP);
    // Set afresh from the model's position, so the offset of up to 20 either way never adds up.
    _subCanvas->y = _decal->pos().y + BOB_HEIGHT * std::sin(SkinMath::TWO_PI * _bobPhase);
    // The step runs between 0.03 at phase 0.5 and 0.06 at phase 0, both moments when the star
    // passes its middle height.
    _spinAngle += SPIN_STEP + SPIN_STEP * (std::cos(SkinMath::TWO_PI * _bobPhase) + 1) / 2;
    _subCanvas->rotation = _spinAngle;
}

// The bouncer.

void BouncerSkin::draw() {
    DecalSkin::draw();
    const auto centre = SkinPictures::texture(TextureList::i().bouncerCentre, "bouncerCentre");
    _centre = platform::create<platform::TiledImage>(centre, _image->width(), _image->height());
    _centre->pivotX = _centre->boxWidth() / 2;
    _centre->pivotY = _centre->boxHeight() / 2;
    // Index 0 puts the tiles beneath whatever the sub canvas already holds, such as the picture of
    // a behind-ground decal.
    _subCanvas->addChildAt(_centre, 0);
}

void BouncerSkin::playAnimation(int) {
    // A bounce during a running spring starts it over from the first frame.
    _bounceCounter = BOUNCE_LENGTH;
}

void BouncerSkin::update() {
    DecalSkin::update();
    if (_bounceCounter < 0)
        return;
    // The counter runs from 20 down to 0 and rests at -1. With a longest side of 120, the first
    // frame has p = 0, offset -99 and scale 21/120; at p = 0.5 the offset is about 36 and the
    // scale 1.3; at p = 1 the swing has died out and the scale is 121/120.
    const double p = 1 - double(_bounceCounter) / BOUNCE_LENGTH;
    const double offset = 1 - BOUNCE_STRENGTH * (1 - p) * std::cos(2.5 * std::numbers::pi * p);
    const double longest = std::max(_baseSize.x, _baseSize.y);
    if (longest > 0)
        _subCanvas->setScale((longest + offset) / longest);
    --_bounceCounter;
}

// The eye.

void EyeBallSkin::draw() {
    DecalSkin::draw();
    removeDecalImage(*this, _image);
    const auto& list = TextureList::i();
    const double width = 2 * _decal->width(), height = 2 * _decal->height();
    addChild(SkinPictures::centred(list.eyeBack, "eyeBack", width, height));
    const auto pupil = SkinPictures::texture(list.eyePupil, "eyePupil");
    _pupil = platform::create<platform::Image>(pupil);
    _pupil->pivotX = pupil->width() / 2;
    _pupil->pivotY = pupil->height() / 2;
    _pupil->setWidth(width);
    _pupil->setHeight(height);
    addChild(_pupil);
    addChild(SkinPictures::centred(list.eyeSpecular, "eyeSpecular", width, height));
}

void EyeBallSkin::update() {
    DecalSkin::update();
    const auto& shell = ArenaState::i().shell();
    if (!shell)
        return;
    // The pupil is a child of this skin and turns with it, so the skin's own rotation is taken off
    // the angle to the shell.
    const double look = Utils::angleOfVector(shell->pos() - _decal->pos()) - rotation;
    const platform::Vec2 target = platform::Vec2{std::cos(look), std::sin(look)} * (_decal->width() / 4);
    // Averaging with the target closes half the gap: towards 10, the pupil goes 0, 5, 7.5, 8.75.
    _pupil->x = (_pupil->x + target.x) / 2;
    _pupil->y = (_pupil->y + target.y) / 2;
}

// The syphon.

SyphonSkin::SyphonSkin(std::shared_ptr<Syphon> syphon)
    : DecalSkin(std::move(syphon)), _worldIndex(ArenaState::i().levelStyleId() - 1) {
    // Style ids count from 1, so styles 1 to 4 become indexes 0 to 3. The draw indexes its arrays
    // without a check and relies on this range.
    if (_worldIndex < 0 || _worldIndex >= WORLD_STYLES) {
        // Syphons are painted for the four world styles only; any other style borrows the first world's.
        LogUtils::logError("No syphon pictures for level style", _worldIndex + 1);
        _worldIndex = 0;
    }
}

void SyphonSkin::draw() {
    DecalSkin::draw();
    removeDecalImage(*this, _image);
    _pieces.clear();
    const auto& list = TextureList::i();
    const TextureList::Handle* stumps[] = {&list.syphonStumpWorld1, &list.syphonStumpWorld2, &list.syphonStumpWorld3,
                                           &list.syphonStumpWorld4};
    const std::vector<TextureList::Handle>* pieces[] = {&list.syphonPiecesWorld1, &list.syphonPiecesWorld2,
                                                        &list.syphonPiecesWorld3, &list.syphonPiecesWorld4};
    const double width = double(int(2 * _decal->width()));
    auto column = platform::create<platform::Sprite>();
    const std::string world = std::to_string(_worldIndex + 1);
    auto stump = SkinPictures::centred(*stumps[_worldIndex], "syphonStumpWorld" + world, width);
    column->addChild(stump);

    const auto& kinds = *pieces[_worldIndex];
    const double bottom = Config::ARENA_BOUNDS.y + Config::ARENA_BOUNDS.height;
    // Measured from the decal, hence the added decal y in the loop. With a 60 high stump at y 100,
    // pieces 50 high and the arena's bottom at 300, pieces go to 30, 80, 130 and 180; the next, at
    // 230, would start below the bottom.
    double y = stump->height() / 2;
    // A syphon without width has pieces without height: none are drawn, or the column would never reach the bottom.
    while (width >= 1 && !kinds.empty() && y + _decal->pos().y < bottom) {
        // One value of the seeded generator goes to each pick, so an added or dropped call changes
        // the picks after it. With three kinds, 0.7 gives 2.1 and so index 2; the minimum keeps
        // the index inside the list.
        const auto pick = std::min(kinds.size() - 1, std::size_t(WorldRandom::seeded().next() * double(kinds.size())));
        auto piece = SkinPictures::centred(kinds[pick], "syphonPiecesWorld" + world, width);
        const double pieceHeight = piece->height();
        if (!(pieceHeight > 0))
            break;
        piece->y = y;
        column->addChild(piece);
        _pieces.push_back(piece);
        y += pieceHeight;
    }
    if (_decal->behindGround)
        _subCanvas->addChild(column);
    else
        addChild(column);
}
