/*
 * Checks the conversion of a vector clip with a timeline into an animation of textures: its frame
 * count, size and place, its looping, and the stops that pause it. The fixture supplies an
 * offscreen GL context, a scheduler and the source clip; each test converts the clip, moves time
 * on by whole frames and reads the current frame.
 */
#include "gui/widgets/ConvertedClip.h"

#include "LogCapture.h"
#include "OffscreenGl.h"
#include "platform/base/Singletons.h"
#include "platform/clips/Timeline.h"
#include "platform/clips/VectorShape.h"

#include <gtest/gtest.h>

using platform::clips::Clip;
using platform::clips::KeyTrack;

namespace {

/// Ten frames of a 20 x 10 box that grows to twice its width by the last frame, placed and turned.
struct Growing {
    testing_support::OffscreenGl gl{64, 64};
    testing_support::LogCapture log;
    std::shared_ptr<platform::Scheduler> scheduler = std::make_shared<platform::Scheduler>();
    std::shared_ptr<Clip> clip = platform::create<Clip>();

    Growing() {
        clip->setName("grower");
        clip->setTimeline(std::make_unique<platform::clips::Timeline>(10));
        auto box = platform::clips::VectorShape::rectangle({0, 0, 20, 10}, platform::Color::rgb(0x3366ff));
        KeyTrack keys;
        keys.addKey(KeyTrack::Property::ScaleX, 1, 1);
        keys.addKey(KeyTrack::Property::ScaleX, 10, 2);
        box->setKeys(keys);
        clip->addChild(box);
        clip->setPosition({30, 40});
        clip->setRotation(90);
        // Left in the middle of the timeline, so that finding it on frame 1 after the conversion
        // shows it was reset.
        clip->gotoAndStop(6);
    }
    // This body runs before the members are destroyed, so the singletons go while the GL context
    // still exists.
    ~Growing() { platform::Singletons::destroyAll(); }

    static void step(ConvertedClip& animation, int frames) { animation.advanceTime(frames / ConvertedClip::FPS); }
};

} // namespace

TEST(ConvertedClip, EveryFrameIsDrawnAtTheLargestFramesSizeWhereTheDrawingStood) {
    Growing g;
    const auto animation = ConvertedClip::fromClip(*g.clip, g.scheduler);
    EXPECT_EQ(animation->numFrames(), 10);
    EXPECT_EQ(g.clip->currentFrame(), 1) << "the drawing is given back on its first frame";
    // The last frame is the largest: 20 wide at a scale of 2 makes 40.
    EXPECT_NEAR(animation->quadWidth(), 40, 1);
    EXPECT_NEAR(animation->quadHeight(), 10, 1);
    EXPECT_DOUBLE_EQ(animation->x, 30);
    EXPECT_DOUBLE_EQ(animation->y, 40);
    // The clip turns in degrees, the animation in radians.
    EXPECT_NEAR(animation->rotation, std::numbers::pi / 2, 1e-12);
    EXPECT_TRUE(g.scheduler->contains(animation.get()));

    const auto first = animation->texture();
    g.scheduler->advanceTime(2 / ConvertedClip::FPS);
    EXPECT_EQ(animation->currentFrame(), 2);
    EXPECT_NE(animation->texture(), first);
    // Two and eight frames make ten, which is frame 0 again; animation frames count from 0, clip
    // frames from 1.
    g.scheduler->advanceTime(8 / ConvertedClip::FPS);
    EXPECT_EQ(animation->currentFrame(), 0) << "it loops";
    EXPECT_EQ(animation->texture(), first);

    animation->dispose();
    EXPECT_FALSE(g.scheduler->contains(animation.get()));
}

TEST(ConvertedClip, PlayPausesOnTheFirstStopItPassesAlsoRoundTheEnd) {
    struct Case {
        int from, frames;
        std::vector<int> stops;
        int pausedAt; // -1: plays on
    };
    // From 3, four frames pass 4, 5, 6 and 7, so a stop at 5 holds there although the step reaches
    // further. From 8 they pass 9, 0, 1 and 2: stop 9 comes before stop 1, and stop 3 is not
    // reached.
    for (const Case& c : {Case{3, 4, {5}, 5}, Case{3, 4, {5, 6}, 5}, Case{3, 1, {5}, -1}, Case{8, 4, {9, 1}, 9},
                          Case{8, 4, {1}, 1}, Case{8, 4, {3}, -1}}) {
        Growing g;
        const auto animation = ConvertedClip::fromClip(*g.clip, g.scheduler);
        for (int stop : c.stops)
            animation->addStop(stop);
        animation->setCurrentFrame(c.from);
        // All the frames go by in one step, so stops between its start and its end must be found
        // too.
        Growing::step(*animation, c.frames);
        if (c.pausedAt < 0) {
            EXPECT_TRUE(animation->isPlaying()) << c.from << " + " << c.frames;
            EXPECT_EQ(animation->currentFrame(), (c.from + c.frames) % 10);
        } else {
            EXPECT_FALSE(animation->isPlaying()) << c.from << " + " << c.frames;
            EXPECT_EQ(animation->currentFrame(), c.pausedAt);
        }
    }
}
