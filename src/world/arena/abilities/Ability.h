#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/base/Xml.h"
#include "platform/physics/Fixture.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class ContactWrapper;
class PhysicsObject;
class Shell;

namespace platform::physics {
class Body;
}

/// One card of the level's deck: what a press of the action button does. The deck starts with the launch, holds the
/// level's cards in document order and ends with the explosion.
///
/// The arena carries out the launch and the explosion itself and hands every other card to the flying shell, which
/// starts it, updates it after each physics step, passes it the contacts of all its fixtures (those of sensors that
/// the ability adds included), lets it steer its facing and ends it: on release for a hold card, when the next card
/// starts, and when the shell dies. Ending sends "endAction" once per start, which is how the shell learns that an
/// ability ended by itself.
///
/// The deck reuses its instances on every cycle, so `startAbility` resets everything an activation needs. Angles are
/// radians with y downward (0 points right, -pi/2 up); physics quantities are in metres, seconds and kilograms.
class Ability : public platform::EventDispatcher {
public:
    // The type numbers, which are also the `type` attribute of a level's `Ability` elements. 2 names no kind.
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

    explicit Ability(double angle = 0) : _angle(angle) {}

    /// A new ability of the kind with that number, for 0, 1 and 3 to 11; any other number is logged and gives none
    /// (2 names no kind, and the cannon's flaps are never read from a level).
    static std::shared_ptr<Ability> fromId(int id, double angle = 0);
    /// From an `Ability` element: `type` as an integer and `angle` in degrees; a missing attribute reads as 0.
    static std::shared_ptr<Ability> fromXml(pugi::xml_node element);
    /// One fresh card of each kind the level editor offers, in the editor's order.
    static std::vector<std::shared_ptr<Ability>> allAbilities();

    /// The type number; the base logs that a kind forgot it and gives -1.
    virtual int id() const;
    /// Ends when the button is released; a click card ends by itself or when the next card starts.
    virtual bool isHoldAndRelease() const { return false; }
    /// The level sets this card's direction: the deck shows the card turned by `angle` and the hint points along it.
    virtual bool editableRotation() const { return false; }
    /// The deck card's picture, by its name in the texture catalogue.
    virtual std::string_view deckTexture() const { return "explodeAbility"; }
    /// The next-ability hint's picture; none shows no hint.
    virtual std::optional<std::string_view> hintTexture() const { return "forwardRocketHint"; }

    /// Overrides call the base first.
    virtual void startAbility(Shell& shell);
    /// Sends "endAction" once per activation; later calls do nothing.
    virtual void endAbility();
    virtual void updateAbility() {}
    /// `otherBody` is none for terrain.
    virtual void beginContact(const std::shared_ptr<ContactWrapper>&, const std::shared_ptr<PhysicsObject>&,
                              const std::shared_ptr<platform::physics::Fixture>&) {}
    virtual void endContact(const std::shared_ptr<ContactWrapper>&, const std::shared_ptr<PhysicsObject>&,
                            const std::shared_ptr<platform::physics::Fixture>&) {}
    /// Two updates after a bouncer hit, once the bounce has settled.
    virtual void doneBouncing() {}

    /// The ball form, during which terrain is no crash and the arms curl.
    virtual bool isBall() const { return false; }
    virtual std::optional<double> ballForwardHintAngle() const { return std::nullopt; }
    /// The thrust of a rocket burst, for the particles that follow the shell.
    virtual std::optional<platform::Vec2> currentThrust() const { return std::nullopt; }

    double angle() const { return _angle; }
    void setAngle(double angle) { _angle = angle; }
    /// The angle the shell must face this tick, or none to let it face its flight.
    std::optional<double> facingOverride() const { return _facingOverride; }

    /// An `Ability` element with `angle` in degrees, then `type`.
    pugi::xml_node toXML(pugi::xml_node parent) const;

protected:
    /// The shell of the latest start, or none once it is gone.
    std::shared_ptr<Shell> shell() const { return _shell.lock(); }
    /// The shell's body, or none.
    std::shared_ptr<platform::physics::Body> body() const;
    bool abilityIsEnded() const { return _abilityIsEnded; }

    std::optional<double> _facingOverride;

private:
    double _angle;
    std::weak_ptr<Shell> _shell;
    bool _abilityIsEnded = false;
};
