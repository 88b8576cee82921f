/*
 * Plays short levels through `ModelRun`, giving presses at chosen ticks and then reading the
 * arena, the deck and the list of events. A press waits in the model until a tick takes it, so a
 * click is followed by a tick before its effect is checked. Without extra abilities, the first
 * card launches the shell and the second explodes it; a level's own abilities go between them. The
 * arena and game state are singletons, so one run must end before the next is built.
 */
#include "ModelRun.h"
#include "world/blocks/Tentacles.h"
#include "world/blocks/levelBlocks/LevelPiece.h"
#include "world/blocks/levelBlocks/targets/Target.h"
#include "world/levels/LevelList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace arenatest;
using platform::Vec2;

namespace {

/// A 45-degree cannon over a floor, and one target for both characters near the top of the shot's arc.
constexpr const char* targetOnTheArc = R"(
  <Cannon x="0" y="0" width="60" height="60" rotation="45"/>
  <StaticBox x="600" y="300" width="900" height="80" rotation="0"/>
  <Target x="300" y="-215" width="35" height="35" rotation="0"/>)";

/// The same without a target in reach: every shot ends on the floor.
constexpr const char* emptySky = R"(
  <Cannon x="0" y="0" width="60" height="60" rotation="45"/>
  <StaticBox x="600" y="300" width="900" height="80" rotation="0"/>
  <Target x="3000" y="-1000" width="35" height="35" rotation="0"/>)";

std::string withAbilities(const std::string& level, const std::string& abilities) {
    return level + abilities;
}

// Compares by identity, not by value, and gives -1 for an object that is not in the list.
int indexIn(const std::vector<std::shared_ptr<PhysicsObject>>& list, const PhysicsObject* object) {
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == object; });
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

} // namespace

TEST(ArenaModel, EitherCharacterWinsASmallLevelWithOnePressAndTheResultIsSaved) {
    for (const Character* character : {&Character::FIREBALL, &Character::DART}) {
        ModelRun run(targetOnTheArc, *character);
        run.click();
        // The limit turns a shot that misses into a failed test instead of an endless loop.
        ASSERT_TRUE(run.tickUntilWon(200)) << character->index();
        auto& arena = ModelRun::arena();
        EXPECT_EQ(arena.numShots, 1);
        EXPECT_TRUE(arena.targets().front()->targetActivated());
        EXPECT_EQ(arena.shell(), nullptr);
        EXPECT_TRUE(arena.hasFinishedLevel);
        // `finishedLevel` has already run inside the win event, so this is the final time, and the
        // saved one must equal it.
        const int time = arena.roundTimer;
        EXPECT_GT(time, 10);
        EXPECT_EQ(GameCookie::i().getFinishedState(20, *character), GameCookie::COMPLETE);
        EXPECT_EQ(GameCookie::i().getFinishedTime(20, *character), time);
        // The timer stops with the win, though the tick goes on.
        run.tick(10);
        EXPECT_EQ(arena.roundTimer, time);
        EXPECT_EQ(run.wins, 1);
    }
}

