/*
 * Builds a jellyfish from nested canvases and animates it by counters that advance once per
 * update. The eye is a direct child, while the bell and tentacles sit inside the flap canvas, and
 * the bell alone sits inside a further launch canvas, so breathing, flapping and launching scale
 * different parts without disturbing each other. playAnimation only starts a counter; update plays
 * it out. The cannon skins add an entrance and shifting corner colours on top, each running the
 * base update first.
 */
#include "skins/BigJellySkin.h"

#include "core/utils/Utils.h"
#include "gui/tweens/EasingUtils.h"
#include "skins/SkinMath.h"
#include "skins/SkinPictures.h"
#include "world/WorldServices.h"
#include "world/blocks/levelBlocks/Cannon.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double EYE_SIZE_PER_HALF_WIDTH = 1.2;
constexpr double BELL_WIDTH_PER_HALF_WIDTH = 2.5;
constexpr double BELL_TOP = -75;
constexpr int TENTACLE_SEGMENTS = 6;
constexpr double TENTACLE_SIZE = 70;
constexpr double RESTING_TENTACLE_SPEED = 0.005;
// Indexed by tentacle number, so it needs an entry for each element of _wavyTentacles.
constexpr platform::Vec2 TENTACLE_ROOTS[] = {{-50, 0}, {-20, 20}, {20, 20}, {50, 0}};
constexpr double BREATH_STEP = 0.005;
constexpr double BREATH_AMOUNT = 0.06;
constexpr double SQUEEZE_STEP = 0.03;
constexpr double SQUEEZE_RISE = 0.2;
constexpr double FLAP_AMOUNT = 0.2;
constexpr double LAUNCH_AMOUNT = 0.3;
constexpr double LAUNCH_EYE_DROP = 20;
/// A cannon rests its tentacles from this update on, while it stands still.
constexpr int SIT_AFTER = BigJellySkin::ANIM_FLOAT_IN_LENGTH - 48;
constexpr platform::Vec2 FLOAT_IN_FROM{-200, -200};

/// Advances a squeeze's progress, ending it (-1) once past 1.
void advanceSqueeze(double& progress) {
    // Starting from 0, a squeeze is shown at 0, 0.03 and so on up to 0.99, which makes 34 updates;
    // the next step passes 1 and ends it.
    progress += SQUEEZE_STEP;
    if (progress > 1)
        progress = -1;
}

} // namespace

// Rises over the first fifth of the progress and falls back over the rest. Progress 0.1 enters the
// rising curve at 0.5, and 0.6 enters the falling one at 1 - 0.4 / 0.8 = 0.5.
double BigJellySkin::squeezeCurve(double progress) {
    if (progress < SQUEEZE_RISE)
        return EasingUtils::easeCubicBezier(progress / SQUEEZE_RISE, {0.48, -1.19, 0.37, 1});
    return EasingUtils::easeCubicBezier(1 - (progress - SQUEEZE_RISE) / (1 - SQUEEZE_RISE), {0.5, 0, 0.5, 1});
}

std::shared_ptr<platform::Texture> BigJellySkin::frontTexture() const {
    return SkinPictures::texture(TextureList::i().cannonFront, "cannonFront");
}

void BigJellySkin::draw() {
    drawEye();
    drawBody();
    EditableSkin::draw();
}

void BigJellySkin::drawEye() {
    _eyeCanvas = platform::create<platform::Sprite>();
    const auto eye = SkinPictures::texture(TextureList::i().cannonEye, "cannonEye");
    auto image = platform::create<platform::Image>(eye);
    // Half the width serves both axes, so the eye is centred only if its texture is square.
    image->pivotX = image->pivotY = eye->width() / 2;
    const double size = EYE_SIZE_PER_HALF_WIDTH * _skinnable->width();
    image->setWidth(size);
    image->setHeight(size);
    _eyeCanvas->addChild(image);
    addChild(_eyeCanvas);
}

void BigJellySkin::drawBody() {
    _flapPivotCanvas = platform::create<platform::Sprite>();
    _cannonCanvas = platform::create<platform::Sprite>();
    _launchPivotCanvas = platform::create<platform::Sprite>();
    addChild(_flapPivotCanvas);
    _flapPivotCanvas->addChild(_cannonCanvas);
    for (std::size_t i = 0; i < _wavyTentacles.size(); ++i) {
        const double speed = i == 0 ? tentacleSpeed() : RESTING_TENTACLE_SPEED;
        auto tentacle = platform::create<WavyTentacle>(TENTACLE_SEGMENTS, TENTACLE_SIZE, speed);
        tentacle->x = TENTACLE_ROOTS[i].x;
        tentacle->y = TENTACLE_ROOTS[i].y;
        _cannonCanvas->addChild(tentacle);
        _wavyTentacles[i] = tentacle;
    }
    _front = SkinPictures::centred(frontTexture(), _skinnable->width() * BELL_WIDTH_PER_HALF_WIDTH);
    const double bellHeight = _front->height();
    _front->y = BELL_TOP;
    _launchPivotCanvas->addChild(_front);
    _cannonCanvas->addChild(_launchPivotCanvas);
    // Pivot and position are equal, so the canvas does not shift at scale 1, and scaling leaves
    // this height fixed. The launch canvas below does the same at a third of the bell's height.
    _flapPivotCanvas->pivotY = _flapPivotCanvas->y = bellHeight / 2;
    _launchPivotCanvas->pivotY = _launchPivotCanvas->y = bellHeight / 3;
}

