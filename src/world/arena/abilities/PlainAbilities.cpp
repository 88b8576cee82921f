/*
 * Picks the flap card's texture, which depends on level and platform.
 */
#include "world/arena/abilities/PlainAbilities.h"

#include "core/Config.h"
#include "world/levels/Level.h"

std::string_view CannonFlap::deckTexture() const {
    return Level::i()->isIntro() && !Config::MOBILE_VERSION ? "hitSpaceAbility" : "cannonFlapAbility";
}
