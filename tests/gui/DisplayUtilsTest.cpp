/*
 * Drives simulated touches through a stage to check that listeners on a node receive mouse events,
 * that stopping one keeps it from the hub, and that a typed child search descends into containers.
 * Both tests use the stage and hub of the shared fixture.
 */
#include "gui/utils/DisplayUtils.h"

#include "HubFixture.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

#include <gtest/gtest.h>

using platform::TouchPhase;

namespace {

class DisplayUtils : public gui_testing::HubTest {};

TEST_F(DisplayUtils, TouchesOnANodeBecomeMouseEventsOfTheAskedType) {
    auto button = platform::create<platform::Quad>(100, 100);
    stage->addChild(button);
    std::vector<std::string> made;
    auto remember = [&](MouseEvent& event) { made.push_back(event.type() + " " + std::to_string(int(event.pos->x))); };
    Utils::addMouseListener(MouseEvent::MOUSE_DOWN, *button, remember);
    Utils::addMouseListener(MouseEvent::CLICK, *button, remember);
    // The move at x 20 is recorded here and then stopped, so the single mouseMove that the hub
    // relays comes from the hover before the press.
    Utils::addMouseListener(MouseEvent::MOUSE_MOVE, *button, [&](MouseEvent& event) {
        remember(event);
        event.stopPropagation();
    });
    record({MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP});

    stage->touch(0, TouchPhase::Hover, 10, 10);
    stage->touch(0, TouchPhase::Began, 10, 10);
    stage->touch(0, TouchPhase::Moved, 20, 10);
    stage->touch(0, TouchPhase::Ended, 30, 10);
    // The listener that asked for CLICK is handed an event whose type is mouseUp, hence "mouseUp
    // 30". The hover at x 10 leaves no entry, although a move listener is set.
    EXPECT_EQ(made, (std::vector<std::string>{"mouseDown 10", "mouseMove 20", "mouseUp 30"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseMove", "mouseDown", "mouseUp"}))
        << "the stopped move never reached the hub";

    // Under a menu of the native layer the node hears nothing and the hub neither.
    bool menuShowing = true;
    Utils::setStageMenuTest([&] { return menuShowing; });
    made.clear();
    heard.clear();
    stage->touch(0, TouchPhase::Began, 10, 10);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(heard.empty());
    // The stored function refers to the local menuShowing, so it has to be removed before that
    // variable goes out of scope.
    Utils::setStageMenuTest(nullptr);
}

TEST_F(DisplayUtils, FindsChildrenOfATypeBelowContainers) {
    auto root = platform::create<platform::Sprite>();
    auto inner = platform::create<platform::Sprite>();
    auto near = platform::create<platform::Quad>(1, 1), deep = platform::create<platform::Quad>(2, 2);
    root->addChild(near);
    root->addChild(inner);
    inner->addChild(deep);
    const auto quads = Utils::getAllSpriteChildrenOfType<platform::Quad>(*root);
    EXPECT_EQ(quads, (std::vector<std::shared_ptr<platform::Quad>>{near, deep}));
    EXPECT_TRUE(Utils::getAllSpriteChildrenOfType<platform::Sprite>(*root).empty()) << "containers are not collected";
    EXPECT_EQ(Utils::getScreenSize(), (platform::Vec2{960, 540}));
}

} // namespace
