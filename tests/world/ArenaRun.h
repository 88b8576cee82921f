#pragma once

// A small arena for tests: a level built in code, a launch and a tick in the order the game runs them, and
// terrain boxes. Both random streams are reseeded at every start, so a run repeats exactly.

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "platform/physics/World.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaBlockManager.h"
#include "world/arena/ArenaLevel.h"
#include "world/arena/ArenaState.h"
#include "world/arena/EnvironmentManager.h"
#include "world/blocks/ContactListener.h"
#include "world/blocks/Shell.h"
#include "world/blocks/ShellDart.h"
#include "world/blocks/Tentacles.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/blocks/levelBlocks/targets/Target.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace worldtest {

using platform::Vec2;

inline constexpr double PX = PhysicsObject::PIXELS_PER_METRE;

/// A cannon whose shot leaves at `elevationDegrees` above the horizon, to the right.
inline std::shared_ptr<Cannon> cannonAt(Vec2 pos, double elevationDegrees) {
    return platform::create<Cannon>(pos, (90 - elevationDegrees) * std::numbers::pi / 180);
}

/// Plays the current `Level` instead of a level made here.
struct FromCurrentLevel {};

class ArenaRun {
public:
    explicit ArenaRun(ArenaLevel level = {}, std::uint32_t seed = 7) {
        start([level = std::move(level)] { return level; }, seed);
    }
    explicit ArenaRun(FromCurrentLevel, std::uint32_t seed = 7) {
        start({}, seed);
        arena().buildTerrain();
    }
    ~ArenaRun() {
        ArenaState::unload();
        ArenaLevel::source() = {};
        WorldServices::i() = {};
    }
    ArenaRun(const ArenaRun&) = delete;
    ArenaRun& operator=(const ArenaRun&) = delete;

    static ArenaState& arena() { return ArenaState::i(); }

    void start(std::function<ArenaLevel()> source, std::uint32_t seed) {
        Config::resetVariables();
        WorldServices::i() = {};
        ArenaState::unload();
        ArenaLevel::source() = std::move(source);
        WorldRandom::seeded().reseed(seed);
        WorldRandom::reseedUnseeded(seed);
        arena().blockManager()->create();
    }

    /// A static box of terrain: no owner and no extra flags, as the island triangles are made.
    static void terrainBox(Vec2 centre, double halfWidth, double halfHeight) {
        auto body = arena().world().createBody({platform::physics::BodyType::staticBody, centre / PX});
        platform::physics::FixtureDef def;
        def.shape = platform::physics::BoxShape{halfWidth / PX, halfHeight / PX};
        def.friction = 1;
        body->createFixture(def);
    }

    /// The launch: a shell from a copy of the cannon's position, its tentacles for FIREBALL, then the blocks told.
    std::shared_ptr<Shell> launch() {
        auto& state = arena();
        ++state.numShots;
        const auto& cannon = state.cannon();
        const double rotation = cannon->rotation() - std::numbers::pi / 2;
        std::shared_ptr<Shell> shell;
        if (state.character == &Character::FIREBALL)
            shell = platform::create<Shell>(cannon->pos(), rotation);
        else
            shell = platform::create<ShellDart>(cannon->pos(), rotation);
        shell->create();
        if (state.character == &Character::FIREBALL) {
            auto tentacles = platform::create<Tentacles>(*shell);
            state.add(tentacles);
            tentacles->create();
        }
        state.add(shell);
        for (const auto& block : state.blockManager()->blockz())
            block->shellLaunched();
        return shell;
    }

    void explodeShell() {
        auto& state = arena();
        if (const auto shell = state.shell()) {
            for (const auto& block : state.blockManager()->blockz())
                block->shellExploded();
            state.remove(shell);
        }
    }

    /// One tick in the game's order: pending kills, the step, the tentacles, every object, the win check, the ended
    /// contacts.
    void tick() {
        auto& state = arena();
        for (const auto& target : std::vector(state.targets()))
            if (target->hitByShrapnel())
                target->kill();
        if (state.shell() && state.shell()->hasHitShomethingSolid)
            explodeShell();
        state.world().step(Config::TIME_STEP * state.timeDilation, 1, 1);
        if (state.shell() && state.tentacles())
            state.tentacles()->followShell(*state.shell());
        state.blockManager()->update();
        state.environmentManager()->update();
        state.contactListener()->update();
        ++state.tick;
    }

    void ticks(int n) {
        for (int k = 0; k < n; ++k)
            tick();
    }
};

} // namespace worldtest
