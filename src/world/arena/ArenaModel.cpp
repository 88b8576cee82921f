/*
 * Runs a round of the arena tick by tick and turns input into deck cards, launches, explosions and
 * cannon flaps. Presses are written into the replay and read back by a later tick, so live play
 * and playback share one path. A tick settles the time scale, applies due input, clears finished
 * objects, steps the physics, updates what depends on it and then advances the counters. The
 * round's data sits in the shared ArenaState, which start() prepares and stop() resets.
 */
#include "world/arena/ArenaModel.h"

#include "core/Config.h"
#include "core/events/GameEvent.h"
#include "core/utils/LogUtils.h"
#include "core/utils/Utils.h"
#include "platform/physics/Body.h"
#include "platform/physics/World.h"
#include "world/GameState.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaBlockManager.h"
#include "world/arena/ArenaDeck.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaState.h"
#include "world/arena/EnvironmentManager.h"
#include "world/arena/abilities/Ability.h"
#include "world/arena/replays/Replay.h"
#include "world/blocks/ContactListener.h"
#include "world/blocks/Shell.h"
#include "world/blocks/ShellDart.h"
#include "world/blocks/Tentacles.h"
#include "world/blocks/decals/Coins.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/blocks/levelBlocks/targets/Target.h"
#include "world/levels/Level.h"
#include "world/levels/LevelList.h"

#include <cmath>
#include <numbers>

namespace physics = platform::physics;
using platform::Vec2;

namespace {

constexpr double TARGET_SHAKE_AMOUNT = 20;
constexpr int TARGET_SHAKE_LENGTH = 2;
/// How much of the level's speed each tick of a pause takes away.
constexpr double PAUSE_EASING = 0.05;
constexpr double START_ZOOM = 1;
constexpr double START_ZOOM_EASING = 40;

/// The first four official levels run slowed, so that a new player can follow the shell; by place in the list.
constexpr struct {
    double dilation;
    const char* message;
} FIRST_LEVEL_DILATIONS[] = {{0.5, "Setting time dilation to .5"},
                             {0.68, "Setting time dilation to .68"},
                             {0.75, "Setting time dilation to .75"},
                             {0.88, "Setting time dilation to .88"}};

constexpr const char* ARENA_RESET = "reset";

} // namespace

void ArenaModel::setUp() {
    Model::setUp();
    const auto state = ArenaState::shared();
    for (const char* type : {ArenaEvent::LEVEL_FINISHED, ArenaEvent::CREATURE_DIED, GameEvent::NEW_SKINNABLE,
                             GameEvent::DESTROY_SKINNABLE})
        state->listen<&ArenaModel::passOn>(type, self<ArenaModel>());
}

// The height is stored in metres and returned in pixels, cut to a whole number; until a fall has
// begun there is none and the answer is 0.
int ArenaModel::cannonMinAltitude() const {
    return _cannonMinAltitude ? static_cast<int>(*_cannonMinAltitude * PhysicsObject::PIXELS_PER_METRE) : 0;
}

void ArenaModel::registerDeck(std::shared_ptr<ArenaDeck> deck) {
    _deck = std::move(deck);
}

const std::vector<CollectedFruit>& ArenaModel::getCollectedFruit() const {
    return ArenaState::i().collectedFruit();
}

void ArenaModel::addCreature(const std::vector<std::shared_ptr<PhysicsObject>>& objects) {
    ArenaState::i().blockManager()->loadBlocks(objects);
}

void ArenaModel::loadLevel() {
    raise(ArenaEvent::DRAW_LEVEL);
}

void ArenaModel::buildTerrain() {
    ArenaState::i().buildTerrain();
}

void ArenaModel::addShapeToBody(const physics::Shape& shape, physics::Body& body) const {
    physics::FixtureDef def;
    def.shape = shape;
    def.density = 1;
    def.friction = 1;
    body.createFixture(def);
}

// Takes its points in pixels and gives the shape in metres, the unit the physics bodies use.
physics::PolygonShape ArenaModel::getTri(Vec2 p1, Vec2 p2, Vec2 p3) const {
    constexpr double PX = PhysicsObject::PIXELS_PER_METRE;
    return physics::PolygonShape{{p1 / PX, p2 / PX, p3 / PX}};
}

