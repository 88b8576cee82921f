#include "world/arena/ArenaLevel.h"

#include "world/blocks/levelBlocks/Cannon.h"

std::function<ArenaLevel()>& ArenaLevel::source() {
    static std::function<ArenaLevel()> source;
    return source;
}

ArenaLevel ArenaLevel::current() {
    ArenaLevel level = source() ? source()() : ArenaLevel{};
    if (!level.cannon)
        level.cannon = platform::create<Cannon>(platform::Vec2{200, 200}, 0.0);
    return level;
}
