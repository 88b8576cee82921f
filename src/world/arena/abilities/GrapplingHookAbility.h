#pragma once

#include "world/arena/abilities/Ability.h"

class GrapplingHook;

/// A held card that fires a hook along the level's angle. Once the hook latches onto terrain the shell swings on
/// the rope under a lighter gravity, keeps for four ticks the speed it had when the hook caught, and turns to face
/// its swing; until then the shell flies on with its usual horizontal damping. The release cuts the rope.
class GrapplingHookAbility : public Ability {
public:
    /// Ticks after latching in which the speed at latching is given back, so the catch never brakes the swing.
    static constexpr int KEEP_SPEED_TICKS = 4;

    using Ability::Ability;

    int id() const override { return GRAPPLING_HOOK; }
    std::string_view deckTexture() const override { return "grapplingHookAbility"; }
    std::optional<std::string_view> hintTexture() const override { return "grappleHint"; }
    bool isHoldAndRelease() const override { return true; }
    bool editableRotation() const override { return true; }

    void startAbility(Shell& shell) override;
    void updateAbility() override;
    void endAbility() override;

    bool isGrappling() const { return _isGrappling; }
    /// Latching remembers the shell's velocity and frees it of damping for the swing.
    void setIsGrappling(bool grappling);
    /// Eases the facing toward the swing.
    void setFacing();

    /// The hook of this activation, or none once released.
    const std::shared_ptr<GrapplingHook>& hook() const { return _grapplingHook; }

private:
    bool _isGrappling = false;
    int _startedGrapplingCounter = 0;
    std::shared_ptr<GrapplingHook> _grapplingHook;
    std::optional<platform::Vec2> _prevVell;
};
