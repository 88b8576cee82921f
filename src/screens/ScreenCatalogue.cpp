#include "screens/ScreenCatalogue.h"

#include "screens/menus/MenuHooks.h"

ScreenFactories ScreenCatalogue::factories() const {
    ScreenFactories made;
    MenuHooks::siteUrl = siteUrl;
    MenuHooks::requirementsPage = siteUrl.empty() ? std::string() : siteUrl + "requirements.html";
    MenuHooks::registerScreens(made);
    return made;
}
