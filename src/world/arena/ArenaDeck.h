#pragma once

#include "world/arena/abilities/AbilityDeckCursor.h"

#include <memory>

class Ability;

/// The deck as the arena model plays it. The play screen's deck display stands here, over the deck's cursor: each
/// recorded press takes the card under the cursor and moves on, and the shell's explosion sends the cursor back to
/// the launch.
class ArenaDeck {
public:
    virtual ~ArenaDeck() = default;

    /// A press (true) gives the card it plays and moves the cursor on, staying on the last card; a release gives
    /// none.
    virtual std::shared_ptr<Ability> doAction(bool pressed) = 0;
    /// Back to the first card.
    virtual void reset() = 0;
    /// The deck leaves with its screen.
    virtual void dispose() {}
};

/// A deck that is only its cursor, for runs that show no deck.
class CursorDeck : public ArenaDeck {
public:
    explicit CursorDeck(AbilityDeck deck) : cursor(std::move(deck)) {}

    std::shared_ptr<Ability> doAction(bool pressed) override { return cursor.doAction(pressed); }
    void reset() override { cursor.reset(); }

    AbilityDeckCursor cursor;
};
