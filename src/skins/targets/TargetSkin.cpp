/*
 * Draws the targets and shows their changes of state. Each kind builds its pictures in draw and
 * calls TargetSkin::draw last, because the editor look is applied to the _image just made.
 * Animation ids lead to isHit, lowLight and relight, except for the baddie and the parasite, which
 * take a picture off whatever the id. Members keep hold of pictures taken out of the scene, so
 * update can go on animating them and a relight can put them back.
 */
#include "skins/targets/TargetSkin.h"

#include "core/Config.h"
#include "gui/tweens/EasingUtils.h"
#include "gui/tweens/UiServices.h"
#include "platform/scene/BlendMode.h"
#include "skins/SkinEffects.h"
#include "skins/SkinMath.h"
#include "skins/SkinPictures.h"
#include "world/WorldServices.h"
#include "world/blocks/levelBlocks/targets/TargetFactory.h"

#include <cmath>
#include <numbers>

namespace {

// The target's height is a half-height, so 2 makes it whole and 1.8 enlarges it: 35 gives 126.
constexpr double SIZE_PER_HEIGHT = 2 * 1.8;
constexpr double HALF_ALPHA = 0.5;
constexpr double RELIGHT_FADE_MILLIS = 4000;
constexpr double PULSE_SQUASH = 0.15;

// Stretches one axis while it squeezes the other: an amount of 0.15 at phase 0.25 gives 1.15 by
// 0.85. It overwrites both scales, so it must act on a holding sprite and not on a picture sized
// by its own scale.
void pulse(platform::DisplayObject& object, double amount, double phase) {
    const double wave = amount * std::sin(SkinMath::TWO_PI * phase);
    object.scaleX = 1 + wave;
    object.scaleY = 1 - wave;
}

// Wraps a picture in a sprite of its own, so that animating the sprite's scale leaves the
// picture's drawn size alone.
std::shared_ptr<platform::Sprite> holding(const std::shared_ptr<platform::DisplayObject>& picture) {
    auto container = platform::create<platform::Sprite>();
    container->addChild(picture);
    return container;
}

void attachOnTop(platform::DisplayObjectContainer& parent, const std::shared_ptr<platform::DisplayObject>& child) {
    if (child)
        parent.addChild(child);
}

// Null and already detached children are passed over, so a state can be entered twice.
void takeOut(const std::shared_ptr<platform::DisplayObject>& child) {
    if (child && child->parent())
        child->removeFromParent();
}

} // namespace

TargetSkin::TargetSkin(std::shared_ptr<Target> target) : EditableSkin(target), _target(std::move(target)) {}

double TargetSkin::baseSize() const {
    return _target->height() * SIZE_PER_HEIGHT;
}

bool TargetSkin::isDartInEditor() const {
    return WorldServices::isEditingLevel() && &_target->forCharacter() == &Character::DART;
}

void TargetSkin::draw() {
    EditableSkin::draw();
    const bool dart = isDartInEditor();
    // Set in both cases, so a redraw after a change of character brings back full alpha.
    alpha = dart ? HALF_ALPHA : 1;
    if (dart && _image)
        _image->blendMode = platform::BlendMode::ADD;
}

void TargetSkin::playAnimation(int animationId) {
    switch (animationId) {
    case Target::HIT_ANIMATION: isHit(); break;
    case Target::RELIGHT: relight(); break;
    case Target::LOWLIGHT: lowLight(); break;
    default: break;
    }
}

// The baddie.

void BaddieSkin::draw() {
    _imageHeight = baseSize();
    const auto texture = SkinPictures::texture(TextureList::i().baddie, "baddie");
    _image = platform::create<platform::Image>(texture);
    // The pivot lies on the bottom edge, so changes in size leave the baddie's foot where it is; y
    // then centres the resting picture.
    _image->pivotX = texture->width() / 2;
    _image->pivotY = texture->height();
    _image->setWidth(_imageHeight);
    _image->setHeight(_imageHeight);
    _image->y = _imageHeight / 2;
    addChild(_image);
    if (isDartInEditor())
        _animationPercent = 0.5;
    TargetSkin::draw();
}

void BaddieSkin::playAnimation(int) {
    // The member still holds the picture, which update keeps resizing.
    takeOut(_image);
}

void BaddieSkin::update() {
    TargetSkin::update();
    SkinMath::advanceToZero(_animationPercent, 0.018);
    const double turn = SkinMath::TWO_PI * _animationPercent;
    // The height trails the width by 0.08 of a cycle. At a size of 126 and phase 0.25 the width is
    // 111 and the height about 139.
    _image->setHeight(_imageHeight + 15 * std::sin(turn - SkinMath::TWO_PI * 0.08));
    _image->setWidth(_imageHeight - 15 * std::sin(turn));
}

// The parasite.

