/*
 * Checks how events travel from a dispatcher to its listeners: the order of delivery, changes made
 * in mid-delivery, relaying, typed listeners and the lifetimes of both sides. Most tests register
 * lambdas that write into locals, dispatch an event built on the stack, then compare what was
 * written. Recorder stands in for a listener that is an object with an owner of its own.
 */
#include "platform/base/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::create;
using platform::Event;
using platform::EventDispatcher;

namespace {

struct ScoreEvent : Event {
    using Event::Event;
    int points = 0;
};

struct Recorder : platform::Object {
    std::vector<std::string> heard;
    std::vector<EventDispatcher*> targets;
    // Copies the target while the event is being delivered, since the dispatcher clears it again
    // afterwards.
    void onAny(Event& e) {
        heard.push_back(e.type());
        targets.push_back(e.target());
    }
    void onScore(ScoreEvent& e) { heard.push_back("score " + std::to_string(e.points)); }
};

} // namespace

TEST(EventDispatcher, DeliversByTypeInOrderOfRegistrationAndOncePerKey) {
    auto dispatcher = create<EventDispatcher>();
    std::vector<int> calls;
    dispatcher->addEventListener("a", [&](Event&) { calls.push_back(1); });
    dispatcher->addEventListener("b", [&](Event&) { calls.push_back(9); });
    dispatcher->addEventListener("a", [&](Event&) { calls.push_back(2); });
    auto recorder = create<Recorder>();
    dispatcher->listen<&Recorder::onAny>("a", recorder);
    // The same method on the same owner makes the same key, so this second call adds nothing and
    // heard ends with one entry. The two lambdas for "a" count as separate listeners.
    dispatcher->listen<&Recorder::onAny>("a", recorder);

    Event event("a");
    dispatcher->dispatchEvent(event);

    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(recorder->targets.at(0), dispatcher.get());
    EXPECT_EQ(event.target(), nullptr);
}

TEST(EventDispatcher, ChangesDuringADeliveryCountFromTheNextOne) {
    auto dispatcher = create<EventDispatcher>();
    int secondCalls = 0;
    int lateCalls = 0;
    // Declared ahead of the first listener, which captures it by reference, and filled in before
    // anything is dispatched.
    EventDispatcher::Key second;
    dispatcher->addEventListener("tick", [&](Event&) {
        dispatcher->removeEventListener("tick", second);
        dispatcher->addEventListener("tick", [&](Event&) { ++lateCalls; });
    });
    second = dispatcher->addEventListener("tick", [&](Event&) { ++secondCalls; });

    Event tick("tick");
    dispatcher->dispatchEvent(tick);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(lateCalls, 0);
    // The late listener added in the first delivery now runs. The first listener also removes a
    // key that is already gone, which must do no harm.
    dispatcher->dispatchEvent(tick);
    EXPECT_EQ(secondCalls, 1);
    EXPECT_GE(lateCalls, 1);
}

TEST(EventDispatcher, RelayPassesTheSameObjectAndRestoresTheTarget) {
    auto child = create<EventDispatcher>();
    auto parent = create<EventDispatcher>();
    child->addEventListener("score", [&](Event& e) { parent->dispatchEvent(e); });
    const Event* seenByParent = nullptr;
    EventDispatcher* targetInParent = nullptr;
    parent->addEventListener("score", [&](Event& e) {
        seenByParent = &e;
        targetInParent = e.target();
    });
    EventDispatcher* targetAfterRelay = nullptr;
    // Registered after the relay, so it runs once the parent's nested dispatch has returned and
    // sees whether the target went back from parent to child.
    child->addEventListener("score", [&](Event& e) { targetAfterRelay = e.target(); });

    ScoreEvent event("score");
    event.points = 3;
    child->dispatchEvent(event);

    EXPECT_EQ(seenByParent, &event);
    EXPECT_EQ(targetInParent, parent.get());
    EXPECT_EQ(targetAfterRelay, child.get());
}

TEST(EventDispatcher, TypedListenersSkipOtherClassesAndExpiredOwners) {
    auto dispatcher = create<EventDispatcher>();
    auto recorder = create<Recorder>();
    dispatcher->listen<&Recorder::onScore>("reset", recorder);
    Event plain("reset");
    // The type string matches, but the object is no ScoreEvent, so onScore is passed over and
    // heard stays empty.
    dispatcher->dispatchEvent(plain);
    ScoreEvent typed("reset");
    typed.points = 7;
    dispatcher->dispatchEvent(typed);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"score 7"}));

    const std::weak_ptr<Recorder> gone = recorder;
    recorder.reset();
    dispatcher->dispatchEvent(typed);
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(dispatcher->hasEventListener("reset"));
}

TEST(EventDispatcher, SurvivesBeingReleasedByItsOwnListener) {
    auto dispatcher = create<EventDispatcher>();
    bool laterListenerRan = false;
    dispatcher->addEventListener("unload", [&](Event&) { dispatcher.reset(); });
    dispatcher->addEventListener("unload", [&](Event&) { laterListenerRan = true; });
    Event unload("unload");
    // The first listener empties the shared pointer in mid-dispatch, so the call goes through a
    // raw pointer. The dispatcher has to keep itself alive until the second listener has run.
    auto* raw = dispatcher.get();
    raw->dispatchEvent(unload);
    EXPECT_TRUE(laterListenerRan);
    EXPECT_EQ(dispatcher, nullptr);
}
