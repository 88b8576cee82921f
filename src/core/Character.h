#pragma once

#include <cstdint>

/// One of the two playable characters. Exactly two instances exist, made at program start and compared by
/// identity; `index` is the number that stands for the character in saved progress and in level files.
class Character {
public:
    static const Character FIREBALL;
    static const Character DART;

    /// 0 gives FIREBALL; every other number, negative ones included, gives DART: old saves and level files wrote
    /// only 0 and 1, and anything else is best read as the second character.
    static const Character& fromIndex(int32_t index) { return index == 0 ? FIREBALL : DART; }

    int32_t index() const { return _index; }

    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

private:
    explicit constexpr Character(int32_t index) : _index(index) {}

    int32_t _index;
};

inline const Character Character::FIREBALL{0};
inline const Character Character::DART{1};