void ParasiteSkin::draw() {
    const auto& list = TextureList::i();
    _image = SkinPictures::centred(list.blowHoleHit, "blowHoleHit", IMAGE_HEIGHT, IMAGE_HEIGHT);
    addChild(_image);
    _childJelly = holding(SkinPictures::centred(list.teenJelly, "teenJelly", IMAGE_HEIGHT * 1.35, IMAGE_HEIGHT * 1.35));
    addChild(_childJelly);
    const double parasiteSize = IMAGE_HEIGHT / 0.9;
    auto parasite = SkinPictures::centred(list.parasite, "parasite", parasiteSize, parasiteSize);
    // The offset sits on the picture inside the holding sprite, so the throb scales about the
    // jelly's centre and the parasite's distance from it swells as well.
    parasite->y += -parasiteSize / 2.7;
    _parasite = holding(parasite);
    addChild(_parasite);
    _parasiteSinTimer = SkinRandom::next();
    TargetSkin::draw();
}

void ParasiteSkin::playAnimation(int) {
    takeOut(_parasite);
}

void ParasiteSkin::update() {
    // The jelly pulses at a quarter of its speed, 0.005 a frame, until the target is activated.
    SkinMath::advanceToZero(_pulseTimer, _target->targetActivated() ? PULSE_SPEED : PULSE_SPEED / 4);
    _parasiteSinTimer += 0.015;
    const double s = _parasiteSinTimer;
    // The throb's step climbs from 0.02 at s = 0 to 0.17 at s = 0.5, drops to about 0.07 just
    // after and eases back to 0.02 near s = 1.
    SkinMath::advanceToZero(_parasitePulseTimer, s > 0.5 ? (1 - s) * 0.1 + 0.02 : s * 0.3 + 0.02);
    if (_parasiteSinTimer > 1)
        _parasiteSinTimer = 0;
    pulse(*_childJelly, PULSE_SQUASH, _pulseTimer);
    pulse(*_parasite, 0.08, _parasitePulseTimer);
    TargetSkin::update();
}

// The teen jelly.

void TeenJellySkin::draw() {
    const auto& list = TextureList::i();
    const double size = baseSize();
    _image = SkinPictures::centred(list.blowHoleHit, "blowHoleHit", size, size);
    addChild(_image);
    const double roots[] = {-30, 30};
    for (std::size_t i = 0; i < _wavyTentacles.size(); ++i) {
        auto tentacle = platform::create<TeenagerWavyTentacle>(6, 40);
        // Half a turn makes the hanging chain point up. The tentacles are added before the jelly,
        // which therefore covers their roots.
        tentacle->rotation = std::numbers::pi;
        tentacle->x = roots[i];
        addChild(tentacle);
        _wavyTentacles[i] = tentacle;
    }
    _childJelly = holding(SkinPictures::centred(list.teenJellyBright, "teenJellyBright", 0.9 * size, 0.9 * size));
    addChild(_childJelly);
    // Built now but not added to the scene; lowLight attaches it.
    _childJellyHit = holding(SkinPictures::centred(list.teenJelly, "teenJelly", 1.15 * size, 1.15 * size));
    TargetSkin::draw();
}

void TeenJellySkin::isHit() {
    lowLight();
    for (const auto& tentacle : _wavyTentacles)
        tentacle->isHit();
}

// Swaps the bright jelly for the dull one. A low light alone leaves the tentacles' pictures as
// they are, which isHit changes on top of this.
void TeenJellySkin::lowLight() {
    takeOut(_childJelly);
    attachOnTop(*this, _childJellyHit);
}

void TeenJellySkin::relight() {
    attachOnTop(*this, _childJelly);
    EasingUtils::fadeIn(_image, RELIGHT_FADE_MILLIS);
    EasingUtils::fadeIn(_childJelly, RELIGHT_FADE_MILLIS);
}

void TeenJellySkin::update() {
    const bool destroyed = _target->targetActivated();
    SkinMath::advanceToZero(_pulseTimer, destroyed ? PULSE_SPEED * 0.75 : PULSE_SPEED);
    pulse(*_childJelly, PULSE_SQUASH, _pulseTimer);
    // Both jellies follow one timer, attached or not, so the swap between them causes no jump in
    // the pulse.
    pulse(*_childJellyHit, PULSE_SQUASH, _pulseTimer);
    for (const auto& tentacle : _wavyTentacles)
        tentacle->update(destroyed);
    TargetSkin::update();
}

// The blow hole.

BlowHoleSkin::BlowHoleSkin(std::shared_ptr<BlowHole> blowHole) : TargetSkin(blowHole), _blowHole(std::move(blowHole)) {}

void BlowHoleSkin::setUp() {
    TargetSkin::setUp();
    // A random start keeps several blow holes from glowing in step.
    setGlowPulse(SkinRandom::next());
}

