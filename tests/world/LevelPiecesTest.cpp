/*
 * Checks doors, moving barriers and water as a shell or crate meets them. Each piece is added to
 * the arena and then created, and the test samples it after every tick to find when something
 * changed and how far it went. Pieces also react to the shell's launch and explosion, which the
 * tests either bring about through the run or report to the piece directly.
 */
#include "ArenaRun.h"
#include "TestBlocks.h"
#include "core/events/UiEvent.h"
#include "world/blocks/levelBlocks/MovingBarrier.h"
#include "world/blocks/levelBlocks/TriggeredDoor.h"
#include "world/blocks/levelBlocks/WaterLevelPiece.h"

#include <gtest/gtest.h>

using namespace worldtest;
using platform::Vec2;

namespace {

// Hands the same pointer back with its own type, so that a piece can be built, added and created
// in one expression.
template <class Piece>
std::shared_ptr<Piece> placed(std::shared_ptr<Piece> piece) {
    ArenaRun::arena().add(piece);
    piece->create();
    return piece;
}

std::shared_ptr<Shell> shellAt(Vec2 pos, Vec2 velocity) {
    auto shell = platform::create<Shell>(pos, 0.0);
    shell->create();
    shell->body()->setLinearVelocity(velocity);
    ArenaRun::arena().add(shell);
    return shell;
}

/// A loose crate that is a disc.
class Ball : public Crate {
public:
    explicit Ball(Vec2 pos) : Crate(pos, 15, 15) {}
    // The shape passed in is ignored in favour of a disc. Sizes are half-extents in pixels, so a
    // width of 15 becomes a radius of 15 pixels, converted to metres. An override does not inherit
    // default arguments, so create() without arguments has to be called through a pointer to
    // Crate.
    void create(std::optional<platform::physics::Filter> filter, std::optional<platform::physics::Shape>) override {
        Crate::create(filter, platform::physics::CircleShape{width() / PIXELS_PER_METRE});
    }
};

} // namespace

TEST(TriggeredDoor, OpensThirtyTicksAfterItsTriggerIsTouchedAndClosesAtTheExplosion) {
    // A slow shell finds the door open and flies on; a fast one reaches it while the fuse burns and dies.
    for (const double speed : {8.0, 20.0}) {
        ArenaRun run;
        auto& state = ArenaRun::arena();
        state.world().setGravity({0, 0});
        // The trigger is at x 100 and the door's near face at x 280, so the shell's speed decides
        // whether the fuse of 30 ticks burns out before it gets there.
        auto door = placed(platform::create<TriggeredDoor>(Vec2{300, 0}, 20, 200, 0, false, false, 1, Vec2{100, 0}));
        std::vector<std::string> heard;
        for (const char* type : {UiEvent::BURN_UP, UiEvent::RESET})
            door->addEventListener(type, [&](platform::Event& e) { heard.push_back(e.type()); });
        auto shell = shellAt({0, 0}, {speed, 0});
        // Each value keeps the first tick at which its event was seen, and -1 means that it never
        // was. The fuse counts as lit at the first event heard, and the door as open once its
        // fixture is a sensor, which no longer blocks.
        int litAt = -1, openAt = -1, explodedAt = -1;
        for (int k = 0; k < 120; ++k) {
            run.tick();
            if (litAt < 0 && !heard.empty())
                litAt = k;
            if (openAt < 0 && door->fixtures().front()->sensor())
                openAt = k;
            if (explodedAt < 0 && shell->isKilled())
                explodedAt = k;
        }
        ASSERT_GE(litAt, 0) << speed;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), UiEvent::BURN_UP), 1) << speed;
        if (speed < 10) {
            EXPECT_EQ(openAt - litAt, TriggeredDoor::FUSE_LENGTH);
            EXPECT_LT(explodedAt, 0);
            EXPECT_GT(shell->pos().x, 400);
            EXPECT_TRUE(door->isOpen());
            // The fast shell has already exploded against the door, so just the slow pass needs an
            // explosion brought about. Both then share the checks on the closed door.
            run.explodeShell();
        } else {
            EXPECT_GE(explodedAt, 0);
            EXPECT_LT(explodedAt - litAt, TriggeredDoor::FUSE_LENGTH);
            EXPECT_LT(shell->pos().x, 300);
        }
        // The explosion closes the door, and the next shell lights a new fuse.
        EXPECT_FALSE(door->isOpen());
        EXPECT_EQ(door->fuseCount(), -1);
        EXPECT_FALSE(door->fixtures().front()->sensor());
        EXPECT_EQ(heard.back(), UiEvent::RESET);
        // The total of two BURN_UP events shows that the explosion made the trigger ready again.
        shellAt({0, 0}, {speed, 0});
        run.ticks(10);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), UiEvent::BURN_UP), 2) << speed;
    }
}

