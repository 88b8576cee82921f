#pragma once

#include <optional>

/// A two-valued direction, told apart by identity. No direction is a null pointer. The turning and the
/// expanding names are the same two instances, so a clockwise turn is also "right" and "contract".
class Direction {
public:
    static const Direction RIGHT;
    static const Direction LEFT;
    static const Direction& CLOCKWISE;
    static const Direction& COUNTER_CLOCKWISE;
    static const Direction& CONTRACT;
    static const Direction& EXPAND;

    /// Above 0 gives RIGHT, below 0 gives LEFT; 0 and NaN give no direction.
    static const Direction* dirFromNumber(double number);
    /// RIGHT gives 1, LEFT gives -1, no direction gives 0. Throws "Unknown direction" for any other instance.
    static int numberFromDir(const Direction* direction);

    Direction(const Direction&) = delete;
    Direction& operator=(const Direction&) = delete;

private:
    constexpr Direction() = default;
};

inline const Direction Direction::RIGHT{};
inline const Direction Direction::LEFT{};
inline const Direction& Direction::CLOCKWISE = Direction::RIGHT;
inline const Direction& Direction::COUNTER_CLOCKWISE = Direction::LEFT;
inline const Direction& Direction::CONTRACT = Direction::RIGHT;
inline const Direction& Direction::EXPAND = Direction::LEFT;

inline const Direction* Direction::dirFromNumber(double number) {
    if (number > 0)
        return &RIGHT;
    if (number < 0)
        return &LEFT;
    return nullptr;
}
