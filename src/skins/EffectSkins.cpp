/*
 * Draws a gib, a shockwave, a grappling hook and an editor marker. In each skin draw() attaches
 * the pictures, and where there is an update() it reads the world object again to set size, place
 * or opacity. The shockwave and hook updates use images that draw() makes, so draw() has to run
 * first. The marker differs: its constructor makes the icon, and setUp() and dispose() pair its
 * mouse listeners.
 */
#include "skins/EffectSkins.h"

#include "core/utils/Utils.h"
#include "graphics/TextureManager.h"
#include "gui/tweens/EasingUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibTooltip.h"
#include "platform/clips/Clip.h"
#include "platform/scene/BlendMode.h"
#include "skins/SkinPictures.h"
#include "world/arena/ArenaState.h"
#include "world/arena/abilities/GrapplingHook.h"
#include "world/blocks/Gib.h"
#include "world/blocks/Shell.h"
#include "world/blocks/Shockwave.h"
#include "world/blocks/levelBlocks/Fruit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

GibSkin::GibSkin(std::shared_ptr<Gib> gib) : Skin(std::move(gib)) {}

void GibSkin::draw() {
    auto holder = platform::create<platform::Sprite>();
    // The skinnable's width runs from centre to edge, so twice that is the full width.
    holder->addChild(SkinPictures::centred(TextureList::i().gib, "gib", 2 * _skinnable->width()));
    addChild(holder);
}

ShockwaveSkin::ShockwaveSkin(std::shared_ptr<Shockwave> shockwave)
    : Skin(shockwave), _shockwave(std::move(shockwave)) {}

void ShockwaveSkin::draw() {
    const auto texture = SkinPictures::texture(TextureList::i().shockwave, "shockwave");
    _ring = platform::create<platform::Image>(texture);
    _ring->pivotX = texture->width() / 2;
    _ring->pivotY = texture->height() / 2;
    // Starts at nothing, so no full-size ring shows before the first update() sets the scale.
    _ring->setScale(0);
    _ring->blendMode = platform::BlendMode::ADD;
    auto holder = platform::create<platform::Sprite>();
    holder->addChild(_ring);
    addChild(holder);
}

void ShockwaveSkin::update() {
    Skin::update();
    const double through = _shockwave->percentThrough();
    // An exponent below 1 makes the ring grow fast at first. A quarter of the way through, 0.25 to
    // the power 0.43 is about 0.55, so the ring is already some 331 pixels wide while its alpha is
    // still 0.56.
    const double size = std::pow(through, 0.43) * SHOCKWAVE_SIZE;
    const auto& texture = _ring->texture();
    _ring->scaleX = size / texture->width();
    _ring->scaleY = size / texture->height();
    _ring->alpha = (1 - through) * (1 - through);
}

GrapplingHookSkin::GrapplingHookSkin(std::shared_ptr<GrapplingHook> hook)
    : Skin(hook), _grapplingHook(std::move(hook)) {}

void GrapplingHookSkin::draw() {
    auto canvas = platform::create<platform::Sprite>();
    const auto ropeTexture = SkinPictures::texture(TextureList::i().grappleRope, "grappleRope");
    // The width starts at 0 because the rope's length is known only in update(). The tile scale
    // fits one tile to the rope's height, so the texture repeats along the length alone.
    _rope = platform::create<platform::TiledImage>(ropeTexture, 0, ROPE_HEIGHT);
    _rope->tileScale = ROPE_HEIGHT / ropeTexture->height();
    _rope->y = -ROPE_HEIGHT / 2;
    canvas->addChild(_rope);
    // Drawn pointing up: a quarter turn about its top-left corner points it along the rope, away from the shell.
    _hook = SkinPictures::image(TextureList::i().grappleHook, "grappleHook");
    _hook->setWidth(HOOK_SIZE);
    _hook->setHeight(HOOK_SIZE);
    _hook->rotation = std::numbers::pi / 2;
    // After the quarter turn the picture lies to the left of its x and below its y, so half its
    // size upwards centres it on the rope.
    _hook->y = -HOOK_SIZE / 2;
    canvas->addChild(_hook);
    addChild(canvas);
    _canvas = canvas;
}

