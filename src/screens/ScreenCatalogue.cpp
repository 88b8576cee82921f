/*
 * Builds the table of screen factories by letting each layer register its own, after giving the
 * menus the site's addresses.
 */
#include "screens/ScreenCatalogue.h"

#include "screens/cutScenes/CutSceneGames.h"
#include "screens/levelEditor/EditorScreens.h"
#include "screens/menus/MenuHooks.h"
#include "screens/play/PlayScreens.h"

ScreenFactories ScreenCatalogue::factories() const {
    ScreenFactories made;
    MenuHooks::siteUrl = siteUrl;
    MenuHooks::requirementsPage = page("requirements.html");
    MenuHooks::registerScreens(made);
    registerPlayScreens(made);
    registerCutScenes(made);
    registerEditorScreens(made);
    return made;
}

std::string ScreenCatalogue::page(const std::string& name) const {
    if (siteUrl.empty())
        return {};
    // Slashes at the join are trimmed on both sides and one is put back: "site//" and "/a.html"
    // give "site/a.html".
    const auto end = siteUrl.find_last_not_of('/');
    const auto start = name.find_first_not_of('/');
    return siteUrl.substr(0, end == std::string::npos ? 0 : end + 1) + "/" +
           (start == std::string::npos ? std::string() : name.substr(start));
}