// Each row is a shot at one elevation, checked against the highest point of its path and the point
// where it falls back to launch height.
TEST(ArenaModel, TheLaunchFollowsTheFlightTable) {
    // Elevation, then the apex (x, height, tick) and where the shot is back at the launch height (x, tick).
    const struct {
        double elevation;
        double apexX, apexHeight;
        int apexTick;
        double backX;
        int backTick;
    } rows[] = {{15, 214, 28, 11, 387, 22}, {45, 379, 223, 30, 634, 60}, {75, 178, 420, 41, 282, 83}};
    for (const auto& row : rows) {
        // The cannon's rotation is measured from the vertical, so an elevation of 15 becomes a
        // rotation of 75. The target lies far out of the way, so that nothing ends the flight
        // early.
        ModelRun run("<Cannon x=\"0\" y=\"0\" width=\"60\" height=\"60\" rotation=\"" +
                     std::to_string(90 - row.elevation) + "\"/><Target x=\"5000\" y=\"5000\"/>");
        run.click();
        run.tick();
        const auto shell = ModelRun::arena().shell();
        ASSERT_TRUE(shell);
        // Level y grows downwards, so it is negated to give a height. The cannon's own position is
        // entry 0, which makes the index of each entry the number of ticks since the press.
        std::vector<Vec2> path{{0, 0}, {shell->pos().x, -shell->pos().y}};
        // The size test guarantees at least one more tick after the launch, so there are always
        // two sampled shell positions to work with.
        while (path.back().y > 0 || path.size() < 3) {
            run.tick();
            path.push_back({shell->pos().x, -shell->pos().y});
        }
        const auto apex = std::max_element(path.begin(), path.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
        EXPECT_NEAR(apex->x, row.apexX, 1) << row.elevation;
        EXPECT_NEAR(apex->y, row.apexHeight, 1) << row.elevation;
        EXPECT_EQ(apex - path.begin(), row.apexTick) << row.elevation;
        const Vec2 above = path[path.size() - 2], below = path.back();
        // The shot crosses launch height between two ticks, so x is interpolated on the line
        // between them. With (380, 10) above and (390, -10) below, it gives 380 + 10 * 10 / 20 =
        // 385.
        EXPECT_NEAR(above.x + (below.x - above.x) * above.y / (above.y - below.y), row.backX, 1) << row.elevation;
        EXPECT_EQ(static_cast<int>(path.size()) - 1, row.backTick) << row.elevation;
    }
}

TEST(ArenaModel, ALaunchAnnouncesTheShellBeforeTheCardAndRegistersTheTentaclesFirst) {
    ModelRun run(emptySky);
    run.click();
    run.tick();
    ASSERT_EQ(run.events, (std::vector<std::string>{ArenaEvent::SHELL_LAUNCHED, ArenaEvent::ABILITY_STARTED}));
    const auto& arena = ModelRun::arena();
    ASSERT_TRUE(arena.shell() && arena.tentacles());
    // Both are in the arena after one tick, so only their places in the list can tell which was
    // registered first.
    EXPECT_LT(indexIn(arena.physicsObjects(), arena.tentacles().get()),
              indexIn(arena.physicsObjects(), arena.shell().get()));
    EXPECT_EQ(arena.tick, 1);
    EXPECT_EQ(arena.roundTimer, 1);
}

TEST(ArenaModel, TheExplosionCardStopsTimeForATickThenBurstsTheShellAndResetsTheDeck) {
    ModelRun run(emptySky);
    run.click();
    run.tick(5);
    const auto shell = ModelRun::arena().shell();
    // Drops the events of the launch, so that the comparison below sees just those of the
    // explosion.
    run.events.clear();
    run.click();
    run.tick();
    EXPECT_EQ(run.events, (std::vector<std::string>{ArenaEvent::SHELL_EXPLODED, ArenaEvent::ABILITY_STARTED}));
    EXPECT_TRUE(shell->isKilled());
    // The burst ends the shot and puts the deck back on its launch card, so the next press would
    // launch again.
    EXPECT_EQ(run.deck->resets, 1);
    EXPECT_EQ(run.deck->index(), 0);
    // The tick that starts the hit-stop finishes without counting; one tick is frozen; the next runs.
    EXPECT_EQ(ModelRun::arena().tick, 5);
    run.tick();
    EXPECT_EQ(ModelRun::arena().tick, 5);
    EXPECT_EQ(ModelRun::arena().timeDilation, 0);
    run.tick();
    EXPECT_EQ(ModelRun::arena().tick, 6);
    EXPECT_EQ(ModelRun::arena().numShots, 1);
}

// A press is held over a frozen tick, neither lost nor applied while time stands still.
TEST(ArenaModel, APressDuringAFrozenTickWaitsForTheFirstTickThatRuns) {
    ModelRun run(withAbilities(emptySky, R"(<Ability type="7" angle="0"/>)"));
    run.click();
    run.tick(5);
    run.click(); // the rocket card: a hit-stop of 2
    run.tick();
    const auto shell = ModelRun::arena().shell();
    const Vec2 before = shell->pos();
    run.click(); // the explosion, pressed while the next tick is frozen
    run.tick();
    EXPECT_EQ(shell->pos(), before);
    EXPECT_FALSE(shell->isKilled());
    // The cards are launch 0, rocket 1 and explosion 2. The index still being 2 shows that the
    // explosion's press has not been used yet.
    EXPECT_EQ(run.deck->index(), 2);
    run.tick();
    EXPECT_TRUE(shell->isKilled());
}

// `paused` is 1 while the game runs, and anything lower slows it to a halt. The shell still moves
// during the slowed ticks, but `tick` does not count them, so a pause cannot shift the ticks at
// which input is recorded.
TEST(ArenaModel, APauseEasesTimeDownOverTheLevelsSpeedThenFreezesUntilResumed) {
    const struct {
        double levelDilation;
        int slowedTicks;
    } cases[] = {{1, 19}, {0.5, 39}};
    for (const auto& c : cases) {
        ModelRun run(emptySky);
        auto& arena = ModelRun::arena();
        arena.levelTimeDilation = c.levelDilation;
        run.click();
        run.tick(3);
        const int tick = arena.tick;
        ModelRun::game().paused = 0.99;
        int slowed = 0;
        // Sixty ticks outlast the longer easing of 39, which leaves at least 21 in which the shell
        // must stand still.
        for (int k = 0; k < 60; ++k) {
            const Vec2 before = arena.shell()->pos();
            run.tick();
            if (arena.shell()->pos() != before)
                ++slowed;
        }
        EXPECT_EQ(slowed, c.slowedTicks) << c.levelDilation;
        EXPECT_EQ(arena.tick, tick) << c.levelDilation;
        ModelRun::game().paused = 1;
        run.tick();
        // Resuming needs no easing: the first tick is back at the level's own speed, not at 1, and
        // counts again.
        EXPECT_EQ(arena.timeDilation, c.levelDilation);
        EXPECT_EQ(arena.tick, tick + 1);
    }
}

TEST(ArenaModel, APressAndAReleaseInOneFrameBothApplyInTheNextTick) {
    ModelRun run(withAbilities(emptySky, R"(<Ability type="8" angle="0"/>)"));
    run.click();
    run.tick(4);
    run.events.clear();
    run.click();
    run.tick();
    EXPECT_EQ(run.events, (std::vector<std::string>{ArenaEvent::ABILITY_STARTED, ArenaEvent::ABILITY_ENDED}));
    // The release is applied after its press within the same tick, so no ability is left running
    // on the shell, and the deck has moved on by one card, not two.
    EXPECT_EQ(ModelRun::arena().shell()->currentAbility(), nullptr);
    EXPECT_EQ(run.deck->index(), 2);
}

// The refused card is still used up. The deck goes from the first launch at 0 past the second at 1
// to the explosion at 2, which is why the following press bursts the shell that is already flying.
TEST(ArenaModel, ALaunchCardWhileAShellFliesIsIgnored) {
    ModelRun run(withAbilities(emptySky, R"(<Ability type="4" angle="0"/>)"));
    run.click();
    run.tick(3);
    const auto shell = ModelRun::arena().shell();
    run.events.clear();
    run.click(); // a second launch in mid-deck
    run.tick();
    EXPECT_EQ(ModelRun::arena().shell(), shell);
    EXPECT_EQ(ModelRun::arena().numShots, 1);
    EXPECT_TRUE(run.events.empty());
    run.click(); // the explosion still finds its shell
    run.tick();
    EXPECT_TRUE(shell->isKilled());
}

// Both presses move the deck on although neither card starts. No hit-stop begins either: `paused`
// stays at 1 and all three ticks are counted.
TEST(ArenaModel, NoCardStartsWithoutAShell) {
    ModelRun grounded(withAbilities(emptySky, R"(<Ability type="7" angle="0"/>)"));
    grounded.model->canLaunch = false;
    grounded.click(); // the launch, refused
    grounded.tick();
    grounded.click(); // the rocket, with no shell to carry it
    grounded.tick(2);
    EXPECT_EQ(grounded.deck->index(), 2);
    EXPECT_TRUE(grounded.events.empty());
    EXPECT_EQ(ModelRun::game().paused, 1);
    EXPECT_EQ(ModelRun::arena().tick, 3);
}

TEST(ArenaModel, LeavingDuringAHitStopLetsTheDisplayRunAgain) {
    ModelRun run(emptySky);
    std::vector<bool> frozen;
    // Set after the run is built, because the constructor of `ModelRun` resets the services and
    // would remove the hook.
    WorldServices::i().freezeScheduler = [&](bool on) { frozen.push_back(on); };
    run.click();
    run.tick(3);
    run.click();
    run.tick();
    ASSERT_EQ(frozen, std::vector<bool>{true});
    // Unloads in the middle of the hit-stop, before the tick that would have ended it. The model
    // must then release the display itself, or it would stay frozen with nobody left to wake it.
    run.model->unload();
    EXPECT_EQ(frozen, (std::vector<bool>{true, false}));
    EXPECT_EQ(ModelRun::game().paused, 1);
    EXPECT_TRUE(run.deck->disposed);
}

TEST(ArenaModel, TheFirstOfficialLevelsRunSlowedForFireballOnly) {
    const int firstLevel = LevelList::i().getLevelIds(1).front();
    const struct {
        const Character* character;
        double dilation;
    } cases[] = {{&Character::FIREBALL, 0.5}, {&Character::DART, 1}};
    for (const auto& c : cases) {
        ModelRun run(emptySky, *c.character, firstLevel);
        run.tick();
        // The first tick still runs at full speed; the slowed speed shows from the second on.
        EXPECT_EQ(ModelRun::arena().timeDilation, 1);
        run.tick();
        EXPECT_EQ(ModelRun::arena().timeDilation, c.dilation) << c.character->index();
    }
}

TEST(ArenaModel, StoppingClosesTheRecordAndAPlayedBackRecordWinsAgainAtTheSameTick) {
    std::shared_ptr<Replay> recorded;
    // The block ends the first run before the second is built, as both use the same arena
    // singleton. The record is held outside it and survives.
    int wonAt = 0, time = 0;
    {
        ModelRun run(targetOnTheArc);
        run.tick(7);
        run.click();
        ASSERT_TRUE(run.tickUntilWon(200));
        wonAt = ModelRun::arena().tick;
        time = ModelRun::arena().roundTimer;
        run.tick(5);
        recorded = ModelRun::arena().replay();
        run.model->stop();
        run.model->stop();
        EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "reset"), 1);
        // The three edges are the press, the release and the end. The second `stop` adds neither
        // another end edge nor another reset event.
        ASSERT_EQ(recorded->edges().size(), 3u);
        EXPECT_EQ(recorded->edges().back()->type, ReplayStateChange::END_REPLAY);
        // The arena goes on counting ticks after the win, so the record closes five ticks later
        // than it.
        EXPECT_EQ(recorded->edges().back()->tick, wonAt + 5);
        EXPECT_EQ(recorded->state(), Replay::STOPPED_RECORDING);
    }
    ModelRun again(targetOnTheArc);
    // The constructor has already started the model with a fresh recording. It must be stopped
    // first, since the level's record is picked up by `start`, and the record must be in its
    // playing state by then.
    again.model->stop();
    again.level->replay = recorded;
    recorded->setState(Replay::PLAYING);
    again.model->start();
    EXPECT_EQ(ModelRun::arena().replay(), recorded);
    ASSERT_TRUE(again.tickUntilWon(200));
    EXPECT_EQ(ModelRun::arena().tick, wonAt);
    EXPECT_EQ(ModelRun::arena().roundTimer, time);
    // The end edge stops the arena and rebuilds it, which a new start then records afresh.
    again.tick(10);
    // The end edge lies five ticks after the win, so ten ticks are enough to pass it.
    EXPECT_FALSE(again.model->running());
    EXPECT_EQ(recorded->state(), Replay::STOPPED_PLAYING);
    again.model->start();
    EXPECT_NE(ModelRun::arena().replay(), recorded);
    EXPECT_EQ(ModelRun::arena().replay()->state(), Replay::RECORDING);
}

