/*
 * Turns a handle's name into an image through one replaceable provider function.
 */
#include "gui/skins/HandlePictures.h"

#include "core/utils/LogUtils.h"

#include <string>

HandlePictures::Provider& HandlePictures::provider() {
    // A function-local static is constructed on first use, so registering works however early it
    // happens.
    static Provider registered;
    return registered;
}

void HandlePictures::setProvider(Provider picture) {
    provider() = std::move(picture);
}

std::shared_ptr<platform::Image> HandlePictures::image(std::string_view name) {
    // An unset provider counts as a missing picture, since calling an empty std::function throws.
    const auto texture = provider() ? provider()(name) : nullptr;
    if (!texture) {
        LogUtils::logError("No picture for the editor handle " + std::string(name));
        return nullptr;
    }
    auto handle = platform::create<platform::Image>(texture);
    handle->setWidth(SIZE);
    handle->setHeight(SIZE);
    return handle;
}