void ArenaModel::mouseDown(Vec2) {
    GameEvent event(GameEvent::START_MOVE_SCREEN);
    dispatchEvent(event);
}

// Input: edges are recorded now and applied by the next tick.

void ArenaModel::startAction() {
    // Without a replay the press is dropped, since the replay is its only way into a tick.
    if (const auto replay = ArenaState::i().replay())
        replay->addAction(true, ArenaState::i().tick);
}

void ArenaModel::endAction() {
    if (const auto replay = ArenaState::i().replay())
        replay->addAction(false, ArenaState::i().tick);
}

// While the cannon moves, input goes to flapping and never reaches the shell. Otherwise a press
// plays the card the deck gives, and a release only tells the flying shell that the button is up.
void ArenaModel::doActionStateChange(bool pressed) {
    if (isCannonMoving()) {
        doActionStateChangeMovingCannon(pressed);
        return;
    }
    const auto ability = _deck ? _deck->doAction(pressed) : nullptr;
    if (pressed)
        startAbility(ability);
    else
        endAbility();
}

void ArenaModel::startAbility(const std::shared_ptr<Ability>& ability) {
    if (!ability)
        return;
    auto& state = ArenaState::i();
    if (ability->id() == Ability::LAUNCH_ROCKET) {
        // A launch card while a shell flies would orphan that shell: its explosion would never come.
        if (!canLaunch || state.shell())
            return;
        launch();
    } else {
        // Every other card acts through the shell, so without one it has nothing to act on.
        const auto shell = state.shell();
        if (!shell)
            return;
        shell->startAbility(ability);
        startHiccup(Config::ACTION_HICCUP_LENGTH);
        if (ability->id() == Ability::EXPLODE)
            explodeShell();
    }
    ArenaEvent event(ArenaEvent::ABILITY_STARTED);
    event.ability = ability;
    dispatchEvent(event);
}

void ArenaModel::launch() {
    auto& state = ArenaState::i();
    // The round timer starts with the first shot, not with the level, and runs until
    // finishedLevel() stops it.
    if (++state.numShots == 1)
        _countRoundTimer = true;
    const auto& cannon = state.cannon();
    // A cannon at rotation 0 points straight up: the angle becomes -pi/2, and y grows downwards
    // here.
    const double angle = cannon->rotation() - std::numbers::pi / 2;
    const bool fireball = state.character == &Character::FIREBALL;
    std::shared_ptr<Shell> shell;
    if (fireball)
        shell = platform::create<Shell>(cannon->pos(), angle);
    else if (state.character == &Character::DART)
        shell = platform::create<ShellDart>(cannon->pos(), angle);
    else {
        LogUtils::logError("No character matching: ", state.character ? state.character->index() : -1);
        return;
    }
    listenTo(*shell);
    shell->create();
    if (fireball) {
        auto tentacles = platform::create<Tentacles>(*shell);
        state.add(tentacles);
        tentacles->create();
    }
    // The shell joins the state before the launch is announced, so that listeners and blocks can
    // already find it there.
    state.add(shell);

    raise(ArenaEvent::SHELL_LAUNCHED);
    WorldServices::sound("fire");
    WorldServices::fireCannon(cannon->pos(), angle);
    for (const auto& block : state.blockManager()->blockz())
        block->shellLaunched();
}

void ArenaModel::listenTo(Shell& shell) {
    const auto me = self<ArenaModel>();
    shell.listen<&ArenaModel::passOn>(ArenaEvent::SHAKE_SCREEN, me);
    shell.listen<&ArenaModel::hiccupHandler>(ArenaEvent::HICCUP, me);
    shell.listen<&ArenaModel::passOn>(ArenaEvent::ABILITY_ENDED, me);
}

