/*
 * Builds a tentacle as a chain of shrinking segments, each a child of the one before, and moves it
 * by hand-made physics. Setting up creates the chain; each update turns the root by a sine and
 * lets the turn travel down, every segment lagging behind its parent. flap() only resets counters,
 * which later updates play out.
 */
#include "skins/WavyTentacle.h"

#include "skins/SkinEffects.h"
#include "skins/SkinMath.h"
#include "skins/SkinPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double DRAWN_SIZE_FACTOR = 1.3;
constexpr double LINK_GAP = 10;
constexpr double FLAP_STEP = 0.05;
constexpr double FLAP_STEP_JITTER = 0.005;

} // namespace

WavyTentacleSegment::WavyTentacleSegment(std::shared_ptr<platform::Texture> texture, double size, double previousSize)
    : _texture(std::move(texture)), _ballSize(size), _prevBallHeight(previousSize) {}

void WavyTentacleSegment::setUp() {
    Sprite::setUp();
    _ballImage = platform::create<platform::Image>(_texture);
    _ballImage->pivotX = _texture->width() / 2;
    // The pivot lies a fifth of the way down the texture, so a segment swings from near its top
    // instead of about its middle.
    _ballImage->pivotY = _texture->height() / 5;
    _ballImage->setWidth(_ballSize * DRAWN_SIZE_FACTOR);
    _ballImage->setHeight(_ballSize * DRAWN_SIZE_FACTOR);
    addChild(_ballImage);
    x = 0;
    // With a ball size of 40 the root sits at 0 + 6.5 + 10 = 16.5, and the second segment, of size
    // 26.7, at 20 + 4.3 + 10 = 34.3 from its parent's origin.
    y = _prevBallHeight / 2 + _ballSize * DRAWN_SIZE_FACTOR / 8 + LINK_GAP;
}

void WavyTentacleSegment::setImage(std::shared_ptr<platform::Texture> texture) {
    // The drawn size is saved first, because readjustSize() goes by the new texture; the pivot is
    // set anew in that texture's pixels and the old size put back. The image exists only after
    // setUp().
    const double width = _ballImage->width(), height = _ballImage->height();
    _texture = std::move(texture);
    _ballImage->setTexture(_texture);
    _ballImage->readjustSize();
    _ballImage->pivotX = _texture->width() / 2;
    _ballImage->pivotY = _texture->height() / 5;
    _ballImage->setWidth(width);
    _ballImage->setHeight(height);
}

WavyTentacle::WavyTentacle(int numSegments, double ballSize, double swingSpeed)
    : _swingCount(SkinRandom::next()), _swingSpeed(swingSpeed), _numSegments(numSegments), _ballSize(ballSize) {}

std::shared_ptr<platform::Texture> WavyTentacle::tentacleTexture() const {
    return SkinPictures::texture(TextureList::i().cannonTentacle, "cannonTentacle");
}

void WavyTentacle::setUp() {
    Sprite::setUp();
    const auto texture = tentacleTexture();
    platform::DisplayObjectContainer* parent = this;
    double previous = 0;
    for (int i = 0; i < _numSegments; ++i) {
        // Sizes fall as 1, 2/3, 1/2, 2/5 of the ball size. Nesting the segments makes each inherit
        // the turns of all those above it.
        const double size = _ballSize / (0.5 * i + 1);
        auto segment = platform::create<WavyTentacleSegment>(texture, size, previous);
        parent->addChild(segment);
        _balls.push_back(segment);
        parent = segment.get();
        previous = size;
    }
}

double WavyTentacle::flapShape() const {
    // This gives about 0.9 at rest and 0.3 halfway through a flap, so the root's swing narrows
    // from about 40 degrees to 13 and opens again.
    return std::cos(SkinMath::TWO_PI * _flapCounter) / 3.33 + 0.6;
}

double WavyTentacle::swingAmplitude() const {
    return std::numbers::pi / 4 * flapShape();
}

void WavyTentacle::update(bool sitting) {
    _sittingPercent = std::clamp(_sittingPercent + (sitting ? SIT_SPEED() : -SIT_SPEED()), 0.0, 1.0);
    // Sitting raises this from 1 to 2, which halves the swing speed and doubles the pull that
    // straightens the segments.
    const double curl = 1 + _sittingPercent;
    SkinMath::advanceWrapping(_swingCount, _swingSpeed / curl);
    // A flap lasts about twenty updates. The counter may stop slightly below 0, where the cosine
    // is still close to 1.
    if (_flapCounter > 0)
        _flapCounter -= FLAP_STEP + SkinRandom::next() * FLAP_STEP_JITTER;
    const double shape = flapShape();
    if (_balls.empty())
        return;

    auto& root = *_balls.front();
    const double rootBefore = root.currentRotation;
    const double sitTurn = SIT_AMOUNT() * _sittingPercent;
    // The sitting turn takes its sign from the side the tentacle hangs on, so the two sides lean
    // in mirror image.
    root.currentRotation = std::sin(SkinMath::TWO_PI * _swingCount) * swingAmplitude() + (x > 0 ? -sitTurn : sitTurn);
    double carried = root.currentRotation - rootBefore;
    root.rotation = root.currentRotation;
    // A child inherits its parent's turn; taking the same amount off its own angle lets it keep
    // its direction for the moment and trail behind.
    if (_balls.size() > 1)
        _balls[1]->currentRotation -= carried;

    // The share of the angle removed per update is about 0.15 at rest, 0.45 in mid-flap and 0.9
    // when fully sitting as well. It stays below 1, so the pull alone never carries a segment past
    // straight.
    const double pull = (0.1 + (1 - shape) / 2) * curl;
    for (std::size_t i = 1; i < _balls.size(); ++i) {
        auto& segment = *_balls[i];
        const double before = segment.currentRotation;
        // The velocity is applied before the parent's latest change is added to it, so that push
        // shows one update later.
        segment.currentRotation += segment.velocity;
        segment.velocity += carried * 0.1;
        segment.currentRotation -= segment.currentRotation * pull;
        const double change = segment.currentRotation - before;
        segment.rotation = segment.currentRotation;
        if (i + 1 < _balls.size())
            _balls[i + 1]->currentRotation -= change;
        carried = change;
    }
}

void WavyTentacle::flap() {
    _flapCounter = 1;
    const double draw = SkinRandom::next();
    // The new phase stays in the half where the swing already moves the same way: for draws from 0
    // to 1, -0.1 to 0.2 while the sine rises and 0.3 to 0.6 while it falls. A negative phase is
    // fine for the sine.
    _swingCount = (_swingCount > 0.75 || _swingCount < 0.25) ? -0.1 + draw * 0.3 : 0.3 + draw * 0.3;
}

std::shared_ptr<platform::Texture> TeenagerWavyTentacle::tentacleTexture() const {
    return SkinPictures::texture(TextureList::i().teenJellyTentacleBright, "teenJellyTentacleBright");
}

void TeenagerWavyTentacle::isHit() {
    const auto dull = SkinPictures::texture(TextureList::i().teenJellyTentacle, "teenJellyTentacle");
    // Only the pictures change; sizes, angles and velocities stay, so the motion goes on without a
    // jump.
    for (const auto& segment : _balls)
        segment->setImage(dull);
}
