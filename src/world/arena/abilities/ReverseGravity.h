#pragma once

#include "world/arena/abilities/Ability.h"

/// While held, the world's gravity points up, for every body in it, so loose pieces rise with the shell.
class ReverseGravity : public Ability {
public:
    using Ability::Ability;

    int id() const override { return REVERSE_GRAVITY; }
    std::string_view deckTexture() const override { return "reverseGravityAbility"; }
    std::optional<std::string_view> hintTexture() const override { return "reverseGravityHint"; }
    bool isHoldAndRelease() const override { return true; }

    void startAbility(Shell& shell) override;
    void endAbility() override;
};