void BlowHoleSkin::draw() {
    const auto& list = TextureList::i();
    const bool desktop = !Config::MOBILE_VERSION;
    const double size = baseSize();
    // Added first on desktop to lie beneath the rest; on phones it stays out of the scene until a
    // hit or a low light attaches it.
    _hitImage = SkinPictures::centred(list.blowHoleHit, "blowHoleHit", size, size);
    if (desktop)
        addChild(_hitImage);
    _image = SkinPictures::centred(list.blowHole, "blowHole", size, size);
    if (desktop)
        _image->blendMode = platform::BlendMode::ADD;
    addChild(_image);
    // Cleared so that phones end up with null rings, which update and the attach helpers check
    // for.
    _glow.reset();
    _glow2.reset();
    if (desktop) {
        const double imageWidth = _image->width();
        for (auto* ring : {&_glow, &_glow2}) {
            auto picture = SkinPictures::centred(list.blowHoleGlow, "blowHoleGlow", 2 * imageWidth, 2 * imageWidth);
            picture->blendMode = platform::BlendMode::ADD;
            *ring = holding(picture);
            (*ring)->y = -0.15 * imageWidth;
            addChild(*ring);
        }
    }
    TargetSkin::draw();
}

// The part that a hit and a low light share: the glowing look goes and the hit picture shows.
void BlowHoleSkin::detachStandingLook() {
    takeOut(_image);
    takeOut(_glow);
    takeOut(_glow2);
    attachOnTop(*this, _hitImage);
}

void BlowHoleSkin::isHit() {
    detachStandingLook();
    _childJelly = holding(SkinPictures::centred(TextureList::i().babyJelly, "babyJelly", baseSize(), baseSize()));
    // Starts at nothing, so the jelly is not seen at full size before the tween takes over.
    _childJelly->setScale(0);
    addChild(_childJelly);
    // A weak pointer keeps the tween's callback from holding the skin alive. Until startPulsing
    // has run, update leaves the jelly's scale to the tween.
    std::weak_ptr<BlowHoleSkin> weak = self<BlowHoleSkin>();
    EasingUtils::growShrink(_childJelly, 500, 0, 1, EasingUtils::easeCubicBezierOvershootIn, false, [weak] {
        if (auto skin = weak.lock())
            skin->startPulsing();
    });
}

void BlowHoleSkin::lowLight() {
    detachStandingLook();
}

void BlowHoleSkin::relight() {
    // The fade runs on a parent sprite because update sets the alpha of the picture and of the
    // rings each frame and would overwrite a fade made on them directly.
    auto fade = platform::create<platform::Sprite>();
    addChild(fade);
    for (const auto& picture : {std::static_pointer_cast<platform::DisplayObject>(_image),
                                std::static_pointer_cast<platform::DisplayObject>(_glow),
                                std::static_pointer_cast<platform::DisplayObject>(_glow2)})
        attachOnTop(*fade, picture);
    EasingUtils::fadeIn(fade, RELIGHT_FADE_MILLIS);
    // Held weakly: a level left within these frames takes the skin and the blow hole with it, and no emitter
    // starts for either.
    std::weak_ptr<BlowHoleSkin> weakSkin = self<BlowHoleSkin>();
    std::weak_ptr<BlowHole> weakHole = _blowHole;
    UiServices::onNextFrame(
        [weakSkin, weakHole] {
            const auto skin = weakSkin.lock();
            const auto hole = weakHole.lock();
            // A disposed skin may still be held elsewhere, so a successful lock is not enough and
            // the flag that dispose sets is tested too.
            if (skin && hole && !skin->_disposed)
                WorldServices::follow("blowHoleEmit", hole);
        },
        EMITTER_RESTART_DELAY);
}

// Stays near 1 for most of the cycle and then drops: 1 at phase 0, about 0.97 at 0.5 and 0 at 1.
double BlowHoleSkin::glowAlpha(double phase) {
    return 1 - std::pow(std::sin(phase * std::numbers::pi / 2), 10);
}

// Eases from 0 at phase 0 through 0.5 at 0.5 to 1 at phase 1. The ring is fully transparent when
// it is largest, which hides its jump back to nothing.
double BlowHoleSkin::glowScale(double phase) {
    return (1 - std::cos(phase * std::numbers::pi)) / 2;
}

void BlowHoleSkin::update() {
    if (_glow && _glow2) {
        // The phases are passed as pointers so that the advance below reaches the members.
        for (auto [ring, phase] : {std::pair{_glow.get(), &_glowPulse}, std::pair{_glow2.get(), &_glowPulse2}}) {
            ring->alpha = glowAlpha(*phase);
            ring->setScale(glowScale(*phase));
            SkinMath::advanceWrapping(*phase, 0.005);
        }
        // The alpha swings between 0.24 and 0.64, twice per ring cycle, which matches two rings
        // half a cycle apart. Without rings the picture keeps its alpha.
        _image->alpha = ((std::sin(4 * std::numbers::pi * _glowPulse + std::numbers::pi) + 1) / 2 + 0.6) * 0.4;
    }
    if (_isPulsing && _childJelly) {
        SkinMath::advanceToZero(_pulseTimer, PULSE_SPEED);
        pulse(*_childJelly, 0.1, _pulseTimer);
    }
    TargetSkin::update();
}

void BlowHoleSkin::dispose() {
    _disposed = true;
    TargetSkin::dispose();
}
