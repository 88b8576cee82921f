/*
 * Runs every tween through one small engine. A public call captures its start and end values in a
 * `step` and a `finish` function, and `run` records the tween and listens for the stage's frames.
 * On each frame `frame` works out the progress and either steps or stops and finishes. Fades and
 * slides are filed by object so that a new one can cancel the old; spins and scale tweens go into
 * a plain list. These containers own the tweens, since the frame listener holds only a weak
 * pointer.
 */
#include "gui/tweens/EasingUtils.h"

#include "gui/tweens/UiServices.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace EasingUtils {

namespace {

constexpr double PI = 3.14159265358979323846;

/// One tween on its way: `step` shows progress p below `endAt`; `finish` sets the end and calls the completion.
struct Running {
    explicit Running(const TweenTarget& target) : target(target) {}
    TweenTarget target;
    double start = 0;
    double millis = 0;
    // The progress at which the tween ends: 1, except for a fade-in, which ends when its progress
    // reaches the final alpha.
    double endAt = 1;
    std::function<void(double)> step;
    std::function<void()> finish;
    // The table that holds this tween, or null when it is in `loose`.
    std::map<const void*, std::shared_ptr<Running>>* table = nullptr;
    std::weak_ptr<platform::clips::NativeStage> stage;
    platform::EventDispatcher::Key key;
    bool active = false;
};

std::map<const void*, std::shared_ptr<Running>> fades;
std::map<const void*, std::shared_ptr<Running>> slides;
std::vector<std::shared_ptr<Running>> loose;

// Takes the tween off its stage and out of its container without calling `finish`. The container
// may hold the last reference, so the caller must keep its own while this runs. A second call does
// nothing.
void stop(Running& r) {
    if (!r.active)
        return;
    r.active = false;
    if (auto stage = r.stage.lock())
        stage->removeEventListener("enterFrame", r.key);
    if (r.table) {
        auto found = r.table->find(r.target.key());
        // Removes only this tween's own entry, so another tween filed under the same key would
        // stay.
        if (found != r.table->end() && found->second.get() == &r)
            r.table->erase(found);
    } else {
        std::erase_if(loose, [&r](const auto& other) { return other.get() == &r; });
    }
}

void cancel(std::map<const void*, std::shared_ptr<Running>>& table, const TweenTarget& target) {
    auto found = table.find(target.key());
    if (found != table.end()) {
        // The copy keeps the tween alive while `stop` erases it from the table.
        auto running = found->second;
        stop(*running);
    }
}

void frame(const std::shared_ptr<Running>& r) {
    if (!r->active)
        return;
    // A duration of zero or less counts as already at the end, so the tween finishes on its first
    // frame.
    const double p = r->millis > 0 ? (UiServices::now() - r->start) / r->millis : r->endAt;
    if (p >= r->endAt || !r->target.onStage()) {
        // Stopping takes the tween out of its table, which may hold `r` itself, so the work goes through a copy.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const auto running = r;
        stop(*running);
        // The tween is out of its table before its completion runs, so that completion sees
        // `isSliding` as false and can start a new tween on the same object. If the object has
        // gone, the setters do nothing but the completion is still called.
        running->finish();
        return;
    }
    r->step(p);
}

void run(const std::shared_ptr<Running>& r, std::map<const void*, std::shared_ptr<Running>>* table) {
    r->start = UiServices::now();
    r->table = table;
    r->active = true;
    // Callers cancel the old fade or slide first; overwriting the entry here would drop that tween
    // without removing its listener.
    if (table)
        (*table)[r->target.key()] = r;
    else
        loose.push_back(r);
    auto stage = UiServices::stage();
    if (!stage) {
        // Nothing draws frames yet: the tween would never advance, so it lands at once.
        stop(*r);
        r->finish();
        return;
    }
    r->stage = stage;
    std::weak_ptr<Running> weak = r;
    r->key = stage->addEventListener("enterFrame", [weak](platform::Event&) {
        if (auto strong = weak.lock())
            frame(strong);
    });
}

std::shared_ptr<Running> make(const TweenTarget& target, double millis) {
    auto r = std::make_shared<Running>(target);
    r->millis = millis;
    return r;
}

} // namespace

