/*
 * Checks how contacts travel from the physics step to the blocks, how the block manager finds the
 * nearest block, and which sorts of fixture the collision filter lets touch. A step opens and
 * closes contacts, the contact listener announces them and calls the hooks of both owners, and
 * Recorder keeps what it heard. The filter test builds a fresh arena for each pair and only asks
 * whether a begin was announced.
 */
#include "ArenaRun.h"
#include "TestBlocks.h"
#include "world/arena/ArenaEvent.h"
#include "world/blocks/BlockManager.h"

#include <gtest/gtest.h>

using namespace worldtest;
using platform::Vec2;

namespace {

// A recorder that lets bodies pass and still hears their contacts.
class Zone : public Recorder {
public:
    using Recorder::Recorder;
    bool isSensor() const override { return true; }
};

/// Counts the listener's announcements of each kind.
struct Announcements {
    int begins = 0;
    int ends = 0;
    // The callbacks keep the address of this object, so it must stay in place while contacts are
    // announced. Contacts that began earlier are not counted.
    explicit Announcements(ContactListener& listener) {
        listener.addEventListener(ArenaEvent::BEGIN_CONTACT, [this](platform::Event&) { ++begins; });
        listener.addEventListener(ArenaEvent::END_CONTACT, [this](platform::Event&) { ++ends; });
    }
};

} // namespace

TEST(ContactDispatch, ASolidContactReachesBothHooksAndEndsAfterTheStep) {
    ArenaRun run;
    auto floor = platform::create<Recorder>(Vec2{0, 100}, 200, 20, true);
    auto crate = platform::create<Recorder>(Vec2{0, 60}, 20, 20);
    ArenaRun::arena().add(floor);
    ArenaRun::arena().add(crate);
    floor->create();
    crate->create();
    Announcements heard(*ArenaRun::arena().contactListener());
    run.ticks(5);
    EXPECT_EQ(heard.begins, 1);
    ASSERT_EQ(crate->begins(), 1);
    EXPECT_EQ(crate->heard[0].other, floor.get());
    EXPECT_EQ(floor->heard[0].other, crate.get());

    // The crate is moved far above the floor, in metres as the body expects, and stopped. The
    // contact ends in the next tick without a second begin.
    crate->body()->setTransform({0, -200 / PX}, 0);
    crate->body()->setLinearVelocity({});
    run.tick();
    EXPECT_EQ(heard.ends, 1);
    EXPECT_EQ(crate->ends(), 1);
    EXPECT_EQ(floor->ends(), 1);
}

// The zone covers y = 70 to 130, and the crate falls through it from above with a starting speed
// of 6.
TEST(ContactDispatch, ABodyPassingThroughASensorIsAnnouncedOnceEachWay) {
    ArenaRun run;
    auto zone = platform::create<Zone>(Vec2{0, 100}, 200, 30, true);
    auto crate = platform::create<Recorder>(Vec2{0, 0}, 10, 10);
    ArenaRun::arena().add(zone);
    ArenaRun::arena().add(crate);
    zone->create();
    crate->create();
    crate->body()->setLinearVelocity({0, 6});
    int tickOfEnd = -1;
    // Stops at the first end, so that the position read below belongs to that very tick; the limit
    // of 60 keeps a missing end from looping on.
    for (int k = 0; k < 60 && tickOfEnd < 0; ++k) {
        run.tick();
        if (zone->ends() > 0)
            tickOfEnd = k;
    }
    EXPECT_EQ(zone->begins(), 1);
    EXPECT_EQ(zone->ends(), 1);
    // The engine sees the crate gone at the start of the step after the one that took its top past the zone's
    // bottom edge.
    const double top = crate->pos().y - 10;
    // The distance of the latest step in pixels. One step back the crate's top must already be
    // past 130, two steps back it must not, each with one pixel to spare.
    const double lastMove = crate->body()->linearVelocity().y * PX * Config::TIME_STEP;
    EXPECT_GT(top - lastMove, 130 - 1);
    EXPECT_LT(top - 2 * lastMove, 130 + 1);
}

TEST(ContactDispatch, ContactsOpenAtAResetAreNeverEnded) {
    ArenaRun run;
    auto floor = platform::create<Recorder>(Vec2{0, 100}, 200, 20, true);
    ArenaLevel level;
    level.levelPieces = {floor};
    // Replaces the source that the run has set, so the reset below loads a level with this floor.
    // The same floor object comes back at each load, which lets the test look at it after the
    // second reset.
    ArenaLevel::source() = [level] { return level; };
    ArenaRun::arena().reset();
    // A reset only loads the level; the bodies are made here.
    ArenaRun::arena().blockManager()->create();
    auto crate = platform::create<Crate>(Vec2{0, 60}, 20, 20);
    crate->create();
    run.ticks(5);
    ASSERT_EQ(floor->begins(), 1);
    // The crate still rests on the floor at this point. The listener must forget the open contact,
    // or the floor would later hear the end of a contact from the round before.
    ArenaRun::arena().reset();
    EXPECT_EQ(ArenaRun::arena().contactListener()->numContacts(), 0u);
    run.ticks(2);
    EXPECT_EQ(floor->ends(), 0);
}

