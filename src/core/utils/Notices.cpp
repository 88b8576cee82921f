/*
 * Keeps one handler in a file-local variable; each notice tests it afresh, so a later install
 * replaces the earlier one.
 */
#include "core/utils/Notices.h"

#include "core/utils/LogUtils.h"

namespace {
Notices::Handler currentHandler;
}

void Notices::setHandler(Handler handler) {
    currentHandler = std::move(handler);
}

void Notices::show(const std::string& message) {
    if (currentHandler)
        currentHandler(message);
    else
        LogUtils::logError("Too early to call MenuManager.showNotice", message);
}
