/*
 * Draws jointed arms as glowing segments and keeps them on their links. Two templates do the work
 * for both skins: drawing builds a flat list of containers, and each update walks the model's arms
 * in the same order to place them. The list and the arms are matched by position alone, so arms
 * must keep their order and lengths between a draw and the updates that follow it.
 */
#include "skins/TentaclesSkin.h"

#include "platform/scene/BlendMode.h"
#include "skins/SkinMath.h"
#include "skins/SkinPictures.h"
#include "world/blocks/Tentacles.h"
#include "world/blocks/TentaclesMother.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SEGMENT_WIDTH_PER_HALF_WIDTH = 3.3;
/// A segment's half-width as the skin draws it; the model's links are thinner boxes.
constexpr double SEGMENT_HALF_WIDTH = 20;

/// One additive glow per segment, arm by arm, root to tip, each centred on a container of its own.
template <class Arms>
void drawSegments(const Arms& arms, platform::Sprite& canvas, std::vector<std::shared_ptr<platform::Sprite>>& skins) {
    // The list and the canvas are emptied together, so a redraw leaves no container that
    // followSegments() would no longer reach.
    skins.clear();
    canvas.removeChildren();
    const auto texture = SkinPictures::texture(TextureList::i().tentacleSegment, "tentacleSegment");
    for (const auto& arm : arms) {
        for (std::size_t k = 0; k < arm.size(); ++k) {
            // The width is 20 x 3.3 = 66 pixels, and the height follows from the texture's aspect
            // ratio.
            auto image = SkinPictures::centred(texture, SEGMENT_HALF_WIDTH * SEGMENT_WIDTH_PER_HALF_WIDTH);
            image->blendMode = platform::BlendMode::ADD;
            auto segment = platform::create<platform::Sprite>();
            segment->addChild(image);
            canvas.addChild(segment);
            skins.push_back(segment);
        }
    }
}

/// Puts each container on its link and takes a killed link's off the canvas for good; `shape` then shapes it
/// by its index within its arm.
template <class Arms, class Shape>
void followSegments(const Arms& arms, const std::vector<std::shared_ptr<platform::Sprite>>& skins, Shape&& shape) {
    std::size_t index = 0;
    for (const auto& arm : arms) {
        // The index runs on across arms while k restarts at each root. The bound on the list makes
        // an update before the first draw do nothing.
        for (std::size_t k = 0; k < arm.size() && index < skins.size(); ++k, ++index) {
            const auto& segment = arm[k];
            const auto& container = skins[index];
            // The container leaves the canvas but keeps its place in the list; erasing it would
            // shift every later segment onto the wrong link.
            if (segment->isKilled() && container->parent())
                container->removeFromParent();
            container->x = segment->pos().x;
            container->y = segment->pos().y;
            container->rotation = segment->rotation();
            shape(*container, k);
        }
    }
}

} // namespace

TentaclesSkin::TentaclesSkin(std::shared_ptr<Tentacles> tentacles)
    : Skin(tentacles), _tentacles(std::move(tentacles)), _tentacleCanvas(platform::create<platform::Sprite>()) {}

void TentaclesSkin::setUp() {
    Skin::setUp();
    addChild(_tentacleCanvas);
}

void TentaclesSkin::draw() {
    drawSegments(_tentacles->arms, *_tentacleCanvas, _segmentSkins);
}

void TentaclesSkin::update() {
    SkinMath::advanceToZero(_pulseTimer, PULSE_STEP);
    alpha = _tentacles->desiredAlpha();
    followSegments(_tentacles->arms, _segmentSkins, [this](platform::Sprite& container, std::size_t k) {
        // A growing timer lowers the phase, and a higher k raises it, so the crest moves towards
        // the tip. Neighbours are a quarter wave apart: at timer 0, k = 1 gives wave 1 and k = 3
        // gives -1.
        const double wave = std::sin(SkinMath::TWO_PI * (1 - _pulseTimer + _rippleDistance * double(k)));
        container.scaleX = 1 + 0.1 * wave;
        // For k = 1 at the crest this is 1.4 x 0.9 = 1.26. The taper reaches zero at k = 10, which
        // limits it to arms of ten segments.
        container.scaleY = (1 + 0.4 * wave) * (1 - 0.1 * double(k));
        // The wave spans 0.7 to 1.3, so the upper half is cut to 0.999 and segments dim only in
        // the lower half.
        container.alpha = std::clamp(1 + 0.3 * wave, 0.001, 0.999);
    });
}

TentaclesSkinMother::TentaclesSkinMother(std::shared_ptr<TentaclesMother> tentacles)
    : Skin(tentacles), _tentacles(std::move(tentacles)), _tentacleCanvas(platform::create<platform::Sprite>()) {}

void TentaclesSkinMother::setUp() {
    Skin::setUp();
    addChild(_tentacleCanvas);
}

void TentaclesSkinMother::draw() {
    drawSegments(_tentacles->arms, *_tentacleCanvas, _segmentSkins);
}

void TentaclesSkinMother::update() {
    followSegments(_tentacles->arms, _segmentSkins, [](platform::Sprite&, std::size_t) {});
}
