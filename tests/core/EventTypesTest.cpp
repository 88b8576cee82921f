/*
 * Checks the two ways of listening on a dispatcher, by type string alone or by type and event
 * class, and what happens to an event that is handed on from child to parent.
 */
#include "core/events/GameEvent.h"
#include "core/events/MenuEvent.h"
#include "platform/base/EventDispatcher.h"
#include "world/arena/ArenaEvent.h"

#include <gtest/gtest.h>

namespace {
/// A parent that re-dispatches its child's events, as the models and views do.
class Relay : public platform::EventDispatcher {
public:
    // Opens up dispatchEvent for an event that another dispatcher is already delivering.
    void passOnEvent(platform::Event& event) { dispatchEvent(event); }
};

class GameListener : public platform::Object {
public:
    void onGame(GameEvent&) { ++gameEvents; }
    int gameEvents = 0;
};
} // namespace

// The relay hands on the same object, not a copy. The address check proves it, and the cast to
// ArenaEvent relies on it, since a copy made as a plain Event would have lost length. The target
// does change: during the relay it is the parent.
TEST(EventTypes, ARelayPassesOnTheVeryObjectWithItsPayload) {
    auto child = platform::create<platform::EventDispatcher>();
    auto parent = platform::create<Relay>();
    child->addEventListener(ArenaEvent::SHAKE_SCREEN, [&parent](platform::Event& e) { parent->passOnEvent(e); });
    const platform::Event* seen = nullptr;
    const platform::EventDispatcher* targetDuringRelay = nullptr;
    parent->addEventListener(ArenaEvent::SHAKE_SCREEN, [&](platform::Event& e) {
        seen = &e;
        targetDuringRelay = e.target();
        EXPECT_EQ(static_cast<ArenaEvent&>(e).length, 12);
    });
    ArenaEvent shake(ArenaEvent::SHAKE_SCREEN);
    shake.length = 12;
    child->dispatchEvent(shake);
    EXPECT_EQ(seen, &shake);
    EXPECT_EQ(targetDuringRelay, parent.get());
}

// Both events carry the same type string, which the count of 1 on the untyped listener confirms.
// The typed listener also checks the class, so it skips the ArenaEvent and takes the GameEvent.
TEST(EventTypes, ATypedListenerIgnoresTheSameTypeInAnotherClass) {
    auto model = platform::create<platform::EventDispatcher>();
    auto listener = platform::create<GameListener>();
    model->listen<&GameListener::onGame>(GameEvent::RESET, listener);
    int anyEvents = 0;
    model->addEventListener(GameEvent::RESET, [&anyEvents](platform::Event&) { ++anyEvents; });
    ArenaEvent reset("reset");
    model->dispatchEvent(reset);
    EXPECT_EQ(anyEvents, 1);
    EXPECT_EQ(listener->gameEvents, 0);
    GameEvent gameReset(GameEvent::RESET);
    model->dispatchEvent(gameReset);
    EXPECT_EQ(listener->gameEvents, 1);
}

// An itemId of -1 stands for no item, which leaves 0 free as a real id.
TEST(EventTypes, MenuEventsDefaultToNoItem) {
    const MenuEvent close(MenuEvent::CLOSE_MENU);
    EXPECT_EQ(close.itemId, -1);
    EXPECT_FALSE(close.bubbles());
    EXPECT_FALSE(close.levelName);
}
