#include "skins/EffectSkins.h"

#include "platform/scene/BlendMode.h"
#include "skins/SkinPictures.h"
#include "world/blocks/Gib.h"
#include "world/blocks/Shockwave.h"

#include <cmath>

GibSkin::GibSkin(std::shared_ptr<Gib> gib) : Skin(std::move(gib)) {}

void GibSkin::draw() {
    auto holder = platform::create<platform::Sprite>();
    holder->addChild(SkinPictures::centred(TextureList::i().gib, "gib", 2 * _skinnable->width()));
    addChild(holder);
}

ShockwaveSkin::ShockwaveSkin(std::shared_ptr<Shockwave> shockwave)
    : Skin(shockwave), _shockwave(std::move(shockwave)) {}

void ShockwaveSkin::draw() {
    const auto texture = SkinPictures::texture(TextureList::i().shockwave, "shockwave");
    _ring = platform::create<platform::Image>(texture);
    _ring->pivotX = texture->width() / 2;
    _ring->pivotY = texture->height() / 2;
    _ring->setScale(0);
    _ring->blendMode = platform::BlendMode::ADD;
    auto holder = platform::create<platform::Sprite>();
    holder->addChild(_ring);
    addChild(holder);
}

void ShockwaveSkin::update() {
    Skin::update();
    const double through = _shockwave->percentThrough();
    const double size = std::pow(through, 0.43) * SHOCKWAVE_SIZE;
    const auto& texture = _ring->texture();
    _ring->scaleX = size / texture->width();
    _ring->scaleY = size / texture->height();
    _ring->alpha = (1 - through) * (1 - through);
}
