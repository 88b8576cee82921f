#pragma once

#include "core/skins/Skinnable.h"
#include "world/blocks/PhysicsObject.h"

#include <memory>

namespace platform::physics {
class DistanceJoint;
class RevoluteJoint;
} // namespace platform::physics

class GrapplingHookAbility;
class Shell;

/// The hook that the grappling card fires: a small, light bullet box that shares the shell's collision group, so it
/// never meets the shell or its arms. It bounces off objects and latches only onto terrain, and only within reach;
/// a hook that has flown out of reach first never latches at all.
///
/// Latching pins the hook where it struck and hangs the shell from that point on a rigid rope, at the distance it had
/// at that moment. The joints are made in the update after the step, never inside the contact report. Releasing cuts
/// the rope at once; the hook then fades where it hangs for 11 ticks and leaves the arena.
class GrapplingHook : public PhysicsObject, public virtual Skinnable {
public:
    static constexpr double GRAPPLE_FIRE_fORCE = 100;
    static constexpr double GRAPPLE_HOOK_SIZE = 10;
    /// The fade after release takes this off `finishingTimer` every tick.
    static constexpr double FINISHING_STEP = 0.1;

    GrapplingHook(double angle, std::weak_ptr<GrapplingHookAbility> ability, std::weak_ptr<Shell> shell);

    std::string_view skinClass() const override { return "GrapplingHookSkin"; }
    double width() const override { return GRAPPLE_HOOK_SIZE; }
    double height() const override { return GRAPPLE_HOOK_SIZE; }
    platform::Vec2 pos() const override { return PhysicsObject::pos(); }
    double rotation() const override { return PhysicsObject::rotation(); }
    platform::EventDispatcher& dispatcher() override { return *this; }
    double density() const override { return 0.1; }

    /// Set once the hook has flown beyond reach without latching; the skin fades the rope out then.
    bool overMaxLength = false;
    /// 1 until the release, then down toward 0 as the hook fades.
    double finishingTimer = 1;

    bool isLatched() const { return _anchored; }
    /// The shell it was fired from, or none once that is gone.
    std::shared_ptr<Shell> shell() const { return _shell.lock(); }

    /// The body at the shell's position, turned to the card's angle and sent off along it.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
    /// Lets the shell go; the hook stays pinned until it is removed.
    void finishGrapple();
    void update() override;
    void kill() override;
    void reset() override;

private:
    void latchOnto(const std::shared_ptr<platform::physics::Body>& terrain);
    void destroyJoints();

    std::weak_ptr<GrapplingHookAbility> _grappleAbility;
    std::weak_ptr<Shell> _shell;
    bool _finishGrappling = false;
    bool _anchored = false;
    std::shared_ptr<platform::physics::Body> _doGrappleTo;
    std::shared_ptr<platform::physics::RevoluteJoint> _rotJoint;
    /// The rope, from the hook's point on the terrain to the shell's centre.
    std::shared_ptr<platform::physics::DistanceJoint> _grappleJoint;
};
