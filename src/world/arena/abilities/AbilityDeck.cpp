/*
 * Builds the two kinds of deck, one that frames the level's cards with a launch and an explosion
 * and one made of repeated flaps, each as a fresh value whose index starts at zero.
 */
#include "world/arena/abilities/AbilityDeck.h"

#include "world/arena/abilities/Ability.h"
#include "world/arena/abilities/PlainAbilities.h"
#include "world/levels/Level.h"

AbilityDeck AbilityDeck::forLevel(const Level& level) {
    AbilityDeck deck;
    deck.abilities.push_back(platform::create<LaunchRocket>(0.0));
    for (const auto& card : level.abilities)
        if (auto ability = Ability::fromId(card.type, card.angle))
            deck.abilities.push_back(std::move(ability));
    deck.abilities.push_back(platform::create<Explode>(0.0));
    return deck;
}

AbilityDeck AbilityDeck::cannonFlaps(int count) {
    AbilityDeck deck;
    // A count of zero or less gives an empty deck.
    for (int k = 0; k < count; ++k)
        deck.abilities.push_back(platform::create<CannonFlap>(0.0));
    return deck;
}
