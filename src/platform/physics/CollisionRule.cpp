/*
 * Answers from plain values whether two fixtures may touch: one check reads group, category and
 * mask, the other the extra flags, and both answer the same with the pair swapped.
 */
#include "platform/physics/CollisionRule.h"

namespace platform::physics {
namespace {

bool secondOnly(const CollisionTraits& t) {
    return t.flags && !t.flags->first && t.flags->second;
}
bool isArm(const CollisionTraits& t) {
    return secondOnly(t) && !t.onStaticBody;
}
bool isBlocker(const CollisionTraits& t) {
    return secondOnly(t) && t.onStaticBody;
}
bool isWater(const CollisionTraits& t) {
    return t.sensor && t.flags && !t.flags->first && !t.flags->second;
}

bool armReaches(const CollisionTraits& other) {
    return !other.flags || isWater(other) || other.flags->second;
}

} // namespace

bool extraFlagsAllow(const CollisionTraits& a, const CollisionTraits& b) {
    // Blockers are settled first. Two blockers never touch, as an arm cannot be on a static body.
    if (isBlocker(a))
        return isArm(b);
    if (isBlocker(b))
        return isArm(a);
    if (isArm(a) && !armReaches(b))
        return false;
    if (isArm(b) && !armReaches(a))
        return false;
    return true;
}

bool standardFilterAllows(const Filter& a, const Filter& b) {
    // Groups 3 and 3 touch and -2 and -2 do not, whatever the masks; 3 and 5 go by the masks.
    if (a.group == b.group && a.group != 0)
        return a.group > 0;
    return (a.mask & b.category) != 0 && (b.mask & a.category) != 0;
}

} // namespace platform::physics
