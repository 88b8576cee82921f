#include "skins/TentaclesSkin.h"

#include "platform/scene/BlendMode.h"
#include "skins/SkinMath.h"
#include "skins/SkinPictures.h"
#include "world/blocks/Tentacles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SEGMENT_WIDTH_PER_HALF_WIDTH = 3.3;
/// A segment's half-width as the skin draws it; the model's links are thinner boxes.
constexpr double SEGMENT_HALF_WIDTH = 20;

} // namespace

TentaclesSkin::TentaclesSkin(std::shared_ptr<Tentacles> tentacles)
    : Skin(tentacles), _tentacles(std::move(tentacles)), _tentacleCanvas(platform::create<platform::Sprite>()) {}

void TentaclesSkin::setUp() {
    Skin::setUp();
    addChild(_tentacleCanvas);
}

void TentaclesSkin::draw() {
    _segmentSkins.clear();
    _tentacleCanvas->removeChildren();
    const auto texture = SkinPictures::texture(TextureList::i().tentacleSegment, "tentacleSegment");
    for (const auto& arm : _tentacles->arms) {
        for (std::size_t k = 0; k < arm.size(); ++k) {
            auto image = SkinPictures::centred(texture, SEGMENT_HALF_WIDTH * SEGMENT_WIDTH_PER_HALF_WIDTH);
            image->blendMode = platform::BlendMode::ADD;
            auto segment = platform::create<platform::Sprite>();
            segment->addChild(image);
            _tentacleCanvas->addChild(segment);
            _segmentSkins.push_back(segment);
        }
    }
}

void TentaclesSkin::update() {
    SkinMath::advanceToZero(_pulseTimer, PULSE_STEP);
    alpha = _tentacles->desiredAlpha();
    std::size_t index = 0;
    for (const auto& arm : _tentacles->arms) {
        for (std::size_t k = 0; k < arm.size() && index < _segmentSkins.size(); ++k, ++index) {
            const auto& segment = arm[k];
            const auto& container = _segmentSkins[index];
            if (segment->isKilled() && container->parent())
                container->removeFromParent();
            container->x = segment->pos().x;
            container->y = segment->pos().y;
            container->rotation = segment->rotation();
            const double wave = std::sin(SkinMath::TWO_PI * (1 - _pulseTimer + _rippleDistance * double(k)));
            container->scaleX = 1 + 0.1 * wave;
            container->scaleY = (1 + 0.4 * wave) * (1 - 0.1 * double(k));
            container->alpha = std::clamp(1 + 0.3 * wave, 0.001, 0.999);
        }
    }
}
