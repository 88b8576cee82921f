/*
 * Takes a tooltip through waiting, fading in and showing. A hover starts a timer, the timer places
 * the shared clip near the pointer at alpha 0, and a frame listener then raises the alpha. The two
 * factories connect the same startHover and endHover to the events of native clips and of GPU
 * objects. File-level state holds the clip, its source and the hovered tooltip, which lets a new
 * hover end the previous one. endHover undoes whichever stage has been reached.
 */
#include "gui/widgets/QuibTooltip.h"

#include "core/utils/QuibUtils.h"
#include "gui/tweens/UiServices.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"
#include "platform/scene/DisplayEvents.h"

#include <cmath>

using platform::clips::Clip;

namespace {

constexpr double TEXT_MARGIN = 15;
constexpr double MIN_WIDTH = 20;
// Near the right edge the tooltip ends this far right of the pointer instead of starting at it.
constexpr double EDGE_ROOM = 50;
constexpr double FLIP_OFFSET = 25;
constexpr double BELOW_POINTER = 30;

struct Shared {
    std::function<std::shared_ptr<Clip>()> source;
    std::shared_ptr<Clip> gfx;
    // Weak, so that this record does not keep a tooltip alive after its owners let go.
    std::weak_ptr<QuibTooltip> hovered;
};
Shared& shared() {
    static Shared s;
    return s;
}

std::shared_ptr<Clip> drawnByCode() {
    auto clip = platform::create<Clip>();
    auto bg = platform::clips::VectorShape::rectangle({0, 0, 100, 24}, platform::Color::rgb(0x1a1450, 0.92f),
                                                      platform::Color::rgb(0xffd9c0, 0.7f), 1);
    bg->setName("bg");
    auto message = platform::create<platform::clips::TextField>();
    message->setName("message");
    // The field stays 400 wide whatever the text; show resizes only the background.
    message->setBox({7, 3, 400, 20});
    // This is a copy, so the colour takes effect only through setFormat.
    auto format = message->format();
    format.color = platform::Color::rgb(0xfff3dc);
    message->setFormat(format);
    clip->addChild(bg);
    clip->addChild(message);
    // show finds both parts by these member names, as it does in a clip from the source.
    clip->setMember("bg", bg);
    clip->setMember("message", message);
    return clip;
}

} // namespace

std::shared_ptr<QuibTooltip> QuibTooltip::forClip(const std::shared_ptr<Clip>& object, std::string text) {
    auto tooltip = platform::create<QuibTooltip>(std::move(text));
    // The caller still gets a usable tooltip, but no events drive it.
    if (!object) {
        LogUtils::logError("Invalid object type in QuibTooltip", "null");
        return tooltip;
    }
    std::weak_ptr<QuibTooltip> weak = tooltip;
    object->addEventListener(
        "rollOver", {tooltip.get(), &HOVER_MILLIS},
        [weak](platform::Event&) {
            if (auto t = weak.lock())
                t->startHover();
        },
        tooltip);
    // Removal counts as an ending too, so that a clip taken away under the pointer does not leave
    // its tooltip behind.
    for (const char* ending : {"rollOut", "removedFromStage"})
        object->addEventListener(
            ending, {tooltip.get(), &FADE_MILLIS},
            [weak](platform::Event&) {
                if (auto t = weak.lock())
                    t->endHover();
            },
            tooltip);
    return tooltip;
}

std::shared_ptr<QuibTooltip> QuibTooltip::forDisplayObject(const std::shared_ptr<platform::DisplayObject>& object,
                                                           std::string text) {
    auto tooltip = platform::create<QuibTooltip>(std::move(text));
    if (!object) {
        LogUtils::logError("Invalid object type in QuibTooltip", "null");
        return tooltip;
    }
    std::weak_ptr<QuibTooltip> weak = tooltip;
    std::weak_ptr<platform::DisplayObject> watched = object;
    object->addEventListener(
        platform::TouchEvent::TOUCH, {tooltip.get(), &HOVER_MILLIS},
        [weak, watched](platform::Event& e) {
            auto t = weak.lock();
            auto o = watched.lock();
            auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
            if (!t || !o || !touch || !t->enabled())
                return;
            // Repeated hover events do not restart the wait, because startHover ignores a tooltip
            // already hovered. A touch event without a hover on the object, such as a press, ends
            // it.
            if (touch->touch(*o, platform::TouchPhase::Hover))
                t->startHover();
            else
                t->endHover();
        },
        tooltip);
    object->addEventListener(
        platform::DisplayObject::REMOVED_FROM_STAGE, {tooltip.get(), &FADE_MILLIS},
        [weak](platform::Event&) {
            if (auto t = weak.lock())
                t->endHover();
        },
        tooltip);
    return tooltip;
}

