/*
 * Turns a picture name into the matching TextureList handle by scanning a table of name and handle
 * pairs.
 */
#include "screens/play/DeckPictures.h"

#include <utility>

TextureList::Handle cardPicture(std::optional<std::string_view> name) {
    if (!name)
        return nullptr;
    auto& list = TextureList::i();
    // The table is rebuilt on each call and points at the list's members, so a lookup returns the
    // handle as it stands at that moment, even a null one. A new picture needs its own row here.
    const std::pair<std::string_view, const TextureList::Handle*> pictures[] = {
        {"explodeAbility", &list.explodeAbility},
        {"directionalRocketAbility", &list.directionalRocketAbility},
        {"grapplingHookAbility", &list.grapplingHookAbility},
        {"launchAbility", &list.launchAbility},
        {"directionalRocketClickAbility", &list.directionalRocketClickAbility},
        {"forwardRocketHoldAbility", &list.forwardRocketHoldAbility},
        {"forwardRocketClickAbility", &list.forwardRocketClickAbility},
        {"parachuteAbility", &list.parachuteAbility},
        {"ballAbility", &list.ballAbility},
        {"ghostAbility", &list.ghostAbility},
        {"reverseGravityAbility", &list.reverseGravityAbility},
        {"cannonFlapAbility", &list.cannonFlapAbility},
        {"hitSpaceAbility", &list.hitSpaceAbility},
        {"explodeHint", &list.explodeHint},
        {"forwardRocketHint", &list.forwardRocketHint},
        {"directionalRocketHint", &list.directionalRocketHint},
        {"grappleHint", &list.grappleHint},
        {"parachuteHint", &list.parachuteHint},
        {"reverseGravityHint", &list.reverseGravityHint},
        {"ballHint", &list.ballHint},
        {"ghostHint", &list.ghostHint},
    };
    // The match is exact, including case: "ballHint" is found, while "BallHint" falls through to
    // nullptr, the same result as for no name.
    for (const auto& [pictureName, handle] : pictures)
        if (pictureName == *name)
            return *handle;
    return nullptr;
}
