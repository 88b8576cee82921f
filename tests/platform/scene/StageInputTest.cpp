/*
 * Feeds touches, keys and frames straight into a Stage and records which listeners hear them.
 * `SetUp` puts a button in a panel on the stage and has all three append "name:x" to `heard`, so
 * one list shows who got a touch, in what order and where. Touches carry an id, and a touch that
 * has begun stays with its target. Later tests leave the touch log aside and follow frame events
 * and the Scheduler, both driven by `advanceFrame`.
 */
#include "SceneFixture.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Scheduler.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

class StageInput : public scene_testing::SceneTest {
protected:
    // A button (a 20 x 20 quad at (10, 10)) inside a panel, on the stage.
    std::shared_ptr<Sprite> panel = create<Sprite>();
    // With the panel at (10, 10) the button covers 10 to 30 both ways on the stage, so (15, 15)
    // hits it and (50, 50) does not.
    std::shared_ptr<Quad> button = create<Quad>(20, 20);
    std::vector<std::string> heard;

    void SetUp() override {
        panel->name = "panel";
        button->name = "button";
        panel->x = panel->y = 10;
        panel->addChild(button);
        stage->addChild(panel);
        // The listeners hold raw pointers to the objects and to the fixture, which works because
        // the fixture owns all three and outlives the touches sent in a test.
        for (DisplayObject* object : std::initializer_list<DisplayObject*>{button.get(), panel.get(), stage.get()})
            object->addEventListener(TouchEvent::TOUCH, [this, object](Event& event) {
                const auto& touch = static_cast<TouchEvent&>(event).touches().front();
                // The stage has no name of its own, so an empty name stands for it. The x is in
                // stage coordinates and cut to a whole number.
                heard.push_back((object->name.empty() ? "stage" : object->name) + ":" +
                                std::to_string(int(touch.global.x)));
            });
    }
};

TEST_F(StageInput, TouchBubblesFromTheObjectHitUpToTheStage) {
    stage->touch(0, TouchPhase::Began, 15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"button:15", "panel:15", "stage:15"}));

    heard.clear();
    // Nothing but the stage lies at (50, 50), and the stage then takes the touch itself.
    stage->touch(1, TouchPhase::Began, 50, 50);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage:50"}));
}

TEST_F(StageInput, ATouchKeepsTheObjectItBeganOnUntilItEnds) {
    stage->touch(0, TouchPhase::Began, 15, 15);
    stage->touch(0, TouchPhase::Moved, 50, 50);
    stage->touch(0, TouchPhase::Ended, 55, 55);
    // The touch ended at (55, 55), so the hover with the same id looks for a target afresh and
    // finds the stage.
    stage->touch(0, TouchPhase::Hover, 56, 56);
    EXPECT_EQ(heard, (std::vector<std::string>{"button:15", "panel:15", "stage:15", "button:50", "panel:50", "stage:50",
                                               "button:55", "panel:55", "stage:55", "stage:56"}));
}

TEST_F(StageInput, TouchesWithOtherIdsAreFollowedApart) {
    stage->touch(0, TouchPhase::Began, 15, 15);
    stage->touch(1, TouchPhase::Began, 50, 50);
    heard.clear();
    // The two touches trade places: touch 1 moves over the button yet still belongs to the stage,
    // and touch 0 leaves the button yet still belongs to it.
    stage->touch(1, TouchPhase::Moved, 16, 16);
    stage->touch(0, TouchPhase::Moved, 51, 51);
    EXPECT_EQ(heard, (std::vector<std::string>{"stage:16", "button:51", "panel:51", "stage:51"}));
}

TEST_F(StageInput, AStoppedTouchGoesNoHigherAndUntouchableObjectsAreSeenThrough) {
    // Stopping holds the event back from the parents, not from other listeners on the same object:
    // the panel's entry is still in the log, the stage's is not.
    panel->addEventListener(TouchEvent::TOUCH, [](Event& event) { static_cast<TouchEvent&>(event).stopPropagation(); });
    stage->touch(0, TouchPhase::Began, 15, 15);
    EXPECT_EQ(heard, (std::vector<std::string>{"button:15", "panel:15"}));

    heard.clear();
    auto cover = create<Quad>(64, 64);
    // The cover is the topmost child and spans the whole stage, so it would take this touch if it
    // could be touched.
    cover->touchable = false;
    stage->addChild(cover);
    // Touch 0 is still down and would keep its old target whatever lies on top; a new id forces a
    // new hit test.
    stage->touch(1, TouchPhase::Began, 20, 20);
    EXPECT_EQ(heard, (std::vector<std::string>{"button:20", "panel:20"}));
}

TEST_F(StageInput, WindowPixelsMapThroughTheViewportToStageCoordinates) {
    // A 640 x 640 window with the 64 x 64 stage letterboxed into (0, 80) to (640, 720): ten pixels a point.
    stage->resize(640, 800);
    stage->setViewport({0, 80, 640, 640});
    // Window pixels lose the viewport's origin and are then divided by the scale of 10: x is 150 /
    // 10 = 15 and y is (230 - 80) / 10 = 15.
    stage->touch(0, TouchPhase::Began, 150, 230);
    EXPECT_EQ(heard, (std::vector<std::string>{"button:15", "panel:15", "stage:15"}));
    const auto local = stage->windowToStage({150, 230});
    // Taking away the panel's offset of 10 leaves (5, 5) inside the button.
    EXPECT_EQ(button->globalToLocal(local), (Vec2{5, 5}));
}

