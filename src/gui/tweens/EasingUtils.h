#pragma once

#include "gui/tweens/TweenTarget.h"

#include <array>
#include <functional>

/// Fades, slides, spins and scale tweens of display objects of either tree, and the easing curves they use.
///
/// A tween advances on every frame of the native stage and takes its progress from the interface's wall clock,
/// p = (now - start) / duration, so it lasts as long at any frame rate. It ends at once, at its end value, on the
/// first frame on which its object is on no stage. An object has at most one fade and one slide: a new one cancels
/// the old without its end value, removal or completion. Spins and scale tweens stack and are never cancelled.
/// Durations are whole milliseconds; completions take no arguments.
namespace EasingUtils {

using Ease = std::function<double(double)>;
using Done = std::function<void()>;

double easeQuadraticIn(double x);
double easeQuadraticOut(double x);
double easeOutQuart(double x);
/// 1 - 2^(-10 x): at x = 1 it is 0.9990234375, and the tween's end sets the exact value.
double easePowOut(double x);
double easePowInOut(double x);
double easeInOutCubic(double x);
double easeOvershoot(double x);
double easeOvershootMore(double x);
double easeOvershootLess(double x);
double bounceOut(double x);
/// The y of the cubic Bezier from (0, 0) to (1, 1) with inner points (x1, y1, x2, y2) where its x is the
/// progress, read as a timing curve; x1 and x2 must lie in [0, 1].
double easeCubicBezier(double x, std::array<double, 4> points = {0.37, 1.34, 0.74, -0.32});
double easeCubicBezierOvershootOut(double x);
double easeCubicBezierOvershootIn(double x);

/// Alpha from 0 at the rate of full opacity per `millis`, stopping at `finalAlpha`; makes the object visible.
void fadeIn(const TweenTarget& object, double millis = 1000, Done functionWhenComplete = {}, double finalAlpha = 1);
/// Alpha from 1 to 0; then optionally removed from its parent and hidden.
void fadeOut(const TweenTarget& object, double millis = 1000, bool removeWhenComplete = false,
             bool hideWhenComplete = false, Done functionWhenComplete = {});
/// Moves the object to `destination`, turning it to `destinationRotation` unless that is -1.
void slide(const TweenTarget& object, double millis, platform::Vec2 destination, Ease easeFunction = {},
           bool hideOnArrive = false, bool removeOnArrive = false, double destinationRotation = -1,
           Done functionOnArrive = {});
bool isSliding(const TweenTarget& object);
/// Turns the object through whole turns back to rotation 0.
void spin(const TweenTarget& object, double millis = 1000, int numCircles = 1, Ease easeFunction = {});
/// Scales uniformly from `startScale` to `endScale`; an ease that overshoots scales past the end on the way.
void growShrink(const TweenTarget& object, double millis = 1000, double startScale = 0.01, double endScale = 1,
                Ease easeFunction = {}, bool removeAtEnd = false, Done functionOnArrive = {});

/// Tweens running now, of every kind.
int running();
/// Stops every tween without its end, so that a test can start again.
void reset();

} // namespace EasingUtils
