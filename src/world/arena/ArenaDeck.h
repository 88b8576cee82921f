#pragma once

#include <memory>

class Ability;

/// The deck as the arena model plays it: the keeper of the deck's position, which the play screen's deck display
/// wraps. Each recorded press takes the card under the cursor and moves on; the shell's explosion sends the
/// cursor back to the launch.
class ArenaDeck {
public:
    /// What a card asks of the arena model: the launch and the final explosion are carried out by the model
    /// itself, every other card is handed to the flying shell.
    enum class Card { launch, explosion, shellAbility };

    virtual ~ArenaDeck() = default;

    /// A press (true) gives the card it plays and moves the cursor on, staying on the last card; a release gives
    /// none.
    virtual std::shared_ptr<Ability> doAction(bool pressed) = 0;
    /// Back to the first card.
    virtual void reset() = 0;
    /// The deck leaves with its screen.
    virtual void dispose() {}
    virtual Card cardOf(const Ability& ability) const = 0;
};