// Must name the same event and handler pairs as listenTo(), or a removed shell would keep a
// handler on this model.
void ArenaModel::stopListeningTo(Shell& shell) {
    const auto me = self<ArenaModel>();
    shell.unlisten<&ArenaModel::passOn>(ArenaEvent::SHAKE_SCREEN, me);
    shell.unlisten<&ArenaModel::hiccupHandler>(ArenaEvent::HICCUP, me);
    shell.unlisten<&ArenaModel::passOn>(ArenaEvent::ABILITY_ENDED, me);
}

void ArenaModel::endAbility() {
    if (const auto shell = ArenaState::i().shell())
        shell->abilityButtonUp();
}

void ArenaModel::explodeShell() {
    auto& state = ArenaState::i();
    // This local pointer keeps the shell alive past its removal from the state. The event and the
    // blocks' notice come before that removal, so both still find the shell in the state.
    const auto shell = state.shell();
    if (!shell)
        return;
    raise(ArenaEvent::SHELL_EXPLODED);
    for (const auto& block : state.blockManager()->blockz())
        block->shellExploded();
    stopListeningTo(*shell);
    state.remove(shell);
    if (_deck)
        _deck->reset();
}

// Hit-stop and pauses.

void ArenaModel::hiccupHandler(ArenaEvent& event) {
    startHiccup(static_cast<int>(event.amount.value_or(0)));
}

// Sets the speed to 0 and counts down once a tick in easeTime(); a new hit-stop restarts the
// count. With 3, the next two ticks stop short at counts 2 and 1, and the third reaches 0, ends
// the hit-stop and runs in full.
void ArenaModel::startHiccup(int amount) {
    WorldServices::freeze(true);
    GameState::i().paused = 0;
    _hiccupCounter = amount;
}

void ArenaModel::endHiccup() {
    WorldServices::freeze(false);
    GameState::i().paused = 1;
    _hiccupCounter = -1;
}

// The tick.

void ArenaModel::update() {
    Model::update();
    // Held for the whole tick: a handler of the win may end the screen, and with it the state.
    const auto state = ArenaState::shared();
    // The order matters: while time stands still, easeTime() returns false and the edges stay in
    // the replay until a tick runs again.
    if (!easeTime() || !applyDueEdges())
        return;
    destroyMarkedTargets();
    removeCollectedStars();
    if (state->shell() && state->shell()->hasHitShomethingSolid)
        explodeShell();
    // Slow motion shortens the simulated step, not the tick: at a dilation of 0.5 each tick moves
    // the world by half a TIME_STEP.
    const double step = Config::TIME_STEP * state->timeDilation;
    state->world().step(step, 1, 1);
    // Comes after the step, so that the tentacles follow the shell's new position.
    if (state->shell())
        updateTentacles();
    if (const auto blocks = state->blockManager())
        blocks->update();
    if (const auto environment = state->environmentManager())
        environment->update();
    if (const auto contacts = state->contactListener())
        contacts->update();
    advanceCounters();
    updateCannon();
}

// Sets this tick's time scale and tells whether the tick may run. The game's paused value is a
// speed factor: 1 is full speed and 0 a standstill.
bool ArenaModel::easeTime() {
    auto& state = ArenaState::i();
    auto& game = GameState::i();
    if (_hiccupCounter >= 0 && --_hiccupCounter == 0)
        endHiccup();
    if (game.paused == 1) {
        state.timeDilation = state.levelTimeDilation;
        return true;
    }
    // The factor is used first and lowered after: at 0.5 with a level dilation of 1, this tick
    // runs at 0.5 and leaves 0.45 for the next. A slowed level eases out more slowly in the same
    // proportion.
    state.timeDilation = game.paused * state.levelTimeDilation;
    game.paused -= PAUSE_EASING * state.levelTimeDilation;
    if (game.paused < 0) {
        game.paused = 0;
        return false;
    }
    return true;
}

