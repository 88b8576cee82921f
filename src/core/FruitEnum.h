#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The kinds of collectable fruit, each with a description and an icon symbol per level style 1 to 4. `FRUIT`
/// lists them by number, so a kind's position in it is its number.
class FruitEnum {
public:
    static const FruitEnum CHERRY;
    static const FruitEnum APPLE;
    static const FruitEnum WATERMELLON;
    static const std::array<const FruitEnum*, 3> FRUIT;

    /// The kind with that number; any other number logs an error and gives CHERRY, since only old or damaged
    /// saves hold one.
    static const FruitEnum& fromInt(int32_t value);

    int32_t toInt() const { return _number; }
    /// The description for a level style 1 to 4, else "unknown".
    std::string description(int levelStyle) const;
    /// The icon symbol for a level style 1 to 4, else empty (an empty sprite is shown).
    std::string_view iconSymbol(int levelStyle) const;

    FruitEnum(const FruitEnum&) = delete;
    FruitEnum& operator=(const FruitEnum&) = delete;

private:
    FruitEnum(int32_t number, std::array<std::string_view, 4> descriptions, std::array<std::string_view, 4> icons)
        : _number(number), _descriptions(descriptions), _icons(icons) {}

    int32_t _number;
    std::array<std::string_view, 4> _descriptions;
    std::array<std::string_view, 4> _icons;
};

/// One fruit collected in a round.
struct CollectedFruit {
    const FruitEnum* fruitType = &FruitEnum::CHERRY;
    int32_t id = 0;
    bool firstTimeCollected = false;

    /// The record of any fruit: its kind, its id, and whether it was new this round.
    template <class Fruit>
    static CollectedFruit fromFruit(const Fruit& fruit) {
        return {&fruit.fruitEnum(), fruit.id(), !fruit.collectedBeforeThisRound()};
    }
};
