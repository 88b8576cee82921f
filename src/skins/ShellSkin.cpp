/*
 * Animates the shell from three layers: a back, an eye and a front. Animation calls redraw layers
 * and set a thrust flag; update() turns that flag, the body's velocity and two cycling phases into
 * the eye's offset, its colour and the squash. It colours the current eye image unchecked, so
 * drawEye() must have run before. The dart variant paints over the colours after the base update.
 */
#include "skins/ShellSkin.h"

#include "core/utils/Utils.h"
#include "platform/physics/Body.h"
#include "skins/SkinEffects.h"
#include "skins/SkinMath.h"
#include "skins/SkinPictures.h"
#include "world/blocks/Shell.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr std::uint32_t BODY_TINT = 0xFEFEFE;
constexpr double EYE_OFFSET_X = 10;
/// How far the eye may trail up or down while the shell flies the way it faces.
constexpr double EYE_VERTICAL_REACH = 16;
constexpr std::uint32_t BLUE_FLAMED_EYE = 0xFFFFFF;

// The pivot is in texture pixels, not in units of the size set below.
std::shared_ptr<platform::Image> squareImage(const std::shared_ptr<platform::Texture>& texture, double pivotY,
                                             double size) {
    auto image = platform::create<platform::Image>(texture);
    image->pivotX = texture->width() / 2;
    image->pivotY = pivotY;
    image->setWidth(size);
    image->setHeight(size);
    return image;
}

} // namespace

ShellSkin::ShellSkin(std::shared_ptr<Shell> shell)
    : Skin(shell), _shell(std::move(shell)), _bottomCanvas(platform::create<platform::Sprite>()),
      _eyeRoationCanvas(platform::create<platform::Sprite>()), _eyeCanvas(platform::create<platform::Sprite>()),
      _topCanvas(platform::create<platform::Sprite>()) {
    // Random phases keep several shells from breathing and changing colour in step.
    _colourMorphCounter = SkinRandom::next();
    _pulseCounter = SkinRandom::next();
    // Starting at the shell keeps the eye from sweeping in from the arena's origin.
    _eyePos = _shell->pos();
}

void ShellSkin::setUp() {
    Skin::setUp();
    // The order of adding is the stacking order: the eye lies between back and front.
    addChild(_bottomCanvas);
    _eyeRoationCanvas->addChild(_eyeCanvas);
    _eyeRoationCanvas->x = EYE_OFFSET_X;
    addChild(_eyeRoationCanvas);
    addChild(_topCanvas);
    const auto me = self<ShellSkin>();
    _shell->dispatcher().listen<&ShellSkin::blueFlamed>(UiEvent::BLUE_FLAMED, me);
    _shell->dispatcher().listen<&ShellSkin::bounced>(UiEvent::BOUNCED, me);
}

std::shared_ptr<platform::Texture> ShellSkin::frontTexture() const {
    return SkinPictures::texture(TextureList::i().shellFront, "shellFront");
}

void ShellSkin::draw() {
    drawSkin(false);
    drawEye(false);
    Skin::draw();
}

void ShellSkin::drawSkin(bool isBall) {
    // Clears both layers first, since this runs again whenever ball form starts or ends and images
    // would otherwise pile up.
    _bottomCanvas->removeChildren();
    _topCanvas->removeChildren();
    const auto& list = TextureList::i();
    const auto ball = [&] { return SkinPictures::texture(list.shellBallFront, "shellBallFront"); };
    const auto back = isBall ? ball() : SkinPictures::texture(list.shellBack, "shellBack");
    const auto front = isBall ? ball() : frontTexture();
    for (const auto& [texture, canvas] : {std::pair{back, _bottomCanvas}, std::pair{front, _topCanvas}}) {
        auto image = squareImage(texture, texture->width() / 2, SPRITE_SIZE);
        image->setColor(BODY_TINT);
        canvas->addChild(image);
    }
}

void ShellSkin::drawEye(bool isSpiked) {
    _eyeCanvas->removeChildren();
    const auto& list = TextureList::i();
    const auto eye = isSpiked ? SkinPictures::texture(list.shellEyeSpiked, "shellEyeSpiked")
                              : SkinPictures::texture(list.shellEye, "shellEye");
    // Each redraw replaces the image and loses its colour; the next update() sets it again.
    _eyeImage = squareImage(eye, eye->width() / 2, SPRITE_SIZE);
    _eyeCanvas->addChild(_eyeImage);
    const auto shine = SkinPictures::texture(list.shellSpec, "shellSpec");
    auto highlight = platform::create<platform::Image>(shine);
    // Pivoting on the bottom-left corner puts the 7.5 pixel highlight up and to the right of the
    // eye's centre.
    highlight->pivotX = 0;
    highlight->pivotY = shine->height();
    highlight->setWidth(SPRITE_SIZE / 8);
    highlight->setHeight(SPRITE_SIZE / 8);
    highlight->setColor(BODY_TINT);
    _eyeCanvas->addChild(highlight);
}

void ShellSkin::playAnimation(int animationId) {
    if (animationId == ANIM_BALL) {
        drawSkin(true);
        _eyeRoationCanvas->x = 0;
    } else if (animationId == ANIM_BLUE_FLAME) {
        drawEye(true);
    }
    // Set for every animation id, so every ability squashes the body, not just the two handled
    // above.
    _isThrusting = true;
}

