/*
 * Parses labels and keyframes from strings, then plays the "Loop" fixture and reads its playhead,
 * tweened child and frame scripts. Frames count from 1, and a playing clip moves one frame for
 * each advanceFrame() on the stage it belongs to. After frame 20 the loop starts again at 1.
 */
#include "platform/clips/Timeline.h"

#include "Fixtures.h"
#include "platform/clips/NativeStage.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::clips;
using clips_test::fixtures;

namespace {

// The caller must keep the returned stage, because stepping it is what moves the clip's timeline.
std::shared_ptr<NativeStage> stageWith(const std::shared_ptr<Clip>& clip) {
    auto stage = create<NativeStage>();
    stage->addChild(clip);
    return stage;
}

} // namespace

TEST(Timeline, LabelsAndKeysAreReadFromTheirAttributes) {
    // Frame 10 carries two labels, so three entries give four labels and "idle" has index 2.
    const auto labels = Timeline::parseLabels("1:intro 10:loop,idle 20:loopBack");
    ASSERT_TRUE(labels);
    ASSERT_EQ(labels->size(), 4u);
    EXPECT_EQ((*labels)[2].name, "idle");
    EXPECT_EQ((*labels)[2].frame, 10);
    // Refused for having no frame, a frame below 1, and a frame that is not a number.
    for (const char* bad : {"intro", "0:intro", "x:intro"})
        EXPECT_FALSE(Timeline::parseLabels(bad)) << bad;
    // These lack a value, name an unknown property, lack a frame, and give a value that is not a
    // number.
    for (const char* bad : {"1:x", "1:wobble=2", "x=2", "1:x=two"})
        EXPECT_FALSE(KeyTrack::parse(bad)) << bad;
}

TEST(Timeline, SteppingTweensKeyedPropertiesOneFramePerNativeFrame) {
    auto loop = fixtures().create("Loop");
    auto stage = stageWith(loop);
    auto mover = loop->childByName("mover");
    EXPECT_EQ(loop->totalFrames(), 20);
    EXPECT_EQ(loop->currentFrame(), 1);
    EXPECT_EQ(mover->alpha(), 0);
    // From frame 1 to 11 x grows by 10 and alpha by 0.1 a frame, so frame 6 has x = 50 and alpha =
    // 0.5. Rows must stay in rising order, as the playhead is only stepped forward between them.
    const struct {
        int frame;
        double x, alpha;
        bool visible;
        const char* label;
    } frames[] = {{2, 10, 0.1, true, "intro"}, {6, 50, 0.5, true, "intro"}, {10, 90, 0.9, true, "loop"},
                  {11, 100, 1, true, "loop"},  {15, 100, 1, false, "loop"}, {20, 100, 1, false, "loopBack"},
                  {21, 0, 0, true, "intro"}};
    int frame = 1;
    for (const auto& expected : frames) {
        while (frame < expected.frame) {
            stage->advanceFrame();
            ++frame;
        }
        // The table counts on past the end: row 21 gives (21 - 1) % 20 + 1 = 1, while row 20 stays
        // 20.
        EXPECT_EQ(loop->currentFrame(), (expected.frame - 1) % 20 + 1);
        EXPECT_NEAR(mover->x(), expected.x, 1e-9) << expected.frame;
        EXPECT_NEAR(mover->alpha(), expected.alpha, 1e-9) << expected.frame;
        EXPECT_EQ(mover->visible(), expected.visible) << expected.frame;
        EXPECT_EQ(loop->currentLabel(), expected.label) << expected.frame;
    }
}

TEST(Timeline, GotoByLabelAndFrameScripts) {
    auto loop = fixtures().create("Loop");
    auto stage = stageWith(loop);
    std::vector<int> ran;
    loop->addFrameScript(12, [&] { ran.push_back(loop->currentFrame()); });
    loop->addFrameScript(12, [&] { loop->stop(); });
    EXPECT_TRUE(loop->gotoAndPlay("idle"));
    EXPECT_EQ(loop->currentFrame(), 10);
    // Five steps from frame 10 would reach 15 if the second script on frame 12 did not stop the
    // clip.
    for (int i = 0; i < 5; ++i)
        stage->advanceFrame();
    EXPECT_EQ(ran, std::vector<int>{12});
    EXPECT_EQ(loop->currentFrame(), 12) << "the script stopped the playhead";
    EXPECT_FALSE(loop->gotoAndStop("nowhere"));
    EXPECT_EQ(loop->currentFrame(), 12);
    loop->gotoAndStop(1);
    loop->prevFrame();
    EXPECT_EQ(loop->currentFrame(), 1);
}

TEST(Timeline, SteppingNeverUndoesWhatCodeRemovedOrReplaced) {
    auto loop = fixtures().create("Loop");
    auto stage = stageWith(loop);
    auto mover = loop->childByName("mover");
    loop->removeChild(mover);
    auto replacement = create<Clip>();
    replacement->setName("mover");
    // The track's x runs from 0 to 100, so any write to the replacement would show. After eight
    // steps it would stand at 80.
    replacement->setX(-5);
    loop->addChild(replacement);
    loop->setMember("mover", replacement);
    for (int i = 0; i < 8; ++i)
        stage->advanceFrame();
    EXPECT_EQ(loop->numChildren(), 2);
    EXPECT_EQ(replacement->x(), -5);
    EXPECT_EQ(loop->member("mover"), replacement);
    EXPECT_FALSE(loop->contains(*mover));
}
