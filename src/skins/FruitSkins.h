#pragma once

#include "gui/skins/MovableSkin.h"
#include "platform/scene/Image.h"

#include <memory>

class Fruit;
class Apple;
class LevelStyle;

/// Collectable fruit before a slowly turning halo, in the art of the level's style. A fruit collected in an earlier
/// play of the level shows at half alpha; one collected in this play stays where it was taken.
class FruitSkin : public MovableSkin {
public:
    static constexpr double HALO_TURN = 0.1;

    explicit FruitSkin(std::shared_ptr<Fruit> fruit);

    /// Collecting shows no animation.
    void playAnimation(int) override {}
    void endAnimation(int) override {}
    void update() override;

    const std::shared_ptr<platform::Sprite>& glow() const { return _glow; }
    const std::shared_ptr<platform::Image>& fruitImage() const { return _fruitImage; }

protected:
    void setUp() override;
    void drawHalo();
    /// The fruit's picture at `width` whole pixels, above the halo.
    void drawFruit(std::shared_ptr<platform::Texture> texture, double width);

    std::shared_ptr<Fruit> _fruit;
    std::shared_ptr<platform::Sprite> _glow;
    std::shared_ptr<platform::Image> _fruitImage;
};

class CherrySkin : public FruitSkin {
public:
    using FruitSkin::FruitSkin;

protected:
    void draw() override;
};

/// The apple turns red as it heats up.
class AppleSkin : public FruitSkin {
public:
    explicit AppleSkin(std::shared_ptr<Apple> apple);

    void update() override;

protected:
    void draw() override;

    std::shared_ptr<Apple> _apple;
};
