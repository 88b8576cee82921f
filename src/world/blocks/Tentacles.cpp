/*
 * Builds the sixteen links folded on top of each other, then steers them as one set through the
 * hub. setUp makes the links, create gives hub and links their bodies, and followShell copies the
 * shell's motion to the hub, which pulls the arms along by their joints. State changes such as
 * floating, ball form and unfolding are passed to every link, while update counts down the timers
 * that end unfolding, limpness, fades and the shrapnel phase.
 */
#include "world/blocks/Tentacles.h"

#include "core/utils/Utils.h"
#include "platform/base/NumberText.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Shell.h"

#include <cmath>

using platform::Vec2;

namespace {

// Hub-local pixels. A link 40 long centred at -8 reaches from -28 to 12, so the two joint
// positions are its ends.
constexpr double SEGMENT_CENTRE_X = -8;
constexpr double FRONT_JOINT_X = 12;
constexpr double BACK_JOINT_X = -28;

} // namespace

Tentacles::Tentacles(const Shell& shell)
    : Block(0, 20, 20, shell.pos(), shell.rotation()),
      _initialUnfoldTimer(platform::NumberText::toInt(UNFOLDING_TIME / ArenaState::i().timeDilation)),
      _shellRotation(shell.rotation()) {
    _collisionGroup = 2;
}

template <class F>
void Tentacles::forEachSegment(F&& f) {
    for (const auto& arm : arms)
        for (const auto& segment : arm)
            f(*segment);
}

void Tentacles::setUp() {
    Block::setUp();
    // The links hold the set as the first one's parent, so they are built once the set is owned.
    addArm();
    setFloating(true);
}

void Tentacles::addArm() {
    const double a = _shellRotation;
    const Vec2 hub = *_pos;
    const auto toWorld = [&](Vec2 local) { return hub + Utils::rotateVec(local, a); };
    arms.assign(NUM_ARMS, {});
    for (int i = 0; i < NUM_ARMS; ++i) {
        // Gives y of -12, -4, 4 and 12 for the four arms, centred on the hub.
        const double y = (i + 1) * ARM_SPACING / 5 - ARM_SPACING / 2;
        const double side = i < NUM_ARMS / 2 ? -1 : 1;
        const double scale = (i == 1 || i == 2) ? 0.5 : 1;
        std::shared_ptr<PhysicsObject> parent = std::static_pointer_cast<PhysicsObject>(shared_from_this());
        for (int j = 0; j < NUM_SEGMENTS; ++j) {
            const bool first = j == 0, last = j == NUM_SEGMENTS - 1;
            // Joint angles mirror across the hub: the outer arm 0 gets -90, 30, 30 and 0 degrees,
            // arm 3 the opposite signs. The inner arms 1 and 2 bend half as far.
            const double desired = scale * (first ? side * Utils::PI / 2 : last ? 0 : -side * Utils::PI / 6);
            const int position = first  ? TentacleArmSegment::ARM_POSITION_FIRST
                                 : last ? TentacleArmSegment::ARM_POSITION_LAST
                                        : TentacleArmSegment::ARM_POSITION_MIDDLE;
            // Alternate links are turned half round and pinned at alternate ends, so the arm
            // starts as a zigzag fold with all its links in one place, and opens as the joints
            // turn.
            const double rotation = j % 2 == 0 ? a : a + Utils::PI;
            const Vec2 joint = toWorld({j % 2 == 0 ? FRONT_JOINT_X : BACK_JOINT_X, y});
            auto segment = platform::create<TentacleArmSegment>(toWorld({SEGMENT_CENTRE_X, y}), rotation, parent, joint,
                                                                desired, first ? ROTATE_FORCE_HEAD : ROTATE_FORCE,
                                                                first ? ROTATE_SPEED_HEAD : ROTATE_SPEED, position);
            arms[i].push_back(segment);
            parent = segment;
        }
    }
}

void Tentacles::create(std::optional<platform::physics::Filter> filter, std::optional<platform::physics::Shape> shape) {
    Block::create(filter, shape);
    // A kinematic body moves by its set velocity alone, so the joints cannot drag the hub away
    // from the shell.
    if (_body)
        _body->setType(platform::physics::BodyType::kinematicBody);
    // Runs after the hub has its body, and in arm order, because each link is joined to a parent
    // that must already have one.
    forEachSegment([](TentacleArmSegment& segment) { segment.create(); });
}

void Tentacles::endUnfolding() {
    setInitialUnfolding(false);
    _initialUnfoldTimer = -1;
}

void Tentacles::setFloating(bool floating) {
    _floating = floating;
    // Going limp ends unfolding for good: the timer becomes -1 and update no longer touches it.
    if (!floating)
        endUnfolding();
    forEachSegment([floating](TentacleArmSegment& segment) { segment.setFloating(floating); });
}