// The star sits where the target stands in `targetOnTheArc`, on the path of a 45-degree shot.
// Touching it removes the star, explodes the shell and resets the deck, like any other end of a
// shot.
TEST(ArenaModel, AStarInTheWayIsCollectedAndEndsTheShot) {
    ModelRun run(R"(<Cannon x="0" y="0" width="60" height="60" rotation="45"/>
                    <Target x="3000" y="-1000" width="35" height="35" rotation="0"/>
                    <Decal name="CoinLarge" x="300" y="-215" width="60" height="60" rotation="0"/>)");
    ASSERT_EQ(ModelRun::arena().stars().size(), 1u);
    // Kept here because the arena drops the star from its list once it is collected.
    const auto star = ModelRun::arena().stars().front();
    run.click();
    for (int k = 0; k < 60 && std::count(run.events.begin(), run.events.end(), ArenaEvent::SHELL_EXPLODED) == 0; ++k)
        run.tick();
    EXPECT_EQ(std::count(run.events.begin(), run.events.end(), ArenaEvent::STAR_COLLECTED), 1);
    EXPECT_TRUE(ModelRun::arena().stars().empty());
    EXPECT_TRUE(star->isKilled());
    EXPECT_EQ(ModelRun::arena().shell(), nullptr);
    EXPECT_EQ(run.deck->resets, 1);
}

