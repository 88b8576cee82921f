#pragma once

#include "graphics/TextureList.h"
#include "world/levels/LevelObjects.h"

#include <memory>
#include <vector>

class Ability;

/// One card of a deck as the play screen shows it: the ability's kind number, its direction and the pictures of
/// its card and of its hint. The arena's deck keeps the running ability itself in `ability`.
struct DeckCard {
    static constexpr int EXPLODE = 0;
    static constexpr int DIRECTIONAL_ROCKET_HOLD = 1;
    static constexpr int GRAPPLING_HOOK = 3;
    static constexpr int LAUNCH_ROCKET = 4;
    static constexpr int DIRECTIONAL_ROCKET_CLICK = 5;
    static constexpr int FORWARD_ROCKET_HOLD = 6;
    static constexpr int FORWARD_ROCKET_CLICK = 7;
    static constexpr int PARACHUTE_ABILITY_HOLD = 8;
    static constexpr int BALL_ABILITY_HOLD = 9;
    static constexpr int GHOST_ABILITY_CLICK = 10;
    static constexpr int REVERSE_GRAVITY = 11;
    static constexpr int CANNON_FLAP = 12;

    int id = EXPLODE;
    /// Radians, y downward; read only where the rotation is editable.
    double angle = 0;
    std::shared_ptr<Ability> ability;

    /// Releasing the button ends it.
    bool isHoldAndRelease() const;
    /// The level sets its direction: the card is drawn turned and the hint points along it.
    bool editableRotation() const;
    TextureList::Handle deckTexture() const;
    /// None for the cannon flap, which shows no hint.
    TextureList::Handle hintTexture() const;
};

using DeckCards = std::vector<DeckCard>;

/// A level's deck: the launch, the level's cards in document order and the final explosion.
DeckCards levelDeck(const std::vector<LevelObjects::Ability>& cards);
