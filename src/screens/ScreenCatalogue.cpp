#include "screens/ScreenCatalogue.h"

#include "screens/menus/SoftwareModeWarning.h"

ScreenFactories ScreenCatalogue::factories() const {
    ScreenFactories made;
    const std::string requirements = siteUrl.empty() ? std::string() : siteUrl + "requirements.html";
    made.set(ScreenKind::SoftwareModeWarning, [requirements](const ScreenArgs& args) {
        return platform::create<SoftwareModeWarning>(args.closeFunction, requirements);
    });
    return made;
}
