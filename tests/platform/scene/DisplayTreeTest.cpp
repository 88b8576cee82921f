/*
 * Exercises the display tree without a stage or a GL context: child order, parent links, lifetime,
 * and the geometry of nested transforms. `named` makes quads with one-letter names and `order`
 * joins the names of a container's children, so that a whole child list compares as one short
 * string. Removed children pass through FrameEndRelease, which is shared by the whole process.
 */
#include "platform/base/Singletons.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/DisplayObjectContainer.h"
#include "platform/scene/Quad.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Gives a square quad, 10 points wide unless told otherwise, with its origin at the top left
// corner.
std::shared_ptr<Quad> named(const char* name, double size = 10) {
    auto quad = create<Quad>(size, size);
    quad->name = name;
    return quad;
}

std::string order(const DisplayObjectContainer& container) {
    std::string names;
    for (const auto& child : container.children())
        names += child->name;
    return names;
}

TEST(DisplayTree, KeepsChildrenInOrderAndFindsThemByName) {
    auto sprite = create<Sprite>();
    auto a = named("a"), b = named("b"), c = named("c");
    sprite->addChild(a);
    sprite->addChild(b);
    sprite->addChildAt(c, 0);
    EXPECT_EQ(order(*sprite), "cab");
    // The index is the one the child has after the move: taking c out of "cab" leaves "ab", and
    // putting it at 2 gives "abc".
    sprite->setChildIndex(c, 2);
    EXPECT_EQ(order(*sprite), "abc");
    sprite->swapChildren(a, c);
    EXPECT_EQ(order(*sprite), "cba");
    sprite->addChild(c); // adding a child again moves it to the top
    EXPECT_EQ(order(*sprite), "bac");
    EXPECT_EQ(sprite->getChildByName("a"), a);
    EXPECT_EQ(sprite->getChildByName("z"), nullptr);
    EXPECT_EQ(sprite->getChildIndex(*c), 2);

    auto inner = create<Sprite>();
    sprite->addChild(inner);
    // `sprite` already holds `inner`, so this would close a ring of parents; adding an object to
    // itself is refused in the same way.
    EXPECT_THROW(inner->addChild(sprite), std::invalid_argument);
    EXPECT_THROW(sprite->addChild(sprite), std::invalid_argument);
    sprite->removeChild(inner);

    auto other = create<Sprite>();
    // Adding to a second container takes the child out of the first, so an object has one parent
    // at a time.
    other->addChild(a);
    EXPECT_EQ(order(*sprite), "bc");
    EXPECT_EQ(a->parent(), other);
    sprite->removeChildren();
    EXPECT_EQ(sprite->numChildren(), 0);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(DisplayTree, ARemovedChildLivesUntilTheFrameEnds) {
    // Lets go of whatever earlier tests in this process left waiting, so the test starts from an
    // empty list.
    FrameEndRelease::releaseAll();
    auto sprite = create<Sprite>();
    std::weak_ptr<Quad> weak;
    {
        // The local pointer ends with this block, which leaves the sprite as the owner. After the
        // removal, the frame-end list alone keeps the quad alive.
        auto quad = named("q");
        weak = quad;
        sprite->addChild(quad);
    }
    std::vector<std::string> heard;
    sprite->addEventListener(DisplayObject::REMOVED,
                             [&](Event& event) { heard.push_back(static_cast<DisplayEvent&>(event).origin()->name); });
    sprite->removeChildAt(0);
    EXPECT_EQ(heard, std::vector<std::string>{"q"}) << "\"removed\" bubbles from the child";
    EXPECT_FALSE(weak.expired());
    FrameEndRelease::releaseAll();
    EXPECT_TRUE(weak.expired());
}

TEST(DisplayTree, SizesBoundsAndHitsFollowTheTransform) {
    auto root = create<Sprite>();
    auto holder = create<Sprite>();
    holder->x = 100;
    holder->setScale(2);
    auto quad = named("q", 10);
    quad->rotation = std::numbers::pi / 4;
    holder->addChild(quad);
    root->addChild(holder);

    // A 10 x 10 square turned an eighth is about 14.14 wide; setting the width scales it to fit.
    EXPECT_NEAR(quad->width(), 14.142, 1e-3);
    // The new scale is the wanted width over the present one: 7.071 / 14.142 = 0.5.
    quad->setWidth(7.071);
    EXPECT_NEAR(quad->scaleX, 0.5, 1e-3);
    quad->scaleX = 1;

    // The quad turns about its top left corner, so it reaches 7.071 to either side of the holder's
    // origin. Doubled and moved by 100, that is 85.858 to 114.142.
    const Rect inRoot = quad->getBounds(root.get());
    EXPECT_NEAR(inRoot.x, 100 - 14.142, 1e-3);
    EXPECT_NEAR(inRoot.width, 28.284, 1e-3);

    // A point inside the turned square hits it; a corner of its bounding box does not.
    EXPECT_EQ(root->hitTest({100, 20}), quad);
    // (87, 2) is (-6.5, 1) in the holder: within the box from -7.07 to 7.07, but beyond the
    // slanted edge, which at height 1 reaches no further than -1.
    EXPECT_EQ(root->hitTest({100 - 13, 2}), nullptr);
    quad->touchable = false;
    EXPECT_EQ(root->hitTest({100, 20}), nullptr);
    quad->touchable = true;
    // Hiding the holder takes its whole subtree out of hit testing, although the quad itself is
    // still visible and touchable.
    holder->visible = false;
    EXPECT_EQ(root->hitTest({100, 20}), nullptr);

    const Vec2 local = quad->globalToLocal({100, 20});
    const Vec2 back = quad->localToGlobal(local);
    EXPECT_NEAR(back.x, 100, 1e-9);
    EXPECT_NEAR(back.y, 20, 1e-9);
}

} // namespace
