/*
 * Handles what happens when the star and the small coin are touched, and moves the small coin. A
 * star's collecting touch just sets a flag and plays effects. The small coin runs on three phases
 * with a tick counter each: a shell contact starts avoiding, which hands over to returning, which
 * hands over to floating. Every update turns the current phase into a vertical offset from the
 * rest height, and placeAt applies it to position and body together.
 */
#include "world/blocks/decals/Coins.h"

#include "world/WorldServices.h"
#include "world/blocks/ContactWrapper.h"

#include <cmath>
#include <numbers>

namespace physics = platform::physics;
using std::numbers::pi;

void LargeCoin::create(std::optional<physics::Filter> filter, std::optional<physics::Shape>) {
    // The given shape is ignored; a width() of 40 hands 30 to bodyBox.
    Decal::create(filter, bodyBox(BODY_SCALE * width(), BODY_SCALE * height()));
}

void LargeCoin::beginContact(const std::shared_ptr<ContactWrapper>& contact,
                             const std::shared_ptr<PhysicsObject>& otherBody,
                             const std::shared_ptr<physics::Fixture>& otherFixture) {
    Decal::beginContact(contact, otherBody, otherFixture);
    if (!otherBody || !otherBody->killsStars())
        return;
    isCollected = true;
    WorldServices::sound("getCoin");
    WorldServices::burst("getStar", *_pos);
    WorldServices::musicCue("hitStar");
}

double Coin::nextOffset() {
    if (_avoiding) {
        // A quarter sine, quick at first and slowing towards the top, negative because up is -y:
        // tick 0 gives 0, tick 3 about -50, tick 7 the full -80. It starts from the rest height,
        // wherever the bob had the coin.
        const double offset = -std::sin(_avoidTimer / double(AVOID_TIME) * pi / 2) * AVOID_DISTANCE;
        if (++_avoidTimer > AVOID_TIME) {
            _avoiding = false;
            _returning = true;
            _returnTimer = 0;
        }
        return offset;
    }
    if (_returning) {
        // The second quarter of the same sine, so it begins at -80 where the rise ended, passes
        // about -57 at tick 30 and reaches 0 at tick 60, where the bob can start without a jump.
        const double offset = -std::sin(pi / 2 + _returnTimer / double(RETURN_TIME) * pi / 2) * AVOID_DISTANCE;
        if (++_returnTimer > RETURN_TIME) {
            _returning = false;
            _floatTimer = 0;
        }
        return offset;
    }
    // One full sine per cycle: tick 15 gives +10, tick 45 gives -10.
    const double offset = std::sin(_floatTimer / double(FLOAT_TIME) * 2 * pi) * FLOAT_DISTANCE;
    if (++_floatTimer > FLOAT_TIME)
        _floatTimer = 0;
    return offset;
}

void Coin::update() {
    Decal::update();
    placeAt(nextOffset());
}

void Coin::placeAt(double offset) {
    _pos->y = _restY + offset;
    if (_body && _body->alive()) {
        _body->setTransform(*_pos / PIXELS_PER_METRE, _body->angle());
        // The coin is placed every tick; speed that gravity lends it in between would only sweep its sensor about.
        _body->setLinearVelocity({});
    }
}

void Coin::beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                        const std::shared_ptr<physics::Fixture>& otherFixture) {
    Decal::beginContact(contact, otherBody, otherFixture);
    if (!otherBody || otherBody->kind() != ObjectKind::shell)
        return;
    // The shell's own sensors (the ball's ground feeler) are not the shell passing through.
    if (contact && contact->contact) {
        const auto& c = *contact->contact;
        const platform::Object* shell = otherBody.get();
        if ((c.sensorA() && c.ownerA().get() == shell) || (c.sensorB() && c.ownerB().get() == shell))
            return;
    }
    // nextOffset tests this flag before _returning, so a touch during the sinking starts a new
    // rise at once.
    _avoiding = true;
    _avoidTimer = 0;
    WorldServices::sound("hitCoinHint");
    WorldServices::burst("getSmallCoin", *_pos);
}
