/*
 * Makes clips from one shared library pointer, which must be set before the first create; a
 * failure is logged and gives null.
 */
#include "screens/ScreenClips.h"

#include "core/utils/Utils.h"

#include <string>

namespace ScreenClips {

namespace {
// Held as a plain pointer, so whoever sets it must keep the library alive.
platform::clips::ClipLibrary*& library() {
    static platform::clips::ClipLibrary* l = nullptr;
    return l;
}
} // namespace

void setLibrary(platform::clips::ClipLibrary* l) {
    library() = l;
}

std::shared_ptr<platform::clips::Clip> create(std::string_view symbol) {
    if (!library()) {
        Utils::logError("No clip library for ", std::string(symbol));
        return nullptr;
    }
    std::string error;
    auto clip = library()->tryCreate(symbol, error);
    if (!clip)
        Utils::logError("Couldn't draw ", std::string(symbol), error);
    return clip;
}

} // namespace ScreenClips
