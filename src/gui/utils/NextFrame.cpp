#include "gui/utils/NextFrame.h"

#include "core/utils/LogUtils.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "platform/scene/DisplayEvents.h"

#include <memory>

namespace QuibUtils {

void onNextFrame(std::function<void()> function, int numFramesToWait) {
    if (!InputContainer::exists()) {
        LogUtils::logError("Couldn't call onNextFrame; no access to stage.");
        return;
    }
    if (!function) {
        LogUtils::logError("Null func in onNextFrame");
        return;
    }
    struct Pending {
        std::function<void()> function;
        int count = 0;
        platform::EventDispatcher::Key key;
    };
    auto pending = std::make_shared<Pending>();
    pending->function = std::move(function);
    const auto hub = InputContainer::shared();
    std::weak_ptr<InputDevices> weakHub = hub;
    // The listener owns the call; the hub's delivery runs over a snapshot, so one added during a frame waits for
    // the next.
    pending->key = hub->addEventListener(
        platform::EnterFrameEvent::ENTER_FRAME, [pending, weakHub, numFramesToWait](platform::Event&) {
            if (++pending->count <= numFramesToWait)
                return;
            // Removing the listener destroys this call and its `pending` with it, so the rest runs on a copy.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const auto keep = pending;
            if (auto strong = weakHub.lock())
                strong->removeEventListener(platform::EnterFrameEvent::ENTER_FRAME, keep->key);
            keep->function();
        });
}

} // namespace QuibUtils
