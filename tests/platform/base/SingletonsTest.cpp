/*
 * Checks when shared objects are let go and when their set-up runs. Named writes its name into a
 * common list as it dies, which lets the tests read off the order of destruction; Staged records
 * whether it already had an owner.
 */
#include "platform/base/Singletons.h"

#include "platform/base/Object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::FrameEndRelease;
using platform::Singletons;

namespace {

std::vector<std::string> destroyed;

struct Named {
    explicit Named(std::string n) : name(std::move(n)) {}
    ~Named() { destroyed.push_back(name); }
    std::string name;
};

struct Staged : platform::Object {
    std::vector<std::string> steps;
    Staged() { steps.push_back("constructed"); }
    // The weak pointer is still expired inside a constructor, so "owned" proves that setUp ran
    // after a shared pointer took hold.
    void setUp() override { steps.push_back(weak_from_this().expired() ? "unowned" : "owned"); }
};

} // namespace

TEST(Singletons, AreDestroyedInReverseAndForgottenFirst) {
    destroyed.clear();
    Named* first = nullptr;
    auto one = std::make_shared<Named>("first");
    first = one.get();
    // Moved in, because a copy left here would keep "first" alive past destroyAll.
    Singletons::adopt(std::move(one), [&] { first = nullptr; });
    Singletons::adopt(std::make_shared<Named>("second"));
    Singletons::destroyAll();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(Singletons::count(), 0u);
}

TEST(FrameEndRelease, KeepsObjectsUntilTheFrameHasEnded) {
    destroyed.clear();
    auto node = std::make_shared<Named>("node");
    FrameEndRelease::keep(node);
    // Drops the test's own reference, leaving the kept one to hold the node.
    node.reset();
    EXPECT_TRUE(destroyed.empty());
    FrameEndRelease::releaseAll();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"node"}));
    EXPECT_EQ(FrameEndRelease::pending(), 0u);
}

TEST(Create, RunsSetUpAfterConstructionWhenAlreadyOwned) {
    auto staged = platform::create<Staged>();
    EXPECT_EQ(staged->steps, (std::vector<std::string>{"constructed", "owned"}));
}
