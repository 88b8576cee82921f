#include "screens/ScreenRoutes.h"

#include "core/utils/Utils.h"
#include "screens/Menu.h"

std::shared_ptr<Menu> ScreenFactories::make(ScreenKind kind, const ScreenArgs& args) const {
    auto found = _factories.find(kind);
    if (found == _factories.end()) {
        Utils::logError("No screen to make of kind " + std::string(kindName(kind)));
        return nullptr;
    }
    return found->second(args);
}
