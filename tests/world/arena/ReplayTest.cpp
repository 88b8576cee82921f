/*
 * Tests the record of a round's input on its own, without a running arena. A replay is a list of
 * edges ordered by tick, which it collects while recording and hands out one at a time while
 * playing. The tests cover its time texts, its states, and its XML written and read back.
 */
#include "world/arena/replays/Replay.h"

#include "core/events/GameEvent.h"
#include "core/styles/MarrowickStyle.h"
#include "platform/base/Singletons.h"
#include "world/arena/ArenaState.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>

namespace {

// The text must have the replay element as its root.
std::shared_ptr<Replay> read(const std::string& text) {
    return platform::create<Replay>(platform::Xml::parse(text, "replay"));
}

} // namespace

TEST(Replay, FormatsTicksAsAClock) {
    // The clock runs at 30 ticks a second. So 1830 ticks are 61 seconds, written "1:1.00" without
    // padding, and 899 ticks are 29.966 seconds, rounded to "29.97". `NEVER` is no time at all and
    // gives an empty text.
    constexpr int hour = 30 * 3600;
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {{0, "0"},           {30, "1.00"},     {45, "1.50"},     {899, "29.97"},
                 {1800, "1:0.00"},   {1830, "1:1.00"}, {hour, "1:0.00"}, {hour + 1830, "1:1:1.00"},
                 {Replay::NEVER, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Replay::formatTime(c.ticks), c.text) << c.ticks;
}

TEST(Replay, TurnsTicksIntoWholeCentiseconds) {
    // One tick is 3.33 centiseconds, of which 3 are kept.
    const struct { std::int64_t ticks, centiseconds; } cases[] = {{45, 150}, {69, 229}, {1, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Replay::ticksToCentiseconds(c.ticks), c.centiseconds) << c.ticks;
}

TEST(Replay, GivesItsEdgesInOrderAndStopsItselfAtTheLastWhenPlaying) {
    const auto held = platform::create<Replay>();
    auto& replay = *held;
    // `NEVER` is the answer both before any edge exists and after the last has been given.
    EXPECT_EQ(replay.nextTick(), Replay::NEVER);
    replay.setState(Replay::RECORDING);
    // Press and release share a tick, so their order in the list is the one thing that tells them
    // apart in time.
    replay.addAction(true, 4);
    replay.addAction(false, 4);
    replay.addStateChange(ReplayStateChange::END_REPLAY, 9);
    // Switching to playing keeps the recorded edges and gives them from the first.
    replay.setState(Replay::PLAYING);
    int ended = 0;
    replay.addEventListener(GameEvent::REPLAY_ENDED, [&](platform::Event&) { ++ended; });
    EXPECT_EQ(replay.nextTick(), 4);
    EXPECT_TRUE(static_cast<ReplayActionStateChange&>(*replay.increment()).state);
    EXPECT_FALSE(static_cast<ReplayActionStateChange&>(*replay.increment()).state);
    EXPECT_EQ(replay.nextTick(), 9);
    // Handing out the last edge stops the replay at once, with one event; asking again gives null
    // and does not repeat it.
    EXPECT_EQ(replay.increment()->type, ReplayStateChange::END_REPLAY);
    EXPECT_EQ(replay.state(), Replay::STOPPED_PLAYING);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(replay.increment(), nullptr);
    EXPECT_EQ(replay.nextTick(), Replay::NEVER);
    // Only a recording is closed by the arena's stop.
    replay.finishRecording();
    EXPECT_EQ(replay.edges().size(), 3u);
    // A new recording starts from an empty list, so edges worth keeping must be saved before this.
    replay.setState(Replay::RECORDING);
    EXPECT_TRUE(replay.edges().empty());
}

TEST(Replay, WritesItsEdgesAsStateChangesAndReadsThemBack) {
    const auto held = platform::create<Replay>();
    auto& replay = *held;
    replay.replayName = "Best run";
    replay.addAction(true, 37);
    replay.addAction(false, 52);
    replay.addStateChange(ReplayStateChange::END_REPLAY, 410);
    const auto xml = replay.toXML();
    const auto root = xml.root();
    EXPECT_EQ(std::string(root.name()), "replay");
    EXPECT_EQ(std::string(root.attribute("replayName").value()), "Best run");
    EXPECT_EQ(std::string(root.attribute("userId").value()), "0");
    // Type, tick and state of each element. An end edge is neither press nor release, so its state
    // reads as empty.
    const char* expected[][3] = {{"4", "37", "true"}, {"4", "52", "false"}, {"2", "410", ""}};
    int k = 0;
    for (auto node : root.children("stateChange")) {
        EXPECT_STREQ(node.attribute("type").value(), expected[k][0]);
        EXPECT_STREQ(node.attribute("tick").value(), expected[k][1]);
        EXPECT_STREQ(node.attribute("state").value(), expected[k][2]);
        ++k;
    }
    // Without this, a document with too few elements would pass the loop unnoticed.
    EXPECT_EQ(k, 3);

    const auto readBack = read(xml.toText());
    const auto& back = *readBack;
    EXPECT_EQ(back.replayName, "Best run");
    ASSERT_EQ(back.edges().size(), 3u);
    EXPECT_EQ(back.edges()[1]->toString(), "action on?: false, tick: 52");
    platform::Singletons::destroyAll();
    Level::setI(nullptr);
    ArenaState::unload();
}

// The first four edges are actions, of which only the one with the text "true" is a press: "True",
// "1" and a missing state are read as releases. An unknown type is kept as an edge with its number
// instead of failing the whole record.
TEST(Replay, ReadsOnlyTheExactTextTrueAsAPressAndUnknownTypesAsPlainEdges) {
    const auto held = read(R"(<replay userId="12" userDisplayName="Ann" marrowickStyle="3">
        <stateChange type="4" tick="1" state="true"/><stateChange type="4" tick="2" state="True"/>
        <stateChange type="4" tick="3" state="1"/><stateChange type="4" tick="4"/>
        <stateChange type="1" tick="5"/><stateChange type="9" tick="6"/>
        <stateChange type="3" tick="7"><data id="5"><pos><x>1.5</x><y>-2</y></pos><angle>90</angle>
          <angularVel>0.25</angularVel><linearVel><x>3</x><y>4</y></linearVel></data></stateChange></replay>)");
    const auto& replay = *held;
    EXPECT_EQ(replay.userId, 12);
    EXPECT_EQ(replay.userDisplayName, "Ann");
    // Compares addresses: the replay must point at the shared style object, not at a copy.
    EXPECT_EQ(replay.marrowickStyle, &MarrowickStyle::fromStyleId(3));
    const auto& edges = replay.edges();
    ASSERT_EQ(edges.size(), 7u);
    const bool pressed[] = {true, false, false, false};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(dynamic_cast<const ReplayActionStateChange&>(*edges[k]).state, pressed[k]) << k;
    for (int k : {4, 5}) {
        const ReplayStateChange& edge = *edges[k];
        // `typeid` on a reference gives the edge's real type, so a derived class fails here, where
        // a `dynamic_cast` would accept it.
        EXPECT_EQ(typeid(edge), typeid(ReplayStateChange)) << k;
        EXPECT_EQ(edge.toString(), "replayEvent type " + std::to_string(edge.type));
    }
    // A cast to a reference throws when the type is wrong, so a failure ends the test here.
    const auto& frame = dynamic_cast<const ReplayKeyFrame&>(*edges[6]);
    ASSERT_EQ(frame.datas.size(), 1u);
    EXPECT_EQ(frame.datas[0].id, 5);
    EXPECT_EQ(frame.datas[0].pos, (platform::Vec2{1.5, -2}));
    // Still in degrees, as in the XML.
    EXPECT_EQ(frame.datas[0].angle, 90);
    EXPECT_EQ(frame.datas[0].linearVel, (platform::Vec2{3, 4}));
}
