#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/physics/Fixture.h"

#include <memory>
#include <optional>

class ContactWrapper;
class PhysicsObject;
class Shell;

/// One card of the level's deck, as the shell sees it: the shell starts it, updates it every tick, passes it its
/// contacts and ends it. Ending sends "endAction" once per start, which is how the shell learns that an ability ended
/// by itself. The deck reuses its instances on every cycle.
class Ability : public platform::EventDispatcher {
public:
    virtual void startAbility(Shell& shell);
    /// Sends "endAction" when the ability is running; harmless the second time.
    virtual void endAbility();
    virtual void updateAbility() {}
    virtual void beginContact(const std::shared_ptr<ContactWrapper>&, const std::shared_ptr<PhysicsObject>&,
                              const std::shared_ptr<platform::physics::Fixture>&) {}
    virtual void endContact(const std::shared_ptr<ContactWrapper>&, const std::shared_ptr<PhysicsObject>&,
                            const std::shared_ptr<platform::physics::Fixture>&) {}
    /// The tick after a bounce, once the bounce has settled.
    virtual void doneBouncing() {}

    /// Ends when the button is released.
    virtual bool isHoldAndRelease() const { return false; }
    /// The angle the shell must face while this runs, or none to let it face its flight.
    virtual std::optional<double> facingOverride() const { return std::nullopt; }
    /// The ball form, during which terrain is no crash and the arms curl.
    virtual bool isBall() const { return false; }
    virtual std::optional<double> ballForwardHintAngle() const { return std::nullopt; }
    /// The thrust of a steered rocket burst, for the particles that follow the shell.
    virtual std::optional<platform::Vec2> currentThrust() const { return std::nullopt; }

    bool running() const { return _running; }

private:
    bool _running = false;
};
