#pragma once

#include "world/arena/abilities/AbilityDeck.h"

#include <functional>
#include <memory>

class Ability;

/// The deck's position in play: which card the next press plays, and which card the deck display shows in its button
/// slot. Every recorded press and release of the action button goes through `doAction`, which moves the index on at
/// every press and answers the card that the press starts.
///
/// The display keeps a held card in its button slot until the release, so its own position (`animateToAbility`)
/// moves on at the press of a click card and at the release of a hold card. It hears each move through `hooks`,
/// and draws nothing the cursor would need: the cursor works the same whether or not the display is on the stage.
class AbilityDeckCursor {
public:
    static constexpr int CANNON_FLAPS = 500;
    /// The last between-worlds flight ends after this many flaps.
    static constexpr int OUTRO_CANNON_FLAPS = 9;

    struct Hooks {
        /// Back to the first card.
        std::function<void()> reset;
        /// The display moved on: the card before `index` is used up and the card at `index` is next.
        std::function<void(int index)> movedToNextAbility;
        /// The last flight's deck ran out; the card at `index` goes.
        std::function<void(int index)> emptied;
    };

    explicit AbilityDeckCursor(AbilityDeck deck = {});

    /// Takes a new deck and starts it from the first card.
    void setupDeck(AbilityDeck deck);
    /// A deck of cannon flaps, for the flights the cannon makes itself; the last between-worlds flight has fewer.
    void cannonControlMode();

    /// A press (true) or a release (false); the card a press starts, else none. A release that follows a reset is
    /// dropped, so a button still held when the shell exploded does not move the deck.
    std::shared_ptr<Ability> doAction(bool state);
    void reset();

    /// The card at the index, or none past the end.
    std::shared_ptr<Ability> currentAbility() const;
    const AbilityDeck& deck() const { return _deck; }
    int animateToAbility() const { return _animateToAbility; }
    bool resetting() const { return _resetting; }
    bool cannonMode() const { return _cannonMode; }
    /// Only in the last between-worlds flight, once its deck has run out; it never fills again.
    bool isEmpty() const { return _isEmpty; }

    Hooks hooks;
    /// Whether the flight is the last between-worlds one; none counts as no.
    std::function<bool()> isOutro;

private:
    std::shared_ptr<Ability> at(int index) const;
    bool outro() const { return isOutro && isOutro(); }
    void moveToNextAbility();

    AbilityDeck _deck;
    bool _resetting = false;
    int _animateToAbility = 0;
    bool _cannonMode = false;
    bool _isEmpty = false;
};