// Empty only while no shell has been seen yet; update() then uses the hook's own position, which
// gives a rope of length 0.
std::optional<platform::Vec2> GrapplingHookSkin::shellPosition() {
    if (const auto& shell = ArenaState::i().shell())
        _lastShellPos = shell->pos();
    return _lastShellPos;
}

void GrapplingHookSkin::update() {
    // Returning before the base update and the layout below is what freezes the pose during the
    // fade. The lower bound keeps alpha at 0 if the timer runs below it.
    if (_grapplingHook->finishingTimer < 1) {
        alpha = std::max(0.0, _grapplingHook->finishingTimer);
        return;
    }
    Skin::update();
    if (_grapplingHook->overMaxLength && !_ropeFaded) {
        // The flag lets the fade start once; without it, each update over the limit would start
        // another.
        _ropeFaded = true;
        EasingUtils::fadeOut(_rope, ROPE_FADE_MILLIS);
    }
    const platform::Vec2 hookPos = _grapplingHook->pos();
    const platform::Vec2 shellPos = shellPosition().value_or(hookPos);
    // The skin's origin is the midpoint between shell and hook, with its x axis towards the hook.
    // For a shell at (100, 100) and a hook at (400, 500) the length is 500, the rope runs from
    // -250 to 250, the picture's tip is at 270 and the skin sits at (250, 300).
    const platform::Vec2 v = hookPos - shellPos;
    const double length = std::hypot(v.x, v.y);
    _rope->setBoxSize(length, ROPE_HEIGHT);
    _rope->x = -length / 2;
    _hook->x = length / 2 + HOOK_REACH;
    x = (hookPos.x + shellPos.x) / 2;
    y = (hookPos.y + shellPos.y) / 2;
    rotation = Utils::angleOfVector(v);
}

OverviewAnchorSkin::OverviewAnchorSkin(std::shared_ptr<OverviewAnchor> anchor) : MovableSkin(std::move(anchor)) {
    const auto& source = iconSource();
    // An unset source, a source that returns null and a failed conversion all end in the fallback
    // picture below.
    if (auto clip = source ? source() : nullptr)
        _icon = TextureManager::i().imageFromSprite(ICON, *clip);
    if (!_icon)
        _icon = SkinPictures::image(nullptr, ICON);
}

// One source shared by all anchors, returned by reference so that it can be assigned. An anchor
// reads it only in its constructor, so a later change does not reach existing icons.
std::function<std::shared_ptr<platform::clips::Clip>()>& OverviewAnchorSkin::iconSource() {
    static std::function<std::shared_ptr<platform::clips::Clip>()> source;
    return source;
}

void OverviewAnchorSkin::setUp() {
    MovableSkin::setUp();
    // The tooltip is made before the listeners are added, because both handlers use it unchecked.
    _tooltip = QuibTooltip::forDisplayObject(self<OverviewAnchorSkin>(), TOOLTIP);
    if (const auto hub = UiServices::inputHub()) {
        const auto me = self<OverviewAnchorSkin>();
        hub->listen<&OverviewAnchorSkin::mouseUp>("mouseUp", me);
        hub->listen<&OverviewAnchorSkin::mouseDown>("mouseDown", me);
    }
}

void OverviewAnchorSkin::draw() {
    // The anchor cannot be deleted, so the editor look is the outline alone.
    if (_editing)
        drawOutline();
    // Index 0 puts the icon beneath the outline.
    addChildAt(_icon, 0);
    placeIcon();
}

void OverviewAnchorSkin::placeIcon() {
    _icon->x = -_skinnable->width();
    _icon->y = -_skinnable->height();
}

void OverviewAnchorSkin::update() {
    MovableSkin::update();
    placeIcon();
}

void OverviewAnchorSkin::mouseUp(platform::Event&) {
    _tooltip->setEnabled(true);
}

void OverviewAnchorSkin::mouseDown(platform::Event&) {
    _tooltip->setEnabled(false);
}

// Takes back the registrations of setUp(); event names and handlers must match the ones there.
void OverviewAnchorSkin::dispose() {
    MovableSkin::dispose();
    if (const auto hub = UiServices::inputHub()) {
        const auto me = self<OverviewAnchorSkin>();
        hub->unlisten<&OverviewAnchorSkin::mouseUp>("mouseUp", me);
        hub->unlisten<&OverviewAnchorSkin::mouseDown>("mouseDown", me);
    }
}
