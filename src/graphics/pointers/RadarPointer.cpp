/*
 * Shows a pointer at the edge of the stage while its target is out of view. Each update converts
 * the target's position to stage coordinates, clamps it to the edges, fades the pointer in or out
 * and then moves it out of two reserved corners. The rotation comes from the unclamped position,
 * so these shifts do not change it. Once the target is killed or gone, the picture is removed for
 * good.
 */
#include "graphics/pointers/RadarPointer.h"

#include "core/utils/Utils.h"
#include "graphics/TextureList.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"
#include "world/blocks/levelBlocks/targets/Target.h"

#include <algorithm>
#include <cmath>
#include <numbers>

RadarPointer::RadarPointer(const std::shared_ptr<platform::DisplayObject>& targetSkin,
                           const std::shared_ptr<Target>& target, bool avoidOverlay)
    : _targetSkin(targetSkin), _target(target), _avoidOverlay(avoidOverlay) {}

void RadarPointer::setUp() {
    Sprite::setUp();
    touchable = false;
    const auto& handle = TextureList::i().radarPointerBase;
    auto texture = handle ? handle->texture : nullptr;
    // Without the texture the image is still made, so `_base` stays non-null and updates run as
    // usual.
    if (!texture)
        Utils::logError("Pointer picture not loaded: radarPointerBase");
    _base = platform::create<platform::Image>(texture);
    if (texture) {
        _base->pivotX = texture->width() / 2, _base->pivotY = texture->height() / 2;
        _base->scaleX = SIZE / texture->width(), _base->scaleY = SIZE / texture->height();
    }
    _base->touchable = false;
    addChild(_base);
}

void RadarPointer::update(const platform::DisplayObject& worldCanvas) {
    // Null before setting up and after the target has gone.
    if (!_base)
        return;
    const auto target = _target.lock();
    const auto skin = _targetSkin.lock();
    if (!target || !skin || target->isKilled()) {
        removeChild(_base);
        _base = nullptr;
        return;
    }
    const platform::Vec2 p = worldCanvas.localToGlobal({skin->x, skin->y});
    const auto* stage = this->stage();
    const double W = stage ? stage->stageWidth() : platform::Stage::DESIGN_WIDTH;
    const double H =
        (stage ? stage->stageHeight() : platform::Stage::DESIGN_HEIGHT) - (_avoidOverlay ? OVERLAY_BAND : 0);
    const double o = _offsetDims;

    _showing = false;
    x = p.x, y = p.y;
    // Clamping starts when the target's margin touches the edge, showing only when it is wholly
    // outside. With W 1000 and o 40, a target at 980 puts x at 960 without showing; one at 1050
    // shows.
    if (p.x + o > W)
        x = W - o, _showing = _showing || p.x - o > W;
    if (p.x - o < 0)
        x = o, _showing = _showing || p.x + o < 0;
    if (p.y + o > H)
        y = H - o, _showing = _showing || p.y - o > H;
    if (p.y - o < 0)
        y = o, _showing = _showing || p.y + o < 0;

    // The fade advances by a fixed step per call, so its duration depends on how often updates
    // come.
    if (_showing && alpha < 1)
        alpha = std::min(1.0, alpha + _fadeDeta);
    else if (!_showing && alpha > 0)
        alpha = std::max(0.0, alpha - _fadeDeta);
    if (alpha == 1)
        alpha = 0.99;

    avoidTopRight(W);
    avoidBottomLeft(H);
    // The angle is taken from the centre of the design size, not of the current stage. A target
    // diagonally down and right gives rotation 0.
    _base->rotation = std::atan2(p.y - platform::Stage::DESIGN_HEIGHT / 2, p.x - platform::Stage::DESIGN_WIDTH / 2) -
                      std::numbers::pi / 4;
}

void RadarPointer::avoidTopRight(double W) {
    const double o = _offsetDims, square = TOP_RIGHT_SQUARE;
    const double dR = W - x - o, dT = y - o;
    if (dR >= square || dT >= square)
        return;
    // Slides the pointer around the square's inner sides, so it does not jump on entering from an
    // edge. With W 1000, o 40 and a square of 100, (960, 70) has dR 0 and dT 30 and becomes (890,
    // 140).
    if (dR > dT)
        x = W - square - o, y = square - dR + o;
    else
        x = W - (square - dT) - o, y = square + o;
}

void RadarPointer::avoidBottomLeft(double H) {
    const double o = _offsetDims, square = BOTTOM_LEFT_SQUARE;
    const double dB = H - y - o, dL = x - o;
    if (dB >= square || dL >= square)
        return;
    // The same slide for the opposite corner. H already excludes the overlay band when that is
    // avoided, so the square sits above it.
    if (dB > dL)
        x = square - dB + o, y = H - square - o;
    else
        y = H - (square - dL) - o, x = square + o;
}