double easeQuadraticIn(double x) {
    return x * x;
}
double easeQuadraticOut(double x) {
    return x * (2 - x);
}
double easeOutQuart(double x) {
    return 1 - std::pow(x - 1, 4);
}
double easePowOut(double x) {
    return 1 - std::pow(2, -10 * x);
}

// Two exponential halves that meet at 0.5. The ends are not exact: x = 0 gives 0.5 * 2^-10, about
// 0.0005, and x = 1 about 0.9995.
double easePowInOut(double x) {
    const double y = 2 * x;
    return y < 1 ? 0.5 * std::pow(2, 10 * (y - 1)) : 0.5 * (2 - std::pow(2, -10 * (y - 1)));
}

double easeInOutCubic(double x) {
    const double y = 2 * x;
    return y < 1 ? 0.5 * y * y * y : 0.5 * (std::pow(y - 2, 3) + 2);
}

namespace {
double backOut(double x, double overshoot) {
    const double t = x - 1;
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}
} // namespace

double easeOvershoot(double x) {
    return backOut(x, 1.70158);
}
double easeOvershootMore(double x) {
    return backOut(x, 5);
}
double easeOvershootLess(double x) {
    return backOut(x, 0.85079);
}

// Four parabolas joined at height 1. The value first reaches 1 at x = 1 / 2.75, then dips to 0.75,
// 0.9375 and 0.984375 before it ends at 1. At x = 0.5 the second piece gives 0.765625.
double bounceOut(double x) {
    constexpr double k = 7.5625, d = 2.75;
    if (x < 1 / d)
        return k * x * x;
    if (x < 2 / d) {
        x -= 1.5 / d;
        return k * x * x + 0.75;
    }
    if (x < 2.5 / d) {
        x -= 2.25 / d;
        return k * x * x + 0.9375;
    }
    x -= 2.625 / d;
    return k * x * x + 0.984375;
}

double easeCubicBezier(double x, std::array<double, 4> points) {
    const auto [x1, y1, x2, y2] = points;
    // Power-form coefficients of the curve. Since a + b + c = 1 on both axes, t = 1 lands exactly
    // on (1, 1), up to rounding.
    const double cx = 3 * x1, bx = 3 * (x2 - x1) - cx, ax = 1 - cx - bx;
    const double cy = 3 * y1, by = 3 * (y2 - y1) - cy, ay = 1 - cy - by;
    auto curveX = [&](double t) { return ((ax * t + bx) * t + cx) * t; };
    auto curveY = [&](double t) { return ((ay * t + by) * t + cy) * t; };
    double t = x;
    if (x < 0) {
        t = 0;
    } else if (x > 1) {
        t = 1;
    } else {
        // Bisection for the t whose x is the progress, with the progress itself as first guess. It
        // relies on x growing with t, which holds while x1 and x2 lie in [0, 1].
        double lo = 0, hi = 1;
        while (lo < hi) {
            const double at = curveX(t);
            if (std::abs(at - x) < 0.00001)
                break;
            if (x > at)
                lo = t;
            else
                hi = t;
            const double next = lo + (hi - lo) / 2;
            // The interval can no longer be halved in double precision, so the search stops here.
            if (next == t)
                break;
            t = next;
        }
    }
    return curveY(t);
}

double easeCubicBezierOvershootOut(double x) {
    // The negative y1 makes the value dip below 0 at the start, so a slide first backs away from
    // its destination.
    return easeCubicBezier(x, {0.73, -0.58, 0.63, 0.82});
}
double easeCubicBezierOvershootIn(double x) {
    // Here y1 is above 1, so the value passes 1 before it settles: at t = 0.5 it is 1.1525.
    return easeCubicBezier(x, {0.19, 1.7, 0.52, 1.04});
}

void fadeIn(const TweenTarget& object, double millis, Done functionWhenComplete, double finalAlpha) {
    cancel(fades, object);
    auto r = make(object, millis);
    // Progress is used directly as alpha, so a final alpha of 0.5 over 1000 ms is reached after
    // 500 ms.
    r->endAt = finalAlpha;
    object.setAlpha(0);
    object.setVisible(true);
    r->step = [object](double p) { object.setAlpha(p); };
    r->finish = [object, finalAlpha, done = std::move(functionWhenComplete)] {
        object.setAlpha(finalAlpha);
        if (done)
            done();
    };
    run(r, &fades);
}