void BigJellySkin::update() {
    EditableSkin::update();
    _puslingCounter += BREATH_STEP;
    const double breath = BREATH_AMOUNT * std::sin(SkinMath::TWO_PI * _puslingCounter);
    scaleX = 1 + breath;
    scaleY = 1 - breath;
    // Counted before isSitting is asked, since CannonSkin's answer depends on it.
    ++_count;
    const bool sitting = isSitting();
    for (const auto& tentacle : _wavyTentacles)
        if (tentacle)
            tentacle->update(sitting);
    if (_flapCount >= 0) {
        const double e = squeezeCurve(_flapCount);
        _flapPivotCanvas->scaleX = 1 - FLAP_AMOUNT * e;
        _flapPivotCanvas->scaleY = 1 + FLAP_AMOUNT * e;
        _eyeCanvas->y = 0;
        advanceSqueeze(_flapCount);
    }
    // Comes after the flap, which sets the eye back to 0, so the launch's eye drop wins when both
    // run. At a curve value of 1 the bell is 1.3 times as wide and 0.7 times as tall.
    if (_launchCount >= 0) {
        const double e = squeezeCurve(_launchCount);
        _launchPivotCanvas->scaleX = 1 + LAUNCH_AMOUNT * e;
        _launchPivotCanvas->scaleY = 1 - LAUNCH_AMOUNT * e;
        _eyeCanvas->y = LAUNCH_EYE_DROP * e;
        advanceSqueeze(_launchCount);
    }
}

void BigJellySkin::playAnimation(int animationId) {
    if (animationId == FLAP_ANIMATION_ID) {
        // Starting again from 0 restarts a flap already under way.
        _flapCount = 0;
        for (const auto& tentacle : _wavyTentacles)
            if (tentacle)
                tentacle->flap();
        WorldServices::sound("motherJellyFlap");
    } else if (animationId == LAUNCH_ANIMATION_ID) {
        _launchCount = 0;
    }
}

CannonSkin::CannonSkin(const std::shared_ptr<Cannon>& cannon)
    : BigJellySkin(cannon), _cannon(cannon), _floatInStartPos(Utils::rotateVec(FLOAT_IN_FROM, -cannon->rotation())) {}

bool CannonSkin::isSitting() const {
    return _cannon->body() && !_cannon->isMoving && _count >= SIT_AFTER;
}

void CannonSkin::update() {
    BigJellySkin::update();
    floatIn();
}

void CannonSkin::floatIn() {
    // The update where _count equals the length still runs: q is 0 there, which puts the parts
    // exactly at rest.
    if (_count > ANIM_FLOAT_IN_LENGTH)
        return;
    // Falls from 1 to 0, quickly at first. Halfway through, q is about 0.29, so a start 200 away
    // has about 59 left.
    const double q = 1 - std::sin(double(_count) / ANIM_FLOAT_IN_LENGTH * std::numbers::pi / 2);
    const platform::Vec2 offset = _floatInStartPos * q;
    _cannonCanvas->x = _eyeCanvas->x = offset.x;
    _cannonCanvas->y = _eyeCanvas->y = offset.y;
    // Cancels the skin's own rotation at the start and lets it in as q shrinks; about 44% is still
    // cancelled halfway. The eye shares the offset but not this turn.
    _cannonCanvas->rotation = -rotation * std::pow(q, 2.0 / 3.0);
}

std::shared_ptr<platform::Texture> CannonDartSkin::frontTexture() const {
    return SkinPictures::texture(TextureList::i().cannonFrontDart, "cannonFrontDart");
}

void CannonDartSkin::update() {
    CannonSkin::update();
    SkinMath::advanceWrapping(_colourMorphCounter, COLOUR_MORPH_SPEED);
    SkinMath::advanceWrapping(_colourDifferenceCounter, COLOUR_DIFFERENCE_SPEED);
    // Maps the sine from -1..1 onto COLOUR_DIFFERENCE_MIN..COLOUR_DIFFERENCE_MAX.
    const double spread = (std::sin(SkinMath::TWO_PI * _colourDifferenceCounter) + 1) / 2 *
                              (COLOUR_DIFFERENCE_MAX - COLOUR_DIFFERENCE_MIN) +
                          COLOUR_DIFFERENCE_MIN;
    colourCorners(_colourMorphCounter, spread);
}

std::uint32_t CannonDartSkin::cornerColour(double phase) {
    const double turn = SkinMath::TWO_PI * phase;
    const double third = SkinMath::TWO_PI / 3;
    // The three channels run a third of a turn apart, so they do not peak together.
    return SkinMath::rgb(SkinMath::swing(turn), SkinMath::swing(turn + third), SkinMath::swing(turn + 2 * third));
}

void CannonDartSkin::colourCorners(double phase, double spread) {
    // With phase 0.5 and spread 0.1 the corners take phases 0.5, 0.6, 0.7 and 0.8.
    for (int vertex = 0; vertex < 4; ++vertex)
        setVertexColour(vertex, cornerColour(phase + vertex * spread));
}
