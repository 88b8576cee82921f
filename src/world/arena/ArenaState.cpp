/*
 * Holds the one arena state and takes it through its life: made on first use, refilled at each
 * reset, torn down by `unload`. Both `setUp` and `reset` go through `init`, which reads the
 * current level, builds the world and the managers, then registers the level's objects. `add`
 * sorts an object into typed lists beside the base container, and `remove` takes it out again. The
 * state and its managers hold each other, so a teardown has to drop the managers explicitly.
 */
#include "world/arena/ArenaState.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "platform/physics/World.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaBlockManager.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/CustomContactFilter.h"
#include "world/arena/EnvironmentManager.h"
#include "world/arena/replays/Replay.h"
#include "world/blocks/ContactListener.h"
#include "world/blocks/Shell.h"
#include "world/blocks/Tentacles.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/blocks/levelBlocks/Fruit.h"
#include "world/blocks/levelBlocks/LevelPiece.h"
#include "world/blocks/levelBlocks/targets/Target.h"
#include "world/levelProcessor/LevelGeometry.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/Level.h"

#include <algorithm>

namespace physics = platform::physics;

namespace {

std::shared_ptr<ArenaState>& instance() {
    static std::shared_ptr<ArenaState> state;
    return state;
}

template <class T>
void eraseFrom(std::vector<std::shared_ptr<T>>& list, const platform::Object* object) {
    std::erase_if(list,
                  [object](const auto& held) { return static_cast<const platform::Object*>(held.get()) == object; });
}

} // namespace

ArenaState::ArenaState(Key) {}

ArenaState::~ArenaState() = default;

ArenaState& ArenaState::i() {
    return *shared();
}

std::shared_ptr<ArenaState> ArenaState::shared() {
    auto& state = instance();
    // The slot is filled only after `create` returns, so code that runs during construction must
    // use its own pointer: calling `i` there would start a second state.
    if (!state)
        state = platform::create<ArenaState>(Key{});
    return state;
}

void ArenaState::unload() {
    auto& state = instance();
    if (!state)
        return;
    // The managers hold the state; letting go of them lets the state go too.
    const auto ending = std::move(state);
    // The slot is already empty here, so a call to `i` during the teardown would build a new
    // state; `ending` keeps the old one alive until the function returns.
    ending->dropManagers();
    physics::resetSharedPhysicsState();
    ending->_world.reset();
    ending->_terrain.reset();
    ending->_dynamicGeometry.reset();
}

void ArenaState::endRun() {
    unload();
    if (Level::isSet())
        Level::i()->dispose();
}

void ArenaState::setUp() {
    StateContainer::setUp();
    init();
}

void ArenaState::dropManagers() {
    _environmentManager.reset();
    _blockManager.reset();
}

// The order matters. The level comes first because its character decides what is registered, and
// the contact listener must exist before the environment manager, which subscribes to it.
void ArenaState::init() {
    _level = ArenaLevel::current();
    character = _level.character;

    physics::WorldDef worldDef;
    worldDef.gravity = {0, Config::GRAVITY};
    _world = std::make_unique<physics::World>(worldDef);
    _contactListener = platform::create<ContactListener>(*_world);
    _world->setContactListener(_contactListener);
    _contactFilter = std::make_shared<CustomContactFilter>();
    _world->setContactFilter([filter = _contactFilter](const physics::Fixture& a, const physics::Fixture& b) {
        return filter->shouldCollide(a, b);
    });

    _environmentManager = platform::create<EnvironmentManager>(self<ArenaState>());
    // The manager is replaced at each `init`, so its win event is passed on through the state. The
    // weak capture adds no further owner of the state.
    _environmentManager->addEventListener(ArenaEvent::LEVEL_FINISHED,
                                          [weak = weakSelf<ArenaState>()](platform::Event& event) {
                                              if (auto state = weak.lock())
                                                  state->passOnEvent(event);
                                          });
    _blockManager = platform::create<ArenaBlockManager>(self<ArenaState>());

    // Emptied before `registerLevel` so that a reset inherits nothing from the last round; a shell
    // left in its slot would make the next launch log a second shell.
    _physicsObjects.clear();
    _targets.clear();
    _stars.clear();
    _coins.clear();
    _keyFrameBlocks.clear();
    _fruits.clear();
    _cherries.clear();
    _dynamicLevelPieces.clear();
    _collectedFruit.clear();
    _shell.reset();
    _tentacles.reset();
    registerLevel();
    if (!_terrain || WorldServices::isEditingLevel())
        makeTerrain();
    // Has to follow `registerLevel`, which resets the loose pieces and lists them; the outlines
    // are taken from their positions at that moment.
    makeDynamicGeometry();
}