TEST(MovingBarrier, ShuttlesBetweenItsStartAndTargetTurningNearEachEndAndStartsAgainAtLaunch) {
    ArenaRun run;
    auto barrier = placed(platform::create<MovingBarrier>(Vec2{0, 0}, 20, 20, 0, false, false, 1, Vec2{90, 0}));
    std::vector<double> turnsAt;
    // Directions are shared constants, so a turn is noticed by comparing addresses.
    const Direction* heading = &barrier->directionMoving();
    double least = 0, most = 0;
    for (int k = 0; k < 200 && turnsAt.size() < 3; ++k) {
        run.tick();
        least = std::min(least, barrier->pos().x), most = std::max(most, barrier->pos().x);
        EXPECT_NEAR(barrier->pos().y, 0, 0.5);
        if (&barrier->directionMoving() != heading) {
            heading = &barrier->directionMoving();
            turnsAt.push_back(barrier->pos().x);
        }
    }
    // Three turns mean out, back and out again: the first and third fall between 84.5 and 90.5,
    // the second between -0.5 and 5.5. At about 2 pixels a tick, three legs of at most 90 take
    // some 135 ticks, within the limit of 200.
    ASSERT_EQ(turnsAt.size(), 3u);
    for (const double at : {turnsAt[0], turnsAt[2]})
        EXPECT_TRUE(at > 90 - 3 - 2.5 && at <= 90.5) << at;
    EXPECT_TRUE(turnsAt[1] < 3 + 2.5 && turnsAt[1] >= -0.5) << turnsAt[1];
    EXPECT_GE(least, -0.5);
    EXPECT_LE(most, 90.5);

    run.tick();
    // After its third turn the barrier is heading left near x 85. The launch must put it back at 0
    // facing right, so one tick later it stands at 2.
    barrier->shellLaunched();
    EXPECT_EQ(&barrier->directionMoving(), &Direction::RIGHT);
    run.tick();
    EXPECT_NEAR(barrier->pos().x, 2, 0.5);
}

TEST(MovingBarrier, WhoseTargetIsItsOwnPositionStaysStill) {
    ArenaRun run;
    auto barrier = placed(platform::create<MovingBarrier>(Vec2{100, 100}, 20, 20, 0, false, false, 1, Vec2{100, 100}));
    // With start and target equal there is no direction to move in, and even a launch must not set
    // the barrier going.
    barrier->shellLaunched();
    run.ticks(60);
    EXPECT_NEAR(barrier->pos().x, 100, 1e-3);
    EXPECT_NEAR(barrier->pos().y, 100, 1e-3);
    ASSERT_TRUE(barrier->body());
    EXPECT_EQ(barrier->body()->type(), platform::physics::BodyType::staticBody);
}

TEST(WaterLevelPiece, FloatsWhatFallsInAndOnlyRoundBodiesSplash) {
    for (const bool round : {true, false}) {
        ArenaRun run;
        // Top edge at y 100, bottom at 400.
        auto water = placed(platform::create<WaterLevelPiece>(Vec2{0, 250}, 300, 150));
        std::shared_ptr<Crate> body = round ? std::shared_ptr<Crate>(platform::create<Ball>(Vec2{0, 0}))
                                            : platform::create<Crate>(Vec2{0, 0}, 15, 15);
        // Passed on as a Crate, so the call uses the base class's create() and its defaults but
        // still reaches the disc's override.
        placed(body);
        // The body starts at y 0, above the water. It must sink below the surface at 100, never
        // reach 300, and be back above 200 after 300 ticks, which shows that it is lifted again.
        double deepest = 0, surfaceMoved = 0;
        for (int k = 0; k < 300; ++k) {
            run.tick();
            deepest = std::max(deepest, body->pos().y);
            for (const auto& point : water->points())
                surfaceMoved = std::max(surfaceMoved, std::abs(point.height()));
        }
        EXPECT_GT(deepest, 100) << round;
        EXPECT_LT(deepest, 300) << round;
        EXPECT_LT(body->pos().y, 200) << round;
        // The square crate must leave every point of the surface at exactly zero, so even the
        // slightest ripple fails that pass.
        EXPECT_EQ(surfaceMoved > 0, round) << round;
    }
}

TEST(LevelPiece, APieceOfNoSizeStillGetsABodyThatTouches) {
    ArenaRun run;
    const std::vector<std::shared_ptr<LevelPiece>> pieces = {
        platform::create<TriggeredDoor>(Vec2{0, 0}, 0, 0), platform::create<MovingBarrier>(Vec2{0, 0}, 0, 0),
        platform::create<WaterLevelPiece>(Vec2{0, 0}, 0, 0),
        platform::create<TriggeredDoor>(Vec2{0, 0}, 0, 0, 0, true)};
    for (const auto& piece : pieces) {
        placed(piece);
        // One fixture is needed for contacts to be possible at all, even when both half-extents
        // are zero.
        EXPECT_EQ(piece->fixtures().size(), 1u) << piece->xmlName();
    }
}
