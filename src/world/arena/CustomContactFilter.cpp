/*
 * Vetoes contacts between a shell and a little guy, judged by the kinds of the blocks that own the
 * two fixtures.
 */
#include "world/arena/CustomContactFilter.h"

#include "platform/physics/Fixture.h"
#include "world/blocks/Block.h"

namespace {

bool isShell(ObjectKind kind) {
    return kind == ObjectKind::shell;
}

} // namespace

bool CustomContactFilter::shouldCollide(const platform::physics::Fixture& a,
                                        const platform::physics::Fixture& b) const {
    const auto ownerA = std::dynamic_pointer_cast<Block>(a.owner());
    const auto ownerB = std::dynamic_pointer_cast<Block>(b.owner());
    // A fixture without a `Block` as owner, such as the terrain's, is never filtered here.
    if (!ownerA || !ownerB)
        return true;
    const ObjectKind kindA = ownerA->kind(), kindB = ownerB->kind();
    // The fixtures come in either order, so both pairings are tested.
    if ((isShell(kindA) && kindB == ObjectKind::littleGuy) || (isShell(kindB) && kindA == ObjectKind::littleGuy))
        return false;
    return true;
}
