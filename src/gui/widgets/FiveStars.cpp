/*
 * Turns pointer events on a drawn row of stars into a rating. A press starts the drag and
 * subscribes to the stage's "mouseUp"; moves over the empty stars or the zero button then set the
 * value, and the release ends the subscription and announces the change. Listeners hold the widget
 * weakly, so the drawing does not keep it alive.
 */
#include "gui/widgets/FiveStars.h"

#include "core/utils/Utils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibButton.h"

#include <algorithm>
#include <string>

using platform::clips::Clip;
using platform::clips::PointerEvent;

namespace {
/// The star number stored on each empty star, read back when the pointer moves over it.
int starIndex(const Clip& clip) {
    // "empty3" gives 3; a name of another form gives 0, which callers read as not a star.
    const std::string& name = clip.name();
    if (name.size() == 6 && name.starts_with("empty") && name[5] >= '1' && name[5] <= '5')
        return name[5] - '0';
    return 0;
}
} // namespace

void FiveStars::setUp() {
    EventDispatcher::setUp();
    setValue(_initialRating);
    if (!gfx)
        return;
    std::weak_ptr<FiveStars> weak = self<FiveStars>();
    auto onDrag = [weak](platform::Event& e) {
        if (auto stars = weak.lock())
            if (auto* pointer = dynamic_cast<PointerEvent*>(&e))
                stars->drag(*pointer);
    };
    for (int n = 1; n <= 5; ++n) {
        if (auto full = gfx->member("full" + std::to_string(n))) {
            // The full stars ignore the pointer, leaving it to the empty ones.
            full->setMouseEnabled(false);
            full->setMouseChildren(false);
        }
        if (auto empty = gfx->member("empty" + std::to_string(n))) {
            empty->setMouseChildren(false);
            empty->addEventListener("mouseMove", onDrag);
        }
    }
    if (auto none = gfx->member("none"))
        none->addEventListener("rollOver", onDrag);
    gfx->addEventListener("mouseDown", [weak](platform::Event& e) {
        if (auto stars = weak.lock())
            if (auto* pointer = dynamic_cast<PointerEvent*>(&e))
                stars->press(*pointer);
    });
    QuibButton::initCustomCursors(*gfx);
}

void FiveStars::setValue(int value) {
    // Values outside 0 to 5000 are clamped, and the mask follows as a fraction: 2500 scales it to
    // 0.5.
    _value = int(Utils::minMax(value, 0, MAX_VALUE));
    if (gfx)
        if (auto mask = gfx->member("ratingMask"))
            mask->setScaleX(_value / double(MAX_VALUE));
}

void FiveStars::press(PointerEvent& e) {
    // Set before the call below, which ignores events while the pointer is up; this way a press
    // without movement already rates.
    _mouseIsDown = true;
    drag(e);
    auto stage = UiServices::stage();
    // A second press before the release must not subscribe again, since only one key is kept for
    // removal.
    if (!stage || _listeningToStage)
        return;
    _listeningToStage = true;
    std::weak_ptr<FiveStars> weak = self<FiveStars>();
    _stageKey = stage->addEventListener("mouseUp", [weak](platform::Event&) {
        if (auto stars = weak.lock())
            stars->release();
    });
}

void FiveStars::drag(PointerEvent& e) {
    if (!_mouseIsDown || !gfx)
        return;
    // The event's clip is the deepest one hit: climb to the star it belongs to.
    std::shared_ptr<Clip> target = e.origin;
    // The climb ends below the row itself, and `target` becomes the star, whose local space is
    // needed for the half-star test.
    int k = 0;
    for (auto at = target; at && at != gfx; at = at->parent())
        if ((k = starIndex(*at)) > 0) {
            target = at;
            break;
        }
    // Off the stars, only the zero button or something inside it changes the value; other places
    // leave it alone.
    if (k == 0) {
        bool onNone = false;
        for (auto at = e.origin; at && at != gfx; at = at->parent())
            onNone = onNone || at->name() == "none";
        if (!onNone)
            return;
        setValue(0);
        return;
    }
    // A star's origin is at its centre, so a negative x is its left half: star 3 gives 2500 on the
    // left and 3000 on the right.
    const bool leftHalf = target->globalToLocal(e.stagePosition).x < 0;
    setValue(1000 * k - (leftHalf ? 500 : 0));
}

void FiveStars::release() {
    _mouseIsDown = false;
    if (_listeningToStage) {
        _listeningToStage = false;
        if (auto stage = UiServices::stage())
            stage->removeEventListener("mouseUp", _stageKey);
    }
    // Sent on every release, even when the value ended where it began.
    platform::Event e(CHANGE);
    dispatchEvent(e);
}
