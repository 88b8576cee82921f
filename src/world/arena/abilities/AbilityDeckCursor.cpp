/*
 * Steps through a deck on button presses and keeps a second count for the display, which can lag
 * while a card is held. A new deck always goes through the same reset, which rewinds both counts.
 * The hooks are optional, and the outro question is asked afresh at each use.
 */
#include "world/arena/abilities/AbilityDeckCursor.h"

#include "world/arena/abilities/Ability.h"

AbilityDeckCursor::AbilityDeckCursor(AbilityDeck deck) {
    setupDeck(std::move(deck));
}

void AbilityDeckCursor::setupDeck(AbilityDeck deck) {
    _deck = std::move(deck);
    reset();
}

void AbilityDeckCursor::cannonControlMode() {
    _cannonMode = true;
    setupDeck(AbilityDeck::cannonFlaps(outro() ? OUTRO_CANNON_FLAPS : CANNON_FLAPS));
}

void AbilityDeckCursor::reset() {
    _resetting = true;
    _deck.currentAbility = 0;
    _animateToAbility = 0;
    if (hooks.reset)
        hooks.reset();
}

std::shared_ptr<Ability> AbilityDeckCursor::doAction(bool state) {
    if (!state && _resetting)
        return nullptr;
    _resetting = false;
    const int index = _deck.currentAbility;
    const auto current = at(index);
    const auto previous = at(index > 0 ? index - 1 : 0);
    const int count = static_cast<int>(_deck.abilities.size());
    if (state && index + 1 < count) {
        ++_deck.currentAbility;
    } else if (outro()) {
        _isEmpty = true;
        if (hooks.emptied)
            hooks.emptied(index);
    }
    // At a press `current` is the card just played. By the release the index has moved past it, so
    // the held card is one back: with launch, ball, explosion, the press at 1 plays the ball and
    // moves the index to 2, and the release looks at 1.
    if (state ? current && !current->isHoldAndRelease() : previous && previous->isHoldAndRelease())
        moveToNextAbility();
    return state ? current : nullptr;
}

void AbilityDeckCursor::moveToNextAbility() {
    ++_animateToAbility;
    if (hooks.movedToNextAbility)
        hooks.movedToNextAbility(_deck.currentAbility);
}

std::shared_ptr<Ability> AbilityDeckCursor::currentAbility() const {
    return at(_deck.currentAbility);
}

std::shared_ptr<Ability> AbilityDeckCursor::at(int index) const {
    if (index < 0 || index >= static_cast<int>(_deck.abilities.size()))
        return nullptr;
    return _deck.abilities[static_cast<std::size_t>(index)];
}