TEST(ArenaModel, ClearingForTheEditorEmptiesTheRoundAndDropsItsRecord) {
    ModelRun run(targetOnTheArc);
    run.click();
    run.tick(3);
    // Unlike `stop`, which closes the record and keeps it, this leaves the arena with no record at
    // all, so the model has to cope with a null one.
    run.model->clear();
    const auto& arena = ModelRun::arena();
    EXPECT_FALSE(run.model->running());
    EXPECT_EQ(arena.replay(), nullptr);
    EXPECT_EQ(arena.numShots, 0);
    EXPECT_TRUE(arena.targets().empty());
    EXPECT_TRUE(arena.physicsObjects().empty());
    // A tick without a record takes no input and does no harm.
    run.click();
    run.tick();
}

TEST(ArenaModel, AKeyFrameInAPlayedRecordPutsBackTheLiveBlocksItNames) {
    // The last argument is the id by which a key frame finds its piece.
    const auto named = platform::create<DynamicLevelPiece>(Vec2{0, 0}, 20, 20, 0, false, false, 3);
    const auto gone = platform::create<DynamicLevelPiece>(Vec2{200, 0}, 20, 20, 0, false, false, 4);
    const auto unnamed = platform::create<DynamicLevelPiece>(Vec2{400, 0}, 20, 20, 0, false, false, 5);
    ArenaState::unload();
    ArenaLevel::source() = [&] {
        ArenaLevel level;
        level.levelPieces = {named, gone, unnamed};
        return level;
    };
    const auto level = platform::create<Level>(-1, Character::FIREBALL);
    // The frame names the removed piece 4 first, so skipping it must not stop the rest. Piece 3 is
    // named twice, and the first entry is the one that counts.
    level->replay = platform::create<Replay>(platform::Xml::parse(R"(<replay><stateChange type="3" tick="0">
        <data id="4"><pos><x>0</x><y>0</y></pos><angle>0</angle><angularVel>0</angularVel>
          <linearVel><x>0</x><y>0</y></linearVel></data>
        <data id="3"><pos><x>5</x><y>-2</y></pos><angle>90</angle><angularVel>0</angularVel>
          <linearVel><x>0</x><y>0</y></linearVel></data>
        <data id="3"><pos><x>9</x><y>9</y></pos><angle>0</angle><angularVel>0</angularVel>
          <linearVel><x>0</x><y>0</y></linearVel></data></stateChange></replay>)",
                                                                  "replay"));
    level->replay->setState(Replay::PLAYING);
    const auto model = platform::create<ArenaModel>();
    model->start();
    // Removed after the start but before the first update, which is when the edge at tick 0 is
    // played.
    ModelRun::arena().remove(gone);
    model->update();
    // A record stores metres and degrees, while the piece reports pixels and radians. At 30 pixels
    // to the metre, 5 and -2 become 150 and -60, and 90 degrees becomes half of pi.
    EXPECT_NEAR(named->pos().x, 150, 1);
    EXPECT_NEAR(named->pos().y, -60, 1);
    EXPECT_NEAR(named->rotation(), std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(unnamed->pos().x, 400, 1e-3);
    EXPECT_TRUE(gone->isKilled());
    model->unload();
    ArenaState::unload();
    ArenaLevel::source() = {};
    level->dispose();
}