double ArenaState::roundness() const {
    // Without the graphics configuration (tools, tests) the islands take the full rounding of the first world.
    const auto& config = ExternalConfig::i();
    return config.loaded() ? config.worldOptionsFor(_level.levelStyleId).roundness : 1;
}

void ArenaState::makeTerrain() {
    _terrain = std::make_unique<LevelGeometry>(_level.terrain, roundness());
}

void ArenaState::makeDynamicGeometry() {
    std::vector<TerrainPiece> pieces;
    for (const auto& piece : _dynamicLevelPieces)
        pieces.push_back({piece->pos(), piece->width(), piece->height(), piece->rotation(), piece->round()});
    _dynamicGeometry = std::make_unique<LevelGeometry>(pieces, roundness());
}

void ArenaState::buildTerrain() {
    if (!_terrain)
        return;
    for (const auto& triangles : _terrain->roughTriangles) {
        if (!triangles)
            continue;
        auto body = _world->createBody({});
        if (!body)
            continue;
        // Three points in a row make one triangle, and an incomplete tail is dropped: with 7
        // points, k takes 0 and 3 and the last point is unused. Corners go from pixels to metres,
        // so x = 150 becomes 5.
        for (std::size_t k = 0; k + 2 < triangles->size(); k += 3) {
            physics::FixtureDef def;
            def.shape = physics::PolygonShape{{(*triangles)[k] / PhysicsObject::PIXELS_PER_METRE,
                                               (*triangles)[k + 1] / PhysicsObject::PIXELS_PER_METRE,
                                               (*triangles)[k + 2] / PhysicsObject::PIXELS_PER_METRE}};
            def.density = 1;
            def.friction = 1;
            body->createFixture(def);
        }
    }
}

// A geometry that does not exist counts as no hit. Loose pieces are tested where they stood at the
// last `init`, not where the simulation has since moved them.
bool ArenaState::isInsideLevelGeometry(platform::Vec2 start, platform::Vec2 end) const {
    return (_terrain && _terrain->isInsideLevelPoly(start, end)) ||
           (_dynamicGeometry && _dynamicGeometry->isInsideLevelPoly(start, end));
}

void ArenaState::registerLevel() {
    _cannon = _level.cannon;
    add(_cannon);
    for (const auto& target : _level.targets)
        if (target && &target->forCharacter() == character)
            add(target);
    const bool fireball = character == &Character::FIREBALL;
    for (const auto& decal : _level.decals) {
        if (!decal.decal)
            continue;
        // For FIREBALL, a star is taken unless it is marked for DART, and every other decal is
        // taken. For another character, stars are left out, and so are decals marked for FIREBALL.
        const bool wanted = decal.isStar ? fireball && decal.forCharacter != &Character::DART
                                         : fireball || decal.forCharacter != &Character::FIREBALL;
        if (wanted)
            add(decal.decal);
    }
    for (const auto& piece : _level.levelPieces) {
        if (!piece)
            continue;
        // The pieces belong to the level and return each round, so they are reset before anything
        // reads their position.
        piece->reset();
        add(piece);
    }
}