void ShellSkin::endAnimation(int animationId) {
    if (animationId == ANIM_BALL) {
        drawSkin(false);
        _eyeRoationCanvas->x = EYE_OFFSET_X;
    } else if (animationId == ANIM_BLUE_FLAME) {
        drawEye(false);
    }
    _isThrusting = false;
}

void ShellSkin::blueFlamed(UiEvent&) {
    // Going through playAnimation() starts the squash along with the spiked eye.
    playAnimation(ANIM_BLUE_FLAME);
}

void ShellSkin::bounced(UiEvent&) {
    // Jumps straight to the full squash; without a running animation it eases out at 0.0375 an
    // update, about 27 updates.
    _thrustMorphCounter = 1;
}

void ShellSkin::update() {
    Skin::update();
    // Runs from 0, flying the way it faces, to 1, flying backwards. Without a body it stays 0,
    // which allows the eye its full reach.
    double facingMismatch = 0;
    if (const auto& body = _shell->body()) {
        const double heading = Utils::angleOfVector(body->linearVelocity());
        facingMismatch = std::abs(Utils::differenceBetweenAngles(heading, rotation)) / std::numbers::pi;
    }
    // Has to come before squash(), which resets the eye's offset in ball form.
    trailEye(facingMismatch);
    _eyeRoationCanvas->rotation = -rotation;
    SkinMath::advanceWrapping(_colourMorphCounter, COLOUR_MORPH_SPEED);
    SkinMath::advanceWrapping(_pulseCounter, PULSE_SPEED);
    _eyeImage->setColor(_shell->isBlueFlamed() ? BLUE_FLAMED_EYE : eyeColour(_colourMorphCounter));
    squash();
}

void ShellSkin::trailEye(double facingMismatch) {
    const platform::Vec2 shellPos = _shell->pos();
    // A weighted mean that keeps 0.6 / 1.6 = 0.375 of the old gap at each update. At a steady 16
    // pixels an update the eye settles 9.6 pixels behind.
    _eyePos = (_eyePos * EYEBALL_LAG_BEHIND + shellPos) / (1 + EYEBALL_LAG_BEHIND);
    // Flying at a right angle to its facing halves the reach to 8. The reach must not go negative,
    // as the clamp below needs its lower bound first.
    const double reach = EYE_VERTICAL_REACH * (1 - facingMismatch);
    _eyeCanvas->x = _eyePos.x - x;
    _eyeCanvas->y = std::clamp(_eyePos.y - y, -reach, reach);
}

void ShellSkin::squash() {
    _thrustMorphCounter += _isThrusting ? SQUISH_SPEED : -UNSQUISH_SPEED;
    _thrustMorphCounter = std::clamp(_thrustMorphCounter, 0.0, 1.0);
    // Eases the linear counter at both ends. At a counter of 1 the body is 1.4 wide and 0.6 high
    // before the pulse, which adds at most 0.12 to one and takes it from the other.
    const double s = (1 - std::cos(std::numbers::pi * _thrustMorphCounter)) / 2;
    const double pulse = PULSE_AMOUNT * std::sin(SkinMath::TWO_PI * _pulseCounter);
    double scaleX = 1 + SQUISH_AMOUNT * s + pulse;
    double scaleY = 1 - SQUISH_AMOUNT * s - pulse;
    if (_shell->isBall()) {
        scaleX = scaleY = 1;
        _eyeCanvas->x = _eyeCanvas->y = 0;
    }
    for (const auto& canvas : {_bottomCanvas, _topCanvas}) {
        canvas->scaleX = scaleX;
        canvas->scaleY = scaleY;
    }
}

// Red and green run half a turn apart and blue at twice the rate, so the whole colour repeats when
// the phase grows by 1.
std::uint32_t ShellSkin::eyeColour(double phase) {
    const double turn = SkinMath::TWO_PI * phase;
    return SkinMath::rgb(SkinMath::swing(turn), SkinMath::swing(turn + std::numbers::pi), SkinMath::swing(2 * turn));
}

void ShellSkin::dispose() {
    Skin::dispose();
    const auto me = self<ShellSkin>();
    _shell->dispatcher().unlisten<&ShellSkin::blueFlamed>(UiEvent::BLUE_FLAMED, me);
    _shell->dispatcher().unlisten<&ShellSkin::bounced>(UiEvent::BOUNCED, me);
}

std::shared_ptr<platform::Texture> ShellDartSkin::frontTexture() const {
    return SkinPictures::texture(TextureList::i().shellFrontDart, "shellFrontDart");
}

void ShellDartSkin::update() {
    // The base update colours the eye image, so the gradient must be set after it to win.
    ShellSkin::update();
    const std::uint32_t left = eyeColour(_colourMorphCounter);
    // A quarter cycle ahead of the left side. The sum may pass 1, as eyeColour() takes any phase.
    const std::uint32_t right = eyeColour(_colourMorphCounter + 0.25);
    setVertexColour(0, left);
    setVertexColour(2, left);
    setVertexColour(1, right);
    setVertexColour(3, right);
}