void QuibTooltip::setClipSource(std::function<std::shared_ptr<Clip>()> source) {
    shared().source = std::move(source);
    // Dropped so that the next showing asks the new source. A tooltip on screen keeps the old clip
    // until its hover ends.
    shared().gfx = nullptr;
}

std::shared_ptr<QuibTooltip> QuibTooltip::currentlyHoveredTooltip() {
    return shared().hovered.lock();
}

std::shared_ptr<Clip> QuibTooltip::theOneGfx() {
    if (!shared().gfx)
        shared().gfx = shared().source ? shared().source() : drawnByCode();
    return shared().gfx;
}

void QuibTooltip::reset() {
    shared() = Shared{};
}

void QuibTooltip::setEnabled(bool enabled) {
    _enabled = enabled;
    // Enabling again shows nothing by itself; a new hover has to start.
    if (!enabled)
        endHover();
}

void QuibTooltip::startHover() {
    if (!_enabled || _hovered)
        return;
    // The other tooltip must end first: both use the same clip, and its later endHover would take
    // that clip away from this one.
    if (auto other = currentlyHoveredTooltip(); other && other.get() != this)
        other->endHover();
    _hovered = true;
    shared().hovered = self<QuibTooltip>();
    if (_timer)
        _timer->stop();
    std::weak_ptr<QuibTooltip> weak = self<QuibTooltip>();
    _timer = UiServices::startTimer(HOVER_MILLIS, 1, [weak] {
        if (auto t = weak.lock())
            t->show();
    });
}

void QuibTooltip::endHover() {
    if (!_hovered)
        return;
    _hovered = false;
    // Clears the record only while it still names this tooltip.
    if (currentlyHoveredTooltip().get() == this)
        shared().hovered.reset();
    if (_timer) {
        _timer->stop();
        _timer = nullptr;
    }
    if (_fading) {
        if (auto stage = UiServices::stage())
            stage->removeEventListener("enterFrame", _frameKey);
        _fading = false;
    }
    if (_gfx) {
        // The clip leaves the display list but stays cached for the next tooltip.
        _gfx->removeFromParent();
        _gfx = nullptr;
    }
}

void QuibTooltip::show() {
    if (_timer) {
        _timer->stop();
        _timer = nullptr;
    }
    if (_gfx)
        _gfx->removeFromParent();
    _fadeStartTime = UiServices::now();
    auto stage = UiServices::stage();
    auto layer = UiServices::menuLayer();
    // The tooltip still counts as hovered here and its timer is gone, so it tries again only after
    // the hover has ended and begun anew.
    if (!stage || !layer)
        return;
    _gfx = theOneGfx();
    auto message = _gfx->memberAs<platform::clips::TextField>("message");
    auto bg = _gfx->member("bg");
    double width = MIN_WIDTH;
    if (message) {
        message->setText(text);
        // Text 85 wide gives a background 100 wide.
        width = QuibUtils::minMax(message->textWidth() + TEXT_MARGIN, MIN_WIDTH);
    }
    if (bg)
        bg->setWidth(width);

    platform::Vec2 at = stage->pointer();
    // On a stage 800 wide, a tooltip 100 wide with the pointer at 700 flips, since 700 + 100 + 50
    // exceeds 800. Its right edge then lies at 725. With the pointer at 600 it simply starts
    // there.
    const bool flipped = at.x + width + EDGE_ROOM > stage->size().x;
    if (flipped)
        at.x += FLIP_OFFSET;
    at.y += BELOW_POINTER;
    at = layer->globalToLocal(at);
    layer->addChild(_gfx);
    // The width is in the layer's units, so it is subtracted only after the conversion from stage
    // coordinates.
    if (flipped)
        at.x -= width;
    _gfx->setPosition(at);
    // The shared clip may still be fully opaque from its last showing.
    _gfx->setAlpha(0);

    std::weak_ptr<QuibTooltip> weak = self<QuibTooltip>();
    _fading = true;
    _frameKey = stage->addEventListener("enterFrame", [weak](platform::Event&) {
        if (auto t = weak.lock())
            t->fadeFrame();
    });
}

void QuibTooltip::fadeFrame() {
    if (!_gfx)
        return;
    // After 50 ms the alpha is 0.25. From 200 ms on it is set to exactly 1 and the frame listener
    // is removed, while the clip stays up.
    const double elapsed = std::floor(UiServices::now() - _fadeStartTime);
    if (elapsed >= FADE_MILLIS) {
        _gfx->setAlpha(1);
        if (auto stage = UiServices::stage())
            stage->removeEventListener("enterFrame", _frameKey);
        _fading = false;
        return;
    }
    _gfx->setAlpha(elapsed / FADE_MILLIS);
}