void ArenaState::add(const std::shared_ptr<platform::Object>& object) {
    // Adding a held object again does nothing, which keeps duplicates out of the lists. Below, the
    // tests are independent, so one object can enter several lists.
    if (!object || holds(object.get()))
        return;
    if (auto shell = std::dynamic_pointer_cast<Shell>(object)) {
        // Only logged: the newer shell takes the slot and the older stays registered. `remove`
        // compares addresses, so removing the older one later leaves the newer in place.
        if (_shell)
            Utils::logError("More than one Shell in existence!");
        _shell = shell;
    }
    if (auto tentacles = std::dynamic_pointer_cast<Tentacles>(object))
        _tentacles = tentacles;
    if (auto physicsObject = std::dynamic_pointer_cast<PhysicsObject>(object))
        _physicsObjects.push_back(physicsObject);
    if (auto target = std::dynamic_pointer_cast<Target>(object))
        _targets.push_back(target);
    if (auto fruit = std::dynamic_pointer_cast<FruitBlock>(object))
        _fruits.push_back(fruit);
    if (auto cherry = std::dynamic_pointer_cast<Cherry>(object))
        _cherries.push_back(cherry);
    if (auto piece = std::dynamic_pointer_cast<DynamicLevelPiece>(object))
        _dynamicLevelPieces.push_back(piece);
    if (auto block = std::dynamic_pointer_cast<Block>(object)) {
        if (block->kind() == ObjectKind::star)
            _stars.push_back(block);
        if (block->kind() == ObjectKind::coin)
            _coins.push_back(block);
        if (block->includeInKeyFrames())
            _keyFrameBlocks.push_back(block);
    }
    StateContainer::add(object);
}

void ArenaState::remove(const std::shared_ptr<platform::Object>& object) {
    if (!object || !holds(object.get()))
        return;
    // `object` may be the container's own pointer, gone once removed, so the work goes through a copy.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::shared_ptr<platform::Object> keep = object;
    StateContainer::remove(keep);
    if (static_cast<const platform::Object*>(_shell.get()) == keep.get())
        _shell.reset();
    if (static_cast<const platform::Object*>(_tentacles.get()) == keep.get())
        _tentacles.reset();
    eraseFrom(_physicsObjects, keep.get());
    eraseFrom(_targets, keep.get());
    eraseFrom(_stars, keep.get());
    eraseFrom(_coins, keep.get());
    eraseFrom(_fruits, keep.get());
    eraseFrom(_cherries, keep.get());
    eraseFrom(_dynamicLevelPieces, keep.get());
    // Killing comes last, once the object has left the container, so a `remove` of the same object
    // reached from `kill` would find nothing to do.
    if (auto physicsObject = std::dynamic_pointer_cast<PhysicsObject>(keep))
        physicsObject->kill();
}

void ArenaState::reset() {
    hasFinishedLevel = false;
    // The objects are reset while the old world still exists, since any bodies they hold were made
    // in it.
    for (const auto& object : _physicsObjects)
        object->reset();
    for (const auto& cherry : _cherries)
        cherry->reset();
    physics::resetSharedPhysicsState();
    StateContainer::reset();
    dropManagers();
    // The old listener and filter go with the old world; its open contacts are never announced as ended.
    _world.reset();
    init();
}

void ArenaState::clear() {
    StateContainer::clear();
    _physicsObjects.clear();
    _targets.clear();
    _stars.clear();
    _coins.clear();
    _fruits.clear();
    _cherries.clear();
    _dynamicLevelPieces.clear();
    _collectedFruit.clear();
    setReplay(nullptr);
    numShots = 0;
}

std::vector<std::shared_ptr<Fruit>> ArenaState::allFruit() const {
    // A fresh list, so the caller can add or remove objects while walking it.
    std::vector<std::shared_ptr<Fruit>> all(_fruits.begin(), _fruits.end());
    all.insert(all.end(), _cherries.begin(), _cherries.end());
    return all;
}

std::shared_ptr<Replay> ArenaState::replay() const {
    return Level::i()->replay;
}

void ArenaState::setReplay(std::shared_ptr<Replay> replay) {
    const auto level = Level::i();
    // The name is read before the move, which leaves `replay` null. Passing null clears both the
    // name and the replay on the level.
    level->replayName = replay ? replay->replayName : std::nullopt;
    level->replay = std::move(replay);
}

int ArenaState::numTargetsRemaining() const {
    return static_cast<int>(
        std::count_if(_targets.begin(), _targets.end(), [](const auto& target) { return !target->targetActivated(); }));
}