TEST(ArenaModel, EveryTargetMarkedInATickShakesTheScreenAndDiesInTheNextOne) {
    ModelRun run(R"(<Cannon x="0" y="0" width="60" height="60" rotation="45"/>
                    <Target x="900" y="-100" width="35" height="35" rotation="0"/>
                    <Target x="1000" y="-100" width="35" height="35" rotation="0"/>
                    <Target x="1100" y="-100" width="35" height="35" rotation="0"/>)");
    std::vector<std::pair<double, int>> shakes;
    run.model->addEventListener(ArenaEvent::SHAKE_SCREEN, [&](platform::Event& event) {
        // The listener is registered for this event type alone, which is what the cast relies on.
        const auto& shake = static_cast<ArenaEvent&>(event);
        shakes.emplace_back(shake.amount.value_or(0), shake.length);
    });
    run.click();
    run.tick();
    // A list of its own, so the indices below keep meaning the same targets whatever the arena
    // does with its list.
    const auto targets = ModelRun::arena().targets();
    // As the contacts of one physics step would mark them.
    for (const auto& target : {targets[0], targets[2]})
        target->beginContact(nullptr, ModelRun::arena().shell(), nullptr);
    run.tick();
    // One shake for each marked target, even when two are marked together; the middle one is
    // untouched and remains.
    EXPECT_EQ(shakes, (std::vector<std::pair<double, int>>{{20, 2}, {20, 2}}));
    EXPECT_TRUE(targets[0]->targetActivated() && targets[2]->targetActivated());
    EXPECT_FALSE(targets[1]->targetActivated());
    EXPECT_EQ(ModelRun::arena().numTargetsTotal(), 3);
    EXPECT_EQ(ModelRun::arena().numTargetsRemaining(), 1);
}

// An explosion leaves its own tick uncounted and then freezes another. A bounce does only the
// first, so `tick` falls one behind while the shell moves in every tick.
TEST(ArenaModel, ABounceCostsOneCountOfTheTickButFreezesNoTick) {
    ModelRun run(R"(<Cannon x="0" y="0" width="60" height="60" rotation="45"/>
                    <Target x="3000" y="-1000" width="35" height="35" rotation="0"/>
                    <Decal name="Bouncer" x="300" y="-215" width="60" height="60" rotation="0"/>)");
    run.click();
    run.tick();
    const auto shell = ModelRun::arena().shell();
    int uncounted = 0, still = 0;
    for (int k = 0; k < 25; ++k) {
        const int tick = ModelRun::arena().tick;
        const Vec2 before = shell->pos();
        run.tick();
        uncounted += ModelRun::arena().tick == tick;
        still += shell->pos() == before;
    }
    // Fewer than 25 ticks since the bounce proves that the shell did hit the bouncer within the
    // loop, without which the counts would mean little.
    EXPECT_LT(shell->timeSinceBounce(), 25);
    EXPECT_FALSE(shell->isKilled());
    EXPECT_EQ(uncounted, 1);
    EXPECT_EQ(still, 0);
}
