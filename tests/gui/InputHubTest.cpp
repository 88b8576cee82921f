/*
 * Checks how keys, touches, wheel turns and replayed actions become the events and key state that
 * the game reads from the input hub. Input given to the stage passes the nodes first and is then
 * relayed by the hub, while a replayed action enters at the hub, which passes it to the nodes and
 * the stage. Listeners are added before the input is sent, because many tests compare the exact
 * order of what was heard. The last test registers and removes a hub by hand.
 */
#include "HubFixture.h"
#include "core/Config.h"
#include "core/input/InputAction.h"
#include "gui/input/MouseEvent.h"
#include "gui/utils/NextFrame.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Quad.h"

#include <gtest/gtest.h>

using platform::TouchPhase;
using platform::Vec2;

namespace {

class InputHub : public gui_testing::HubTest {};

TEST_F(InputHub, RelaysOneKeyDownPerPress) {
    record({"keyDown", "keyUp"});
    stage->key(65, true);
    // Repeats of a held key are swallowed until its release makes the next press count as new. The
    // five calls in this test therefore give three events.
    stage->key(65, true);
    stage->key(65, true);
    EXPECT_TRUE(hub->isKeyDown(65));
    stage->key(65, false);
    stage->key(65, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown", "keyUp", "keyDown"}));
}

TEST_F(InputHub, AnyReleaseClearsShiftAndCtrlButOnlyItsOwnClearsAlt) {
    stage->key(InputDevices::SHIFT, true);
    stage->key(InputDevices::CTRL, true);
    stage->key(InputDevices::ALT, true);
    stage->key(65, true);
    EXPECT_TRUE(hub->isShiftDown() && hub->isCtrlDown() && hub->isAltDown());
    // Releasing key 65 is enough to clear Shift and Ctrl, though neither was released itself.
    stage->key(65, false);
    EXPECT_FALSE(hub->isShiftDown());
    EXPECT_FALSE(hub->isCtrlDown());
    EXPECT_TRUE(hub->isAltDown());
    stage->key(InputDevices::ALT, false);
    EXPECT_FALSE(hub->isAltDown());
}

TEST_F(InputHub, NewGpuContextReleasesCtrlDeleteAndShift) {
    for (int key : {InputDevices::CTRL, InputDevices::DELETE, InputDevices::SHIFT, 65})
        stage->key(unsigned(key), true);
    // The hub is not called here; it learns of the new context through GpuContext. Key 65 stays
    // held, so this is not a general clearing of the key state.
    platform::GpuContext::contextCreatedAnew();
    EXPECT_FALSE(hub->isKeyDown(InputDevices::CTRL, InputDevices::DELETE, InputDevices::SHIFT));
    EXPECT_TRUE(hub->isKeyDown(65));
}

TEST(InputHubKeys, ComparesKeysAgainstBindings) {
    const struct {
        int key;
        bool inDoActionOrBack;
    } cases[] = {{13, true}, {32, true}, {27, true}, {Config::keys::DEVICE_BACK, true}, {38, false}, {0, false}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(InputDevices::compareKeys(key, Config::KEYS_DO_ACTION, Config::KEYS_BACK), expected) << key;
    // A key matches when it belongs to any of the bindings passed. Key 27 is in KEYS_BACK and not
    // in KEYS_GO_UP, so the result depends on whether the second binding is given.
    EXPECT_TRUE(InputDevices::compareKeys(27, Config::KEYS_GO_UP, Config::KEYS_BACK));
    EXPECT_FALSE(InputDevices::compareKeys(27, Config::KEYS_GO_UP));
}

TEST_F(InputHub, EndedTouchSendsUpThenClickAtTheEndWithThePressReleased) {
    EXPECT_FALSE(hub->mousePos());
    // Before the first touch there is no pointer position, and the local position falls back to 0,
    // 0.
    EXPECT_EQ(hub->localMousePos(*stage), (Vec2{0, 0}));
    std::vector<std::pair<std::string, Vec2>> pointer;
    std::vector<bool> pressedDuring;
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        hub->addEventListener(type, [&](platform::Event& e) {
            auto& mouse = dynamic_cast<MouseEvent&>(e);
            // The position can be read without a check because these four types carry one, unlike
            // the wheel event tested further down.
            pointer.emplace_back(mouse.type(), *mouse.pos);
            pressedDuring.push_back(hub->isMouseDown());
        });
    record({"touch"});

    stage->touch(0, TouchPhase::Began, 10, 20);
    stage->touch(0, TouchPhase::Moved, 30, 40);
    stage->touch(0, TouchPhase::Ended, 50, 60);

    const std::vector<std::pair<std::string, Vec2>> expected{
        {"mouseDown", {10, 20}}, {"mouseMove", {30, 40}}, {"mouseUp", {50, 60}}, {"mouseClick", {50, 60}}};
    EXPECT_EQ(pointer, expected);
    // The press is set before mouseDown goes out and cleared before mouseUp does, so listeners for
    // the up and the click already see the button released.
    EXPECT_EQ(pressedDuring, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(heard.size(), 3u) << "each touch event is relayed after its pointer events";
    EXPECT_EQ(hub->mousePos(), (Vec2{50, 60}));
}

TEST_F(InputHub, HoveringMovesWithoutPressAndStoppedTouchesAreNotRelayed) {
    auto blocker = platform::create<platform::Quad>(100, 100);
    blocker->addEventListener(platform::TouchEvent::TOUCH,
                              [](platform::Event& e) { dynamic_cast<platform::DisplayEvent&>(e).stopPropagation(); });
    stage->addChild(blocker);
    record({MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_DOWN});

    // The point 300, 300 misses the 100 by 100 quad, so the hover reaches the hub as a move. The
    // press at 50, 50 lands on the quad, whose listener stops it, and no mouseDown follows.
    stage->touch(0, TouchPhase::Hover, 300, 300);
    EXPECT_FALSE(hub->isMouseDown());
    stage->touch(0, TouchPhase::Began, 50, 50);
    EXPECT_EQ(heard, std::vector<std::string>{"mouseMove"});
}

TEST_F(InputHub, PointerMovingToASiblingTellsOnlyTheTwoChildren) {
    auto container = platform::create<platform::Sprite>();
    auto left = platform::create<platform::Quad>(100, 100);
    auto right = platform::create<platform::Quad>(100, 100);
    // Left now covers x 0 to 100 and right 100 to 200, so the hovers at 50, 150 and 500 hit left,
    // right and neither.
    right->x = 100;
    container->addChild(left);
    container->addChild(right);
    stage->addChild(container);
    std::vector<std::string> told;
    auto listen = [&](const std::shared_ptr<platform::DisplayObject>& object, const std::string& name) {
        for (const char* type : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT})
            object->addEventListener(type,
                                     [&told, name](platform::Event& e) { told.push_back(name + " " + e.type()); });
    };
    listen(container, "container");
    listen(left, "left");
    listen(right, "right");

    stage->touch(0, TouchPhase::Hover, 50, 50);
    EXPECT_EQ(told, (std::vector<std::string>{"left mouseOver", "container mouseOver"}));
    told.clear();
    stage->touch(0, TouchPhase::Hover, 150, 50);
    // The pointer is still inside the container, which is therefore told nothing. The child being
    // entered hears of it before the one being left.
    EXPECT_EQ(told, (std::vector<std::string>{"right mouseOver", "left mouseOut"}));
    told.clear();
    stage->touch(0, TouchPhase::Hover, 500, 300);
    // On leaving altogether the container is told before the child, the reverse of the order on
    // entering.
    EXPECT_EQ(told, (std::vector<std::string>{"container mouseOut", "right mouseOut"}));
}

TEST_F(InputHub, RelaysTheWheelWithoutAPosition) {
    std::optional<double> delta;
    // Starts as true so that the check below fails if the listener is not called.
    bool hadPos = true;
    hub->addEventListener(MouseEvent::MOUSE_WHEEL, [&](platform::Event& e) {
        auto& mouse = dynamic_cast<MouseEvent&>(e);
        delta = mouse.wheelDelta;
        hadPos = mouse.pos.has_value();
    });
    hub->mouseWheel(-3);
    EXPECT_EQ(delta, -3);
    EXPECT_FALSE(hadPos);
}

TEST_F(InputHub, ReplaysActionsOnTheObjectUnderThePointerThenTheHub) {
    auto quad = platform::create<platform::Quad>(100, 100);
    stage->addChild(quad);
    std::vector<std::string> onQuad, onStage;
    quad->addEventListener(MouseEvent::MOUSE_DOWN, [&](platform::Event& e) { onQuad.push_back(e.type()); });
    stage->addEventListener("keyDown", [&](platform::Event& e) { onStage.push_back(e.type()); });
    record({MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_DOWN, "keyDown", "keyUp"});

    hub->handleAction(MouseAction(1, {50, 50}, MouseAction::MOUSE_MOVE));
    // The 0, 0 of a replayed press is not used: it lands at the last replayed move, which is 50,
    // 50 and on the quad. After the move to 500, 500 the same press misses the quad, yet the hub
    // still relays it.
    hub->handleAction(MouseAction(1, {0, 0}, MouseAction::MOUSE_DOWN));
    EXPECT_TRUE(hub->isMouseDown());
    hub->handleAction(MouseAction(2, {500, 500}, MouseAction::MOUSE_MOVE));
    hub->handleAction(MouseAction(2, {0, 0}, MouseAction::MOUSE_DOWN));
    // A replayed key already held is not swallowed, and its release leaves Shift alone.
    hub->handleAction(KeyboardAction(3, InputDevices::SHIFT, KeyboardAction::KEY_DOWN));
    hub->handleAction(KeyboardAction(3, 65, KeyboardAction::KEY_DOWN));
    hub->handleAction(KeyboardAction(3, 65, KeyboardAction::KEY_DOWN));
    hub->handleAction(KeyboardAction(4, 65, KeyboardAction::KEY_UP));

    EXPECT_EQ(onQuad.size(), 1u) << "the second press was on an empty spot";
    // Shift once and key 65 twice make three. The same repeat sent through stage->key would have
    // been dropped.
    EXPECT_EQ(onStage.size(), 3u);
    EXPECT_EQ(heard, (std::vector<std::string>{"mouseMove", "mouseDown", "mouseMove", "mouseDown", "keyDown", "keyDown",
                                               "keyDown", "keyUp"}));
    EXPECT_TRUE(hub->isShiftDown());
    EXPECT_FALSE(hub->isKeyDown(65));
}

TEST_F(InputHub, NextFrameCallsRunAfterTheirWait) {
    std::vector<std::pair<std::string, int>> ran;
    int frame = 0;
    hub->addEventListener("enterFrame", [&](platform::Event&) {
        // The calls are queued in the first frame alone; otherwise each frame would add two more.
        if (frame != 1)
            return;
        QuibUtils::onNextFrame([&] { ran.emplace_back("default", frame); });
        QuibUtils::onNextFrame([&] { ran.emplace_back("no wait", frame); }, 0);
    });
    for (frame = 1; frame <= 5; ++frame)
        stage->advanceFrame(1.0 / 30);
    // Both calls are queued during frame 1, and frame is read when they run. A wait of 0 means the
    // next frame, 2, while the default wait runs one frame later, in 3, although it was queued
    // first.
    EXPECT_EQ(ran, (std::vector<std::pair<std::string, int>>{{"no wait", 2}, {"default", 3}}));
}

TEST(NextFrame, NeedsTheHubAndAFunction) {
    testing_support::LogCapture log;
    // This needs no hub to be registered, which HubTest ensures for the tests before it by passing
    // null to init in its destructor.
    QuibUtils::onNextFrame([] {});
    EXPECT_NE(log.takeErrors().find("Couldn't call onNextFrame; no access to stage."), std::string::npos);
    auto stage = platform::create<platform::Stage>();
    InputContainer::init(platform::create<InputDevices>(stage));
    QuibUtils::onNextFrame(nullptr);
    EXPECT_NE(log.takeErrors().find("Null func in onNextFrame"), std::string::npos);
    InputContainer::init(nullptr);
    // Asking for the container without a hub throws, whereas onNextFrame logs an error and
    // returns.
    EXPECT_THROW(InputContainer::inputt(), std::logic_error);
}

} // namespace