bool ArenaModel::applyDueEdges() {
    auto& state = ArenaState::i();
    const auto replay = state.replay();
    if (!replay)
        return true;
    // Several edges may fall due on one tick, so the loop runs until the next one lies ahead.
    while (replay->nextTick() <= state.tick) {
        const auto edge = replay->increment();
        if (!edge)
            break;
        switch (edge->type) {
        case ReplayStateChange::KEY_FRAME:
            // In the editor the blocks keep their own positions and key frames are passed over.
            if (!WorldServices::isEditingLevel())
                updateFromKeyFrame(static_cast<const ReplayKeyFrame&>(*edge));
            break;
        // Stopping resets the state, so false makes update() leave the tick at once.
        case ReplayStateChange::END_REPLAY: stop(); return false;
        case ReplayStateChange::ACTION_STATE_CHANGE:
            doActionStateChange(static_cast<const ReplayActionStateChange&>(*edge).state);
            break;
        default: break;
        }
    }
    return true;
}

void ArenaModel::destroyMarkedTargets() {
    // Loops over a copy, since killing a target may change the state's own list.
    for (const auto& target : std::vector(ArenaState::i().targets()))
        if (target->hitByShrapnel()) {
            screenShake(TARGET_SHAKE_AMOUNT, TARGET_SHAKE_LENGTH);
            target->kill();
        }
}

void ArenaModel::removeCollectedStars() {
    auto& state = ArenaState::i();
    for (const auto& star : std::vector(state.stars())) {
        const auto coin = std::dynamic_pointer_cast<LargeCoin>(star);
        if (!coin || !coin->isCollected)
            continue;
        state.remove(coin);
        raise(ArenaEvent::STAR_COLLECTED);
    }
}

// The tick stands still during a pause, its easing and a hit-stop, so edges recorded then carry
// the same number and fall due when play resumes. In the editor it does not advance at all.
void ArenaModel::advanceCounters() {
    auto& state = ArenaState::i();
    if (GameState::i().paused != 1 || WorldServices::isEditingLevel())
        return;
    // Must run before the tick is raised, since it acts only on tick 0.
    if (state.character != &Character::DART)
        doTutorial();
    ++state.tick;
    if (_countRoundTimer)
        ++state.roundTimer;
}

void ArenaModel::updateTentacles() {
    auto& state = ArenaState::i();
    if (state.shell() && state.tentacles())
        state.tentacles()->followShell(*state.shell());
}

void ArenaModel::screenShake(double amount, int length) {
    ArenaEvent event(ArenaEvent::SHAKE_SCREEN);
    event.amount = amount;
    event.length = length;
    dispatchEvent(event);
}

void ArenaModel::doTutorial() {
    if (!isTick(0))
        return;
    const int place = LevelList::i().getOrderInLevelList(Level::i()->levelId);
    if (place < 0 || place >= static_cast<int>(std::size(FIRST_LEVEL_DILATIONS)))
        return;
    const auto& slowed = FIRST_LEVEL_DILATIONS[place];
    LogUtils::log(slowed.message);
    // Takes hold on the next tick, when easeTime() copies the level's dilation into the one in
    // use.
    ArenaState::i().levelTimeDilation = slowed.dilation;
}

// Converts a tick counted at full speed into the slowed count: 10 at a dilation of 0.5 is tick 20.
// The result is rounded down, so that it can equal a whole tick.
bool ArenaModel::isTick(double fullSpeedTick) const {
    const auto& state = ArenaState::i();
    return state.tick == static_cast<int>(std::floor(fullSpeedTick / state.timeDilation));
}

// Blocks are matched to the frame's data by id, and the first match counts; a block without data
// stays as it is.
void ArenaModel::updateFromKeyFrame(const ReplayKeyFrame& keyFrame) {
    for (const auto& block : ArenaState::i().keyFrameBlocks())
        for (const auto& data : keyFrame.datas)
            if (data.id == block->id()) {
                block->updateFromKeyFrame(data);
                break;
            }
}

// Lifecycle.

void ArenaModel::start() {
    auto& state = ArenaState::i();
    _running = true;
    state.tick = 0;
    // Reset before any block is created, so that whatever creation draws from this source comes
    // from the restarted sequence.
    WorldRandom::seeded().reset();
    GameEvent zoom(GameEvent::ZOOM_SCREEN_TO);
    zoom.zoomDelta = START_ZOOM;
    zoom.easing = START_ZOOM_EASING;
    dispatchEvent(zoom);
    state.blockManager()->create(false);
    buildTerrain();
    const auto replay = state.replay();
    // A replay set to play back is kept, and its edges drive the run. Anything else gives way to a
    // fresh recording, which live input needs in order to be applied.
    if (!replay || replay->state() != Replay::PLAYING) {
        LogUtils::log("ArenaModel.start is nuking replay and starting to record a new one");
        auto recording = platform::create<Replay>();
        recording->setState(Replay::RECORDING);
        state.setReplay(std::move(recording));
    }
}

