/*
 * Defines the fruit kinds as fixed objects and answers lookups on them. A stored number becomes a
 * kind through its position in FRUIT, and a level style picks the text or icon from that kind's
 * own arrays.
 */
#include "core/FruitEnum.h"

#include "core/utils/LogUtils.h"

const FruitEnum FruitEnum::CHERRY{0,
                                  {"cherry", "head dress", "cherry", "cherry"},
                                  {"TexFruitCherry", "TextFruitHeaddress", "TexFruitSilverCoin", "TexFruitSilverCoin"}};
const FruitEnum FruitEnum::APPLE{1,
                                 {"apple", "crystal skull", "apple", "apple"},
                                 {"TexFruitApple", "TexFruitCrystalSkull", "TexFruitGoldCoin", "TexFruitGoldCoin"}};
const FruitEnum FruitEnum::WATERMELLON{2,
                                       {"watermelon", "gem stone", "watermellon", "watermellon"},
                                       {"TexFruitWatermelon", "TexFruitGemstone", "TexFruitRuby", "TexFruitRuby"}};
// The order must match the numbers given above, because fromInt indexes by position: 2 has to land
// on WATERMELLON.
const std::array<const FruitEnum*, 3> FruitEnum::FRUIT{&CHERRY, &APPLE, &WATERMELLON};

const FruitEnum& FruitEnum::fromInt(int32_t value) {
    if (value < 0 || value >= static_cast<int32_t>(FRUIT.size())) {
        LogUtils::logError("(Bad old user data?) Unrecognized fruit id: " + logText::of(value));
        return CHERRY;
    }
    return *FRUIT[static_cast<std::size_t>(value)];
}

std::string FruitEnum::description(int levelStyle) const {
    if (levelStyle < 1 || levelStyle > 4)
        return "unknown";
    // Style 1 reads entry 0 and style 4 reads entry 3; without the check above, style 0 would wrap
    // to a huge index.
    return std::string(_descriptions[static_cast<std::size_t>(levelStyle - 1)]);
}

std::string_view FruitEnum::iconSymbol(int levelStyle) const {
    if (levelStyle < 1 || levelStyle > 4)
        return {};
    return _icons[static_cast<std::size_t>(levelStyle - 1)];
}
