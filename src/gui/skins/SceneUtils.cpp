/*
 * Helpers that work on display objects by their run-time type. Tinting colours an image directly
 * and otherwise collects the images below a container through the recursive search.
 */
#include "gui/skins/SceneUtils.h"

#include "core/utils/LogUtils.h"

#include <string>
#include <typeinfo>

namespace SceneUtils {

void tint(platform::DisplayObject& object, std::uint32_t colour, double amount) {
    // The cast drops the fraction: amount 0.5 gives 127, or 0x7f, so colour 0xff0000 becomes
    // 0xff7f7f.
    const auto k = std::uint32_t(int((1 - amount) * 255)) & 0xff;
    const std::uint32_t tinted = colour | (k << 16) | (k << 8) | k;
    if (auto* image = dynamic_cast<platform::Image*>(&object)) {
        image->setColor(tinted);
        return;
    }
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object);
    if (container == nullptr) {
        LogUtils::logError("Can't tint this kind of display object: " + std::string(typeid(object).name()) + " " +
                           object.name);
        return;
    }
    // Children that are neither images nor containers are passed over without an error, unlike
    // such an object given directly.
    for (const auto& found : getAllImagesRecurse(*container))
        found->setColor(tinted);
}

// Returns the caller's own list, and adds to what it already holds rather than clearing it.
std::vector<std::shared_ptr<platform::Image>>&
getAllImagesRecurse(const platform::DisplayObjectContainer& container,
                    std::vector<std::shared_ptr<platform::Image>>& found) {
    for (const auto& child : container.children()) {
        if (const auto* inner = dynamic_cast<const platform::DisplayObjectContainer*>(child.get()))
            getAllImagesRecurse(*inner, found);
        else if (auto image = std::dynamic_pointer_cast<platform::Image>(child))
            found.push_back(std::move(image));
    }
    return found;
}

std::vector<std::shared_ptr<platform::Image>> getAllImagesRecurse(const platform::DisplayObjectContainer& container) {
    std::vector<std::shared_ptr<platform::Image>> found;
    // The inner call returns a reference to the local list, so the result is copied out before
    // that list goes away.
    return getAllImagesRecurse(container, found);
}

void stopPropagatingEvent(platform::Event& event) {
    // Events of other types have no propagation to stop here and pass unchanged.
    if (auto* display = dynamic_cast<platform::DisplayEvent*>(&event))
        display->stopPropagation();
}

} // namespace SceneUtils
