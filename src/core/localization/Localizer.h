#pragma once

#include "core/localization/Dictionaries.h"
#include "core/utils/LogText.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts of the interface by key, in the player's language with English behind it. Values fill the
/// placeholders {0}, {1}, ... in order; a key that no dictionary has is logged and shown as itself, which
/// callers that must notice a missing text compare against.
class Localizer {
public:
    static constexpr const char* LANG_ENGLISH = "english";
    static constexpr const char* LANG_FRENCH = "french";

    /// Where the player's language setting and the system's language code come from; start-up sets them.
    static void setLanguageSource(std::function<std::string()> userLanguage);
    static void setSystemLanguage(std::string code);
    /// Forgets the dictionaries, so that the next lookup builds them afresh.
    static void reset();

    template <class... Values>
    static std::string localize(std::string_view key, const Values&... values) {
        auto text = lookup(key);
        return text ? fill(std::move(*text), {logText::of(values)...}) : std::string(key);
    }

private:
    static std::optional<std::string> lookup(std::string_view key);
    static std::string fill(std::string text, const std::vector<std::string>& values);
};
