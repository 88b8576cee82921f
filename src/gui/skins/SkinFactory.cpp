/*
 * Keeps one table from skin tag to maker function, and looks an object's tag up in it to build the
 * skin. The table starts with the default maker alone; later registrations add to it, and a lookup
 * that gives no skin ends in the default one.
 */
#include "gui/skins/SkinFactory.h"

#include "core/skins/SkinnableImpl.h"
#include "core/utils/LogUtils.h"
#include "gui/skins/DefaultSkin.h"

#include <map>
#include <string>

namespace {

std::map<std::string, SkinFactory::Maker, std::less<>> withDefault() {
    std::map<std::string, SkinFactory::Maker, std::less<>> makers;
    makers.emplace(std::string(SkinnableImpl::DEFAULT_SKIN),
                   [](const std::shared_ptr<Skinnable>& object) { return platform::create<DefaultSkin>(object); });
    return makers;
}

// The table is built on the first call, so a registration made during static initialisation still
// finds it ready.
std::map<std::string, SkinFactory::Maker, std::less<>>& makers() {
    static auto registered = withDefault();
    return registered;
}

} // namespace

// Registering a tag again replaces its maker, the default tag's included.
void SkinFactory::registerSkin(std::string_view tag, Maker maker) {
    makers().insert_or_assign(std::string(tag), std::move(maker));
}

bool SkinFactory::isRegistered(std::string_view tag) {
    return makers().contains(tag);
}

std::shared_ptr<Skin> SkinFactory::make(const std::shared_ptr<Skinnable>& object) {
    const std::string_view tag = object->skinClass();
    if (const auto found = makers().find(tag); found != makers().end()) {
        // A maker returns null when the object fails its cast, and control then falls through to
        // the default skin below.
        if (auto skin = found->second(object))
            return skin;
        LogUtils::logError("Skin " + std::string(tag) + " cannot show this kind of object; drawing the default skin");
    } else {
        LogUtils::logError("No skin registered as " + std::string(tag) + "; drawing the default skin");
    }
    return platform::create<DefaultSkin>(object);
}

void SkinFactory::reset() {
    makers() = withDefault();
}