TEST_F(StageInput, KeysGoToTheStageAndReportAPreventedDefault) {
    std::vector<unsigned> downs;
    // `key` returns true when a listener prevented the default. This one does so for code 27 alone
    // and hears no releases, so letting go of 27 gives false and adds nothing to `downs`.
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& event) {
        auto& key = static_cast<KeyboardEvent&>(event);
        downs.push_back(key.keyCode);
        if (key.keyCode == 27)
            key.preventDefault();
    });
    EXPECT_FALSE(stage->key(65, true));
    EXPECT_TRUE(stage->key(27, true));
    EXPECT_FALSE(stage->key(27, false));
    EXPECT_EQ(downs, (std::vector<unsigned>{65, 27}));
}

TEST_F(StageInput, EnterFrameReachesListenersOnTheStageOnlyAndAddedToStageIsBroadcast) {
    std::vector<std::string> events;
    auto offStage = create<Sprite>();
    auto child = create<Quad>(1, 1);
    offStage->addChild(child);
    for (auto [object, label] : {std::pair<DisplayObject*, std::string>{offStage.get(), "sprite"},
                                 {child.get(), "quad"},
                                 {stage.get(), "stage"}}) {
        // `label` is copied into the listener because the loop variable is gone by the time an
        // event arrives; `events` outlives the loop and is held by reference.
        object->addEventListener(EnterFrameEvent::ENTER_FRAME, [&events, label = label](Event& event) {
            events.push_back(label + " " + std::to_string(static_cast<EnterFrameEvent&>(event).passedTime));
        });
        object->addEventListener(DisplayObject::ADDED_TO_STAGE,
                                 [&events, label = label](Event&) { events.push_back(label + " added"); });
        object->addEventListener(DisplayObject::REMOVED_FROM_STAGE,
                                 [&events, label = label](Event&) { events.push_back(label + " removed"); });
    }
    // The sprite and the quad are not on the stage yet, so this frame reaches the stage's listener
    // alone.
    stage->advanceFrame(0.5);
    stage->addChild(offStage);
    stage->advanceFrame(0.25);
    // Both objects hear of the removal, parent before child, just as they did when they were
    // added.
    offStage->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string>{"stage 0.500000", "sprite added", "quad added", "stage 0.250000",
                                                "sprite 0.250000", "quad 0.250000", "sprite removed", "quad removed"}));
}

// Adds up the seconds it is given, so a test can read how much time the scheduler passed on.
struct Counter : Animatable {
    double total = 0;
    void advanceTime(double seconds) override { total += seconds; }
};

TEST_F(StageInput, SchedulerAdvancesWithFramesAndDropsTimeWhilePaused) {
    auto counter = std::make_shared<Counter>();
    stage->scheduler().add(counter);
    int calls = 0;
    stage->scheduler().delayCall([&] { ++calls; }, 0.5);

    stage->advanceFrame(0.25);
    // The paused second is dropped, not saved up: the total stays at 0.25 and the delayed call
    // comes no closer.
    stage->scheduler().setPaused(true);
    stage->advanceFrame(1);
    EXPECT_EQ(counter->total, 0.25);
    EXPECT_EQ(calls, 0);

    stage->scheduler().setPaused(false);
    stage->advanceFrame(0.25);
    stage->advanceFrame(0.25);
    // 0.25 before the pause and twice 0.25 after it. Quarters are exact in binary, so plain
    // equality works here.
    EXPECT_EQ(counter->total, 0.75);
    EXPECT_EQ(calls, 1);
    // The delayed call left the scheduler once it had run, which leaves the counter.
    EXPECT_EQ(stage->scheduler().size(), 1u);

    stage->scheduler().remove(counter.get());
    stage->advanceFrame(1);
    EXPECT_EQ(counter->total, 0.75);
}

TEST_F(StageInput, AnAnimatableMayRemoveItselfAndAddOthersWhileAdvanced) {
    // Takes itself out and puts a Counter in from within its own `advanceTime`, so the scheduler's
    // list changes while it is being walked.
    struct SelfRemoving : Animatable {
        Scheduler* scheduler;
        std::shared_ptr<Counter> added = std::make_shared<Counter>();
        explicit SelfRemoving(Scheduler* s) : scheduler(s) {}
        void advanceTime(double) override {
            // This may drop the last owner of the object, and the next line still reads its
            // members. The scheduler therefore has to keep an object alive until its `advanceTime`
            // returns.
            scheduler->remove(this);
            scheduler->add(added);
        }
    };
    auto first = std::make_shared<SelfRemoving>(&stage->scheduler());
    auto added = first->added;
    stage->scheduler().add(first);
    // From here the scheduler alone owns the object; `added` was copied out beforehand so that the
    // test can still read it.
    first.reset();
    stage->advanceFrame(1);
    EXPECT_EQ(added->total, 0) << "an addition starts with the next frame";
    stage->advanceFrame(1);
    // Two frames of one second have passed, but the counter joined during the first and has been
    // given the second alone.
    EXPECT_EQ(added->total, 1);
    EXPECT_EQ(stage->scheduler().size(), 1u);
}

} // namespace