void fadeOut(const TweenTarget& object, double millis, bool removeWhenComplete, bool hideWhenComplete,
             Done functionWhenComplete) {
    cancel(fades, object);
    auto r = make(object, millis);
    object.setAlpha(1);
    r->step = [object](double p) { object.setAlpha(1 - p); };
    r->finish = [object, removeWhenComplete, hideWhenComplete, done = std::move(functionWhenComplete)] {
        object.setAlpha(0);
        if (removeWhenComplete)
            object.removeFromParent();
        if (hideWhenComplete)
            object.setVisible(false);
        if (done)
            done();
    };
    run(r, &fades);
}

void slide(const TweenTarget& object, double millis, platform::Vec2 destination, Ease easeFunction, bool hideOnArrive,
           bool removeOnArrive, double destinationRotation, Done functionOnArrive) {
    cancel(slides, object);
    if (!easeFunction)
        easeFunction = easeQuadraticOut;
    auto r = make(object, millis);
    // Read after the cancel, so a slide that replaces another goes on from where the object stands
    // now.
    const platform::Vec2 from = object.position();
    const double fromRotation = std::trunc(object.rotation());
    const bool turns = destinationRotation != -1;
    r->step = [=](double p) {
        const double e = easeFunction(p);
        object.setPosition({from.x + (destination.x - from.x) * e, from.y + (destination.y - from.y) * e});
        if (turns)
            object.setRotation(fromRotation + (destinationRotation - fromRotation) * e);
    };
    // The completion comes last, when the object is already placed, hidden and removed as asked.
    r->finish = [=, done = std::move(functionOnArrive)] {
        object.setPosition(destination);
        if (turns)
            object.setRotation(destinationRotation);
        if (hideOnArrive)
            object.setVisible(false);
        if (removeOnArrive)
            object.removeFromParent();
        if (done)
            done();
    };
    run(r, &slides);
}

bool isSliding(const TweenTarget& object) {
    return slides.contains(object.key());
}

void spin(const TweenTarget& object, double millis, int numCircles, Ease easeFunction) {
    if (!easeFunction)
        easeFunction = easePowOut;
    auto r = make(object, millis);
    // The angles are worked out in degrees and converted for the GPU layer, whose rotation is in
    // radians.
    const double unit = object.isNative() ? 1 : PI / 180;
    const double turns = 360.0 * numCircles;
    object.setRotation(-turns * unit);
    // Runs from minus the whole turns up to 0. With one turn and the default ease, p = 0.1 gives
    // 0.5 and so -180 degrees.
    r->step = [=](double p) { object.setRotation((turns * easeFunction(p) - turns) * unit); };
    r->finish = [object] { object.setRotation(0); };
    run(r, nullptr);
}

void growShrink(const TweenTarget& object, double millis, double startScale, double endScale, Ease easeFunction,
                bool removeAtEnd, Done functionOnArrive) {
    if (!easeFunction)
        easeFunction = easeQuadraticOut;
    auto r = make(object, millis);
    object.setScale(startScale);
    r->step = [=](double p) { object.setScale(startScale + (endScale - startScale) * easeFunction(p)); };
    r->finish = [=, done = std::move(functionOnArrive)] {
        object.setScale(endScale);
        if (removeAtEnd)
            object.removeFromParent();
        if (done)
            done();
    };
    run(r, nullptr);
}

int running() {
    // A tween is held by exactly one of the three containers, so none is counted twice.
    return int(fades.size() + slides.size() + loose.size());
}

void reset() {
    // `stop` erases from the containers, so the tweens are copied out first; this also keeps them
    // alive meanwhile.
    std::vector<std::shared_ptr<Running>> all = loose;
    for (const auto& [key, r] : fades)
        all.push_back(r);
    for (const auto& [key, r] : slides)
        all.push_back(r);
    for (const auto& r : all)
        stop(*r);
}

} // namespace EasingUtils
