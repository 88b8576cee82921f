/*
 * Draws collectable fruit as a halo with a picture above it, chosen by the level's style. The
 * draw() of each fruit builds both through the shared base helpers, and the base update() turns
 * the halo and decides whether the skin still follows its fruit. The apple then adds a tint from
 * its heat.
 */
#include "skins/FruitSkins.h"

#include "core/styles/LevelStyle.h"
#include "skins/SkinMath.h"
#include "skins/SkinPictures.h"
#include "world/blocks/levelBlocks/Fruit.h"

#include <algorithm>

namespace {

// Twice the fruit's full width: a half width of 15 gives a halo of 60 pixels.
constexpr double HALO_SIZE_PER_HALF_WIDTH = 4;
constexpr double EARLIER_PLAY_ALPHA = 0.5;

// Refers to a handle inside the texture list and does not own it, so it must not outlive that
// list.
struct StylePictures {
    const TextureList::Handle& handle;
    const char* entry;
};

// Styles are compared by address, so null or any style not named here gets the cherry.
StylePictures cherryOf(const LevelStyle* style) {
    const auto& list = TextureList::i();
    if (style == &LevelStyle::STYLE_WORLD_2)
        return {list.headDress, "headDress"};
    if (style == &LevelStyle::STYLE_WORLD_3 || style == &LevelStyle::STYLE_WORLD_3b)
        return {list.silverCoin, "silverCoin"};
    return {list.cherry, "cherry"};
}

StylePictures appleOf(const LevelStyle* style) {
    const auto& list = TextureList::i();
    if (style == &LevelStyle::STYLE_WORLD_2)
        return {list.crystalSkull, "crystalSkull"};
    if (style == &LevelStyle::STYLE_WORLD_3 || style == &LevelStyle::STYLE_WORLD_3b)
        return {list.goldCoin, "goldCoin"};
    return {list.apple, "apple"};
}

} // namespace

FruitSkin::FruitSkin(std::shared_ptr<Fruit> fruit) : MovableSkin(fruit), _fruit(std::move(fruit)) {}

void FruitSkin::setUp() {
    MovableSkin::setUp();
    if (_fruit->collectedBeforeThisRound())
        alpha = EARLIER_PLAY_ALPHA;
}

void FruitSkin::drawHalo() {
    _glow = platform::create<platform::Sprite>();
    const double size = double(int(HALO_SIZE_PER_HALF_WIDTH * _skinnable->width()));
    _glow->addChild(SkinPictures::centred(TextureList::i().cherryGlow, "cherryGlow", size, size));
    addChildAt(_glow, 0);
}

void FruitSkin::drawFruit(std::shared_ptr<platform::Texture> texture, double width) {
    auto holder = platform::create<platform::Sprite>();
    _fruitImage = SkinPictures::centred(std::move(texture), width);
    holder->addChild(_fruitImage);
    addChild(holder);
}

void FruitSkin::update() {
    // The halo keeps turning after collection; only the base update, and with it any following of
    // the fruit, stops.
    if (_glow)
        _glow->rotation += HALO_TURN;
    if (!_fruit->collectedThisRound())
        MovableSkin::update();
}

void CherrySkin::draw() {
    drawHalo();
    const auto picture = cherryOf(_fruit->levelStyle());
    drawFruit(SkinPictures::texture(picture.handle, picture.entry), 2 * _skinnable->width());
    MovableSkin::draw();
}

AppleSkin::AppleSkin(std::shared_ptr<Apple> apple) : FruitSkin(apple), _apple(std::move(apple)) {}

void AppleSkin::draw() {
    drawHalo();
    const auto picture = appleOf(_fruit->levelStyle());
    drawFruit(SkinPictures::texture(picture.handle, picture.entry), _skinnable->width());
    MovableSkin::draw();
}

void AppleSkin::update() {
    FruitSkin::update();
    // Cold fruit is tinted white, which leaves the art unchanged. At half the maximum heat green
    // and blue drop to 127.5 while red stays at 255; the clamp holds full red beyond the maximum.
    const double amount = std::clamp(_apple->heat() / _apple->maxHeat(), 0.0, 1.0);
    const double cool = (1 - amount) * 255;
    setColour(SkinMath::rgb(255, cool, cool));
}
