/*
 * Asks the fruit for its symbol and the library for the clip, and falls back to an empty clip,
 * with a log line only when the library failed to make a named symbol.
 */
#include "gui/utils/FruitIcon.h"

#include "core/utils/LogUtils.h"
#include "platform/base/Object.h"

std::shared_ptr<platform::clips::Clip> newIcon(const FruitEnum& fruit, int levelStyle,
                                               platform::clips::ClipLibrary& clips) {
    const std::string_view symbol = fruit.iconSymbol(levelStyle);
    if (symbol.empty())
        return platform::create<platform::clips::Clip>();
    std::string error;
    if (auto icon = clips.tryCreate(symbol, error))
        return icon;
    LogUtils::logError("Couldn't make the fruit icon " + std::string(symbol) + ": " + error);
    return platform::create<platform::clips::Clip>();
}
