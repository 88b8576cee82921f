/*
 * Links the input hub's stage and the native menu layer to the GPU display tree. Mouse listeners
 * are touch listeners underneath: each touch event first passes the shared menu test, then is
 * matched by phase against the wanted type, and only a match reaches the callback. Size queries go
 * to the hub's stage once a hub exists.
 */
#include "gui/utils/DisplayUtils.h"

#include "core/utils/LogUtils.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "platform/scene/Stage.h"

#include <string>

namespace Utils {
namespace {

// One test is shared by all listeners and is empty until set, which counts as no menu showing.
// Being a function-local static, it is built on first use.
std::function<bool()>& stageMenuTest() {
    static std::function<bool()> test;
    return test;
}

} // namespace

platform::Vec2 getScreenSize() {
    if (!InputContainer::exists())
        return {platform::Stage::DESIGN_WIDTH, platform::Stage::DESIGN_HEIGHT};
    const auto& stage = InputContainer::inputt().stage();
    return {stage->stageWidth(), stage->stageHeight()};
}

void setStageMenuTest(std::function<bool()> isShowingStageMenu) {
    stageMenuTest() = std::move(isShowingStageMenu);
}

void addMouseListener(std::string_view type, platform::DisplayObject& node, std::function<void(MouseEvent&)> callback,
                      bool stopProp) {
    const std::string wanted(type);
    // The node owns the listener, so a strong pointer captured there would have the node keep
    // itself alive.
    std::weak_ptr<platform::DisplayObject> weakNode =
        std::static_pointer_cast<platform::DisplayObject>(node.shared_from_this());
    node.addEventListener(platform::TouchEvent::TOUCH,
                          [wanted, weakNode, callback = std::move(callback), stopProp](platform::Event& event) {
                              auto* touchEvent = dynamic_cast<platform::TouchEvent*>(&event);
                              const auto self = weakNode.lock();
                              if (touchEvent == nullptr || !self)
                                  return;
                              // Looked up at each touch, so a test set after the listener was
                              // added still applies.
                              if (const auto& test = stageMenuTest(); test && test()) {
                                  touchEvent->stopPropagation();
                                  return;
                              }
                              const auto touch = touchEvent->touch(*self);
                              if (!touch) {
                                  LogUtils::logError("Touch is null.");
                                  return;
                              }
                              // The event carries the type of the phase, not the wanted one: a
                              // "mouseClick" listener receives an event whose type is "mouseUp".
                              const char* made = nullptr;
                              if (wanted == MouseEvent::MOUSE_DOWN && touch->phase == platform::TouchPhase::Began)
                                  made = MouseEvent::MOUSE_DOWN;
                              else if (wanted == MouseEvent::MOUSE_MOVE && touch->phase == platform::TouchPhase::Moved)
                                  made = MouseEvent::MOUSE_MOVE;
                              else if ((wanted == MouseEvent::MOUSE_UP || wanted == MouseEvent::CLICK) &&
                                       touch->phase == platform::TouchPhase::Ended)
                                  made = MouseEvent::MOUSE_UP;
                              // A touch in another phase goes on to the other listeners, even with
                              // `stopProp` set.
                              if (made == nullptr)
                                  return;
                              MouseEvent mouse(made, false, touch->global);
                              callback(mouse);
                              if (mouse.stopped() || stopProp)
                                  touchEvent->stopPropagation();
                          });
}

void greyOut(platform::clips::Clip& object, bool doOrUndo) {
    object.setAlpha(doOrUndo ? 0.25 : 1);
}

} // namespace Utils