void ArenaModel::stop() {
    // A second call does nothing. Both flags fall before the reset is announced, so a listener
    // that calls stop() again returns here.
    if (!_running && !_ghosting)
        return;
    _running = false;
    _ghosting = false;
    if (const auto replay = ArenaState::i().replay())
        replay->finishRecording();
    ArenaState::i().reset();
    raise(ARENA_RESET);
}

void ArenaModel::finishedLevel() {
    ArenaState::i().hasFinishedLevel = true;
    _countRoundTimer = false;
}

void ArenaModel::clear() {
    stop();
    ArenaState::i().clear();
}

void ArenaModel::unload() {
    // A hit-stop left running would keep the display's animations frozen on every later screen.
    if (_hiccupCounter >= 0)
        endHiccup();
    Model::unload();
    if (_deck)
        _deck->dispose();
}

// The flying cannon.

void ArenaModel::startCannonMoving(bool startFalling) {
    const auto& cannon = ArenaState::i().cannon();
    cannon->isMoving = true;
    if (!startFalling || !cannon->body())
        return;
    cannon->body()->setType(physics::BodyType::dynamicBody);
    _cannonMinAltitude = cannon->body()->position().y;
}

bool ArenaModel::isCannonMoving() const {
    const auto& cannon = ArenaState::i().cannon();
    return cannon && cannon->isMoving;
}

// A press counts only once the last flap's timeout has run down, and a release does nothing. An
// accepted press also moves the deck on, though the card it gives is not played.
void ArenaModel::doActionStateChangeMovingCannon(bool pressed) {
    if (!pressed || _flapCount > 0)
        return;
    const auto& cannon = ArenaState::i().cannon();
    if (_deck)
        _deck->doAction(true);
    if (!cannon->body())
        return;
    // The first flap of a cannon that is not yet falling makes its body dynamic, since an impulse
    // moves no other type.
    if (cannon->body()->type() != physics::BodyType::dynamicBody)
        startCannonMoving(true);
    const auto& body = cannon->body();
    // Clears the damping that updateCannon() sets during a fall, which would otherwise brake the
    // climb.
    body->setLinearDamping(0);
    body->applyLinearImpulse({0, -CANNON_FLAP_STRENGTH}, body->position());
    cannon->flap();
    _flapCount = flapTimeout();
}

void ArenaModel::updateCannon() {
    const auto& cannon = ArenaState::i().cannon();
    if (!cannon || !cannon->isMoving)
        return;
    if (_flapCount > 0)
        --_flapCount;
    const auto& body = cannon->body();
    if (!body)
        return;
    Vec2 velocity = body->linearVelocity();
    Vec2 position = body->position();
    const bool falling = velocity.y > 0;
    if (falling)
        body->setLinearDamping(CANNON_DAMPENING);
    // Upward speed is negative, so the climb limit is a lower bound: anything below
    // -CANNON_TOP_CLIMB is raised to it.
    if (velocity.y < -CANNON_TOP_CLIMB) {
        velocity.y = -CANNON_TOP_CLIMB;
        body->setLinearVelocity(velocity);
    }
    const double rotation = cannon->rotation();
    // Corrects only a fraction of the difference from upright each tick, so the cannon rights
    // itself gradually.
    cannon->setAngle(rotation - Utils::differenceBetweenAngles(rotation, 0) / CANNON_RIGHTING);
    // The cannon never sinks below the height at which it began to fall.
    if (_cannonMinAltitude && falling && position.y > *_cannonMinAltitude) {
        position.y = *_cannonMinAltitude;
        body->setTransform(position, body->angle());
    }
}

void ArenaModel::raise(const char* type) {
    ArenaEvent event(type);
    dispatchEvent(event);
}
