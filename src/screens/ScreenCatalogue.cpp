#include "screens/ScreenCatalogue.h"

#include "screens/menus/SoftwareModeWarning.h"
#include "screens/play/PlayScreens.h"

ScreenFactories ScreenCatalogue::factories() const {
    ScreenFactories made;
    const std::string requirements = page("requirements.html");
    made.set(ScreenKind::SoftwareModeWarning, [requirements](const ScreenArgs& args) {
        return platform::create<SoftwareModeWarning>(args.closeFunction, requirements);
    });
    registerPlayScreens(made);
    return made;
}

std::string ScreenCatalogue::page(const std::string& name) const {
    if (siteUrl.empty())
        return {};
    const auto end = siteUrl.find_last_not_of('/');
    const auto start = name.find_first_not_of('/');
    return siteUrl.substr(0, end == std::string::npos ? 0 : end + 1) + "/" +
           (start == std::string::npos ? std::string() : name.substr(start));
}
