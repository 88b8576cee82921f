#pragma once

#include <memory>
#include <vector>

class Ability;
class Level;

/// The ordered cards of a level and the index of the card the next press plays. The deck's cursor advances the
/// index and brings it back to the launch; the cards are reused on every cycle.
struct AbilityDeck {
    std::vector<std::shared_ptr<Ability>> abilities;
    int currentAbility = 0;

    /// The launch, the level's cards in document order, then the explosion. Cards of unknown kinds are left out.
    static AbilityDeck forLevel(const Level& level);
    /// The cannon's deck for the flights that it makes itself: `count` flaps.
    static AbilityDeck cannonFlaps(int count);
};