TEST(BlockManager, ClosestBlockIsStrictlyInsideTheRangeAndTiesGoToTheFirst) {
    ArenaRun run;
    auto& state = ArenaRun::arena();
    auto a = platform::create<Crate>(Vec2{50, 0}, 5, 5);
    auto b = platform::create<Crate>(Vec2{-50, 0}, 5, 5);
    state.add(a);
    state.add(b);
    BlockManager manager(ArenaState::shared());
    // Both crates are exactly 50 away, so the range must be a little larger to find either, and
    // the one added first wins.
    const auto near = manager.getClosestBlock({0, 0}, 50.0001);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->closest(), a);
    EXPECT_FALSE(manager.getClosestBlock({0, 0}, 50));
    // From x = -10 the distances are 60 and 40, so here the second crate is nearer.
    EXPECT_EQ(manager.getClosestBlock({-10, 0})->closest(), b);
}

namespace {

/// A box of any sort the filter tells apart.
class Probe : public Recorder {
public:
    // What the filter can see of a fixture. Empty flags stand for terrain, which has no owner to
    // ask.
    struct Sort {
        const char* name;
        std::optional<platform::physics::FixtureFlags> flags;
        bool isStatic;
        bool sensor = false;
        ObjectKind kind = ObjectKind::other;
        std::int16_t group = 0;
    };
    Probe(Vec2 pos, const Sort& sort) : Recorder(pos, 20, 20, sort.isStatic), sort(sort) {}
    Sort sort;

    bool isSensor() const override { return sort.sensor; }
    ObjectKind kind() const override { return sort.kind; }
    platform::physics::FixtureFlags fixtureFlags() const override { return sort.flags.value_or(FixtureFlags{}); }
    void create(std::optional<platform::physics::Filter> = std::nullopt,
                std::optional<platform::physics::Shape> = std::nullopt) override {
        // The filter is built from the sort, so whatever the caller passes in is not used.
        if (sort.flags) {
            platform::physics::Filter filter;
            filter.group = sort.group;
            Recorder::create(filter);
            return;
        }
        // Terrain: a body and a fixture with no owner and no flags.
        ArenaRun::terrainBox(*_pos, 20, 20);
    }

private:
    using FixtureFlags = platform::physics::FixtureFlags;
};

// The boxes reach 20 pixels each way and their centres are 25 apart, so they overlap by 15 from
// the start. If no contact begins, the filter has refused the pair.
bool touches(const Probe::Sort& a, const Probe::Sort& b) {
    ArenaRun run;
    auto first = platform::create<Probe>(Vec2{0, 0}, a);
    auto second = platform::create<Probe>(Vec2{0, 25}, b);
    first->create();
    second->create();
    Announcements heard(*ArenaRun::arena().contactListener());
    run.ticks(2);
    return heard.begins > 0;
}

} // namespace

TEST(CollisionFilter, ArmsBlockersAndTheShellTouchWhatTheRulesSay) {
    using Flags = platform::physics::FixtureFlags;
    // Shell, arm and gib share group -2, so they never touch one another whatever their flags say.
    const Probe::Sort shell{"shell", Flags{true, false}, false, false, ObjectKind::shell, -2};
    const Probe::Sort arm{"arm", Flags{false, true}, false, false, ObjectKind::tentacleArmSegment, -2};
    const Probe::Sort gib{"gib", Flags{true, false}, false, false, ObjectKind::gib, -2};
    const Probe::Sort crate{"crate", Flags{true, false}, false};
    const Probe::Sort terrain{"terrain", std::nullopt, true};
    const Probe::Sort target{"target", Flags{true, true}, true, false, ObjectKind::target};
    const Probe::Sort blocker{"blocker", Flags{false, true}, true};
    const Probe::Sort door{"door", Flags{false, false}, true};
    const Probe::Sort water{"water", Flags{false, false}, true, true, ObjectKind::water};
    const Probe::Sort littleGuy{"littleGuy", Flags{true, false}, true, false, ObjectKind::littleGuy};
    // Of the solid blocks with an owner, the arm touches those with the second flag set: target
    // and blocker, but not door or littleGuy. Water has the door's flags and still touches it,
    // being a sensor. The crate and the shell carry the same flags, yet only the crate touches
    // littleGuy, so the kind counts as well.
    const struct {
        Probe::Sort a, b;
        bool touch;
    } cases[] = {
        {shell, terrain, true},   {shell, target, true},   {shell, door, true},     {shell, water, true},
        {shell, blocker, false},  {shell, arm, false},     {shell, gib, false},     {shell, littleGuy, false},
        {arm, terrain, true},     {arm, target, true},     {arm, blocker, true},    {arm, water, true},
        {arm, door, false},       {arm, littleGuy, false}, {crate, blocker, false}, {crate, door, true},
        {crate, littleGuy, true}, {gib, terrain, true},
    };
    // The names in the message tell which pair broke the rule, as the loop runs on after a
    // failure.
    for (const auto& c : cases)
        EXPECT_EQ(touches(c.a, c.b), c.touch) << c.a.name << " and " << c.b.name;
}
