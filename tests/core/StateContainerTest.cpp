/*
 * Checks how the registry stores objects and announces the skinnable ones, and how a model passes
 * those announcements on. Listeners are called while add() or remove() is still running, so what
 * they can see of the registry depends on the order of steps inside those calls.
 */
#include "core/mvc/StateContainer.h"

#include "core/events/GameEvent.h"
#include "core/mvc/Relay.h"
#include "core/skins/SkinnableImpl.h"

#include <gtest/gtest.h>

namespace {
class Plain : public platform::Object {};

// Notes on each announcement whether the registry holds the object at that moment.
struct Announcements {
    explicit Announcements(StateContainer& registry) {
        registry.addEventListener(GameEvent::NEW_SKINNABLE, [this, &registry](platform::Event& e) {
            // The cast relies on NEW_SKINNABLE being sent as a GameEvent.
            auto& event = static_cast<GameEvent&>(e);
            // Announced before it is stored.
            heldWhenAdded = registry.holds(dynamic_cast<platform::Object*>(event.skinnable.get()));
            ++added;
        });
        registry.addEventListener(GameEvent::DESTROY_SKINNABLE, [this, &registry](platform::Event& e) {
            auto& event = static_cast<GameEvent&>(e);
            // The event carries a Skinnable while holds() takes an Object, so a dynamic_cast
            // crosses from one base to the other.
            heldWhenRemoved = registry.holds(dynamic_cast<platform::Object*>(event.skinnable.get()));
            ++removed;
        });
    }
    int added = 0, removed = 0;
    // Both start at the opposite of the expected value, so a listener that is never called makes
    // the test fail.
    bool heldWhenAdded = true, heldWhenRemoved = false;
};

std::shared_ptr<SkinnableImpl> makeSkinnable() {
    return platform::create<SkinnableImpl>(std::make_shared<platform::Vec2>(), 10, 10);
}
} // namespace

// Adding the same object twice, or removing it twice, announces it once. A listener to
// NEW_SKINNABLE can't find the object in the registry yet, while one to DESTROY_SKINNABLE still
// can.
TEST(StateContainer, AnnouncesSkinnablesOnceAroundStoringThem) {
    auto registry = platform::create<StateContainer>();
    Announcements heard(*registry);
    auto skinnable = makeSkinnable();
    registry->add(skinnable);
    registry->add(skinnable);
    EXPECT_EQ(heard.added, 1);
    EXPECT_FALSE(heard.heldWhenAdded);
    registry->remove(skinnable);
    registry->remove(skinnable);
    EXPECT_EQ(heard.removed, 1);
    EXPECT_TRUE(heard.heldWhenRemoved);
    EXPECT_FALSE(registry->holds(skinnable.get()));
}

TEST(StateContainer, HoldsPlainObjectsSilentlyAndFindsByInterface) {
    auto registry = platform::create<StateContainer>();
    Announcements heard(*registry);
    auto plain = platform::create<Plain>();
    auto first = makeSkinnable(), second = makeSkinnable();
    registry->add(first);
    registry->add(plain);
    registry->add(second);
    EXPECT_EQ(heard.added, 2);
    // The null entry shows that results are appended: it stays at index 0, and the two skinnables
    // follow in the order they were added, without the plain object between them.
    std::vector<std::shared_ptr<Skinnable>> found{nullptr};
    registry->getObjectsOfClass(found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[1].get(), static_cast<Skinnable*>(first.get()));
    EXPECT_EQ(found[2].get(), static_cast<Skinnable*>(second.get()));
    EXPECT_EQ(registry->getObjectsOfClass<Plain>().size(), 1u);
    // Unlike remove(), reset() empties the registry without a DESTROY_SKINNABLE, so listeners
    // can't count on hearing of every object that goes.
    registry->reset();
    EXPECT_EQ(heard.removed, 0);
    EXPECT_TRUE(registry->getObjectsOfClass<platform::Object>().empty());
}

TEST(StateContainer, AModelRelaysItsRegistrysAnnouncements) {
    auto registry = platform::create<StateContainer>();
    auto model = platform::create<platform::EventDispatcher>();
    relayEvents(*registry, GameEvent::NEW_SKINNABLE, model);
    // The repeated call is deliberate: relaying the same type to the same model again must not
    // double the announcements.
    relayEvents(*registry, GameEvent::NEW_SKINNABLE, model);
    int heard = 0;
    model->addEventListener(GameEvent::NEW_SKINNABLE, [&heard](platform::Event&) { ++heard; });
    registry->add(makeSkinnable());
    EXPECT_EQ(heard, 1);
}
