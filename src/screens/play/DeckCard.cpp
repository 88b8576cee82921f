/*
 * Maps a card's id to its behaviour and pictures, and builds a level's deck from the cards the
 * level lists. The DeckCard methods decide by the id alone, except that the cannon flap's card
 * picture also depends on the current level and the platform. A new id needs a decision in each
 * method, since the defaults accept it silently.
 */
#include "screens/play/DeckCard.h"

#include "core/Config.h"
#include "world/levels/Level.h"

bool DeckCard::isHoldAndRelease() const {
    switch (id) {
    case DIRECTIONAL_ROCKET_HOLD:
    case GRAPPLING_HOOK:
    case FORWARD_ROCKET_HOLD:
    case PARACHUTE_ABILITY_HOLD:
    case BALL_ABILITY_HOLD:
    case REVERSE_GRAVITY: return true;
    default: return false;
    }
}

bool DeckCard::editableRotation() const {
    return id == DIRECTIONAL_ROCKET_HOLD || id == GRAPPLING_HOOK || id == DIRECTIONAL_ROCKET_CLICK;
}

TextureList::Handle DeckCard::deckTexture() const {
    auto& list = TextureList::i();
    switch (id) {
    case DIRECTIONAL_ROCKET_HOLD: return list.directionalRocketAbility;
    case GRAPPLING_HOOK: return list.grapplingHookAbility;
    case LAUNCH_ROCKET: return list.launchAbility;
    case DIRECTIONAL_ROCKET_CLICK: return list.directionalRocketClickAbility;
    case FORWARD_ROCKET_HOLD: return list.forwardRocketHoldAbility;
    case FORWARD_ROCKET_CLICK: return list.forwardRocketClickAbility;
    case PARACHUTE_ABILITY_HOLD: return list.parachuteAbility;
    case BALL_ABILITY_HOLD: return list.ballAbility;
    case GHOST_ABILITY_CLICK: return list.ghostAbility;
    case REVERSE_GRAVITY: return list.reverseGravityAbility;
    // This case alone reads Level::i(), so it needs a current level; the hit-space picture is for
    // intro levels outside the mobile build.
    case CANNON_FLAP:
        return Level::i()->isIntro() && !Config::MOBILE_VERSION ? list.hitSpaceAbility : list.cannonFlapAbility;
    default: return list.explodeAbility;
    }
}

TextureList::Handle DeckCard::hintTexture() const {
    auto& list = TextureList::i();
    switch (id) {
    case EXPLODE: return list.explodeHint;
    case GRAPPLING_HOOK: return list.grappleHint;
    case DIRECTIONAL_ROCKET_CLICK: return list.directionalRocketHint;
    case PARACHUTE_ABILITY_HOLD: return list.parachuteHint;
    case BALL_ABILITY_HOLD: return list.ballHint;
    case GHOST_ABILITY_CLICK: return list.ghostHint;
    case REVERSE_GRAVITY: return list.reverseGravityHint;
    case CANNON_FLAP: return nullptr;
    // Ids without a case land here: the launch, the directional rocket hold, both forward rockets
    // and unknown numbers.
    default: return list.forwardRocketHint;
    }
}

// Cards of type 2 are dropped and the rest keep their order: types 6, 2, 9 give ids 4, 6, 9, 0. An
// empty list still gives the launch and the explosion.
DeckCards levelDeck(const std::vector<LevelObjects::Ability>& cards) {
    DeckCards deck;
    deck.push_back({DeckCard::LAUNCH_ROCKET, 0, nullptr});
    for (const auto& card : cards)
        if (card.type != 2)
            deck.push_back({card.type, card.angle, nullptr});
    deck.push_back({DeckCard::EXPLODE, 0, nullptr});
    return deck;
}
