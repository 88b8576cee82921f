/*
 * Finds a known error code inside raw error text and turns a code into the player's message.
 */
#include "online/server/ErrorCodes.h"

#include "core/utils/QuibUtils.h"
#include "core/utils/Utils.h"

namespace ErrorCodes {

std::optional<std::string> codeOf(std::string_view rawError) {
    if (QuibUtils::isEmpty(rawError))
        return std::nullopt;
    std::optional<std::string> found;
    // No early exit: the last match must win.
    for (const char* code : ERROR_CODES)
        if (rawError.find(code) != std::string_view::npos)
            found = code;
    return found;
}

std::string getMessage(const std::optional<std::string>& code) {
    if (code) {
        auto text = Utils::localize(*code);
        // Getting the key itself back counts as having no text.
        if (text != *code)
            return text;
    }
    return Utils::localize("ERROR_UNKNOWN");
}

} // namespace ErrorCodes
