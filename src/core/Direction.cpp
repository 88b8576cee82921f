/*
 * Turns a direction into its sign by comparing addresses, so only the two shared instances are
 * recognised.
 */
#include "core/Direction.h"

#include <stdexcept>

int Direction::numberFromDir(const Direction* direction) {
    if (direction == nullptr)
        return 0;
    if (direction == &RIGHT)
        return 1;
    if (direction == &LEFT)
        return -1;
    throw std::logic_error("Unknown direction");
}