void Tentacles::startFade(int state) {
    _fadingState = state;
    _fadeTimer = BALL_FADE_TIME;
    _fadeLength = BALL_FADE_TIME;
}

void Tentacles::setIsBall(bool isBall) {
    if (isBall) {
        endUnfolding();
        if (_body)
            _body->setAngularVelocity(0);
        startFade(FADING_OUT);
    } else {
        startFade(FADING_IN);
    }
    forEachSegment([isBall](TentacleArmSegment& segment) { segment.setIsBall(isBall); });
}

void Tentacles::setInitialUnfolding(bool unfolding) {
    forEachSegment([unfolding](TentacleArmSegment& segment) { segment.setInitialUnfolding(unfolding); });
}

double Tentacles::desiredAlpha() const {
    // Share of the fade still to run. With 4 of 15 ticks left, fading out gives sqrt(4/15), about
    // 0.52, and fading in sqrt(11/15), about 0.86.
    const double part = _fadeLength > 0 ? static_cast<double>(_fadeTimer) / _fadeLength : 0;
    switch (_fadingState) {
    case FADING_OUT: return std::sqrt(part);
    case FADING_IN: return std::sqrt(1 - part);
    case FADING_TOTAL: return 0;
    default: return 1;
    }
}

void Tentacles::handleBounce() {
    // Arms that are already limp ignore the bounce, so repeated bounces do not extend the limp
    // time.
    if (!_floating)
        return;
    setFloating(false);
    _bouncedTimer = BOUNCE_LIMP_TIME;
}

void Tentacles::explode(const Shell& shell) {
    const Vec2 velocity = shell.body() ? shell.body()->linearVelocity() : Vec2{};
    // A shell without a body counts as standing still and gets the full circle.
    const double arc = velocity.length() < SLOW_EXPLOSION_SPEED ? SLOW_EXPLODE_ARC : EXPLODE_ARC;
    const double base = Utils::angleOfVector(velocity);
    _tentacleShrapnelTime = TENTACLE_SHRAPNEL_TIME;
    const double count = NUM_ARMS * NUM_SEGMENTS;
    int k = 0;
    forEachSegment([&](TentacleArmSegment& segment) {
        // Sixteen steps span the arc and the far edge is left out, so on a full circle the first
        // and last links do not share a direction. The steps are 22.5 degrees there and 16.875 on
        // the 270 degree arc.
        segment.explode(shell, base - arc / 2 + k * arc / count);
        ++k;
    });
}

void Tentacles::followShell(const Shell& shell) {
    const auto& shellBody = shell.body();
    if (!shellBody || !_body)
        return;
    setPosition(shell.pos());
    if (!shell.isBall()) {
        setAngle(shell.rotation());
        _body->setAngularVelocity(shellBody->angularVelocity());
    } else {
        // A ball's own spin is ignored: the hub faces the way the shell travels, and its angular
        // velocity stays at the zero setIsBall gave it.
        setAngle(Utils::angleOfVector(shellBody->linearVelocity()));
    }
    _body->setLinearVelocity(shellBody->linearVelocity());
}

void Tentacles::update() {
    if (isKilled())
        return;
    Block::update();
    if (_initialUnfoldTimer > 0) {
        --_initialUnfoldTimer;
        if (_initialUnfoldTimer == 0)
            setInitialUnfolding(false);
    }
    // Set to 15, this reaches 0 on the fifteenth update and refloats the arms; one more update
    // takes it to the idle value -1.
    if (_bouncedTimer >= 0) {
        --_bouncedTimer;
        if (_bouncedTimer == 0)
            setFloating(true);
    }
    if (_fadingState == FADING_OUT || _fadingState == FADING_IN) {
        --_fadeTimer;
        if (_fadeTimer == 0)
            _fadingState = _fadingState == FADING_IN ? FADING_NONE : FADING_TOTAL;
    }
    if (_tentacleShrapnelTime >= 0) {
        // Tested before the decrement, so the removal comes on the update after the count reaches
        // 0, and the links are not updated on that one.
        if (_tentacleShrapnelTime == 0) {
            ArenaState::i().remove(shared_from_this());
            return;
        }
        --_tentacleShrapnelTime;
    }
    forEachSegment([](TentacleArmSegment& segment) { segment.update(); });
}

void Tentacles::kill() {
    if (isKilled())
        return;
    Block::kill();
    // The links are killed while the set still holds them; clearing the arms first would leave
    // nothing to walk.
    forEachSegment([](TentacleArmSegment& segment) { segment.kill(); });
    arms.clear();
}
