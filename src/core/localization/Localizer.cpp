/*
 * Finds a text in dictionaries that are built on the first lookup and then shared by all callers.
 * A lookup asks for the player's language, tries that dictionary, then English, and picks one
 * variant where the entry has several.
 */
#include "core/localization/Localizer.h"

#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"

#include <optional>

namespace {
struct State {
    std::function<std::string()> userLanguage;
    std::string systemLanguage = "en";
    std::optional<std::map<std::string, Dictionary, std::less<>>> dictionaries;
};
// Created on first use, so it is ready however early in start-up a caller comes.
State& state() {
    static State s;
    return s;
}

void build() {
    auto& s = state();
    s.dictionaries.emplace();
    (*s.dictionaries)[Localizer::LANG_ENGLISH] = dictionaryEnglish();
    (*s.dictionaries)[Localizer::LANG_FRENCH] = dictionaryFrench();
    // The system language only decides whether this line is logged; it does not choose a
    // dictionary.
    if (!QuibUtils::startsWith(s.systemLanguage, "en"))
        LogUtils::log("Language is " + s.systemLanguage + " but using English dictionary");
}

const DictionaryEntry* find(const Dictionary& dictionary, std::string_view key) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &found->second;
}
} // namespace

void Localizer::setLanguageSource(std::function<std::string()> userLanguage) {
    state().userLanguage = std::move(userLanguage);
}

void Localizer::setSystemLanguage(std::string code) {
    state().systemLanguage = std::move(code);
}

void Localizer::reset() {
    // Replaces the whole state, so the language source is dropped and the system code returns to
    // "en" as well.
    state() = State{};
}

std::optional<std::string> Localizer::lookup(std::string_view key) {
    auto& s = state();
    if (!s.dictionaries)
        build();
    const Dictionary& english = s.dictionaries->at(LANG_ENGLISH);
    // Asked at each lookup, so a changed setting shows in the next text without a rebuild. With no
    // source set, English is used.
    const std::string language = s.userLanguage ? s.userLanguage() : LANG_ENGLISH;
    const Dictionary* dictionary = &english;
    if (auto found = s.dictionaries->find(language); found != s.dictionaries->end())
        dictionary = &found->second;
    else
        LogUtils::logError("Couldn't find dictionary for language", language);
    const DictionaryEntry* entry = find(*dictionary, key);
    if (entry == nullptr)
        entry = find(english, key);
    if (entry == nullptr) {
        LogUtils::logError("Couldn't find text string for key " + std::string(key) + " in default dict.");
        return std::nullopt;
    }
    // An empty list of variants gives an empty text, which counts as found.
    if (const auto* variants = std::get_if<std::vector<std::string>>(entry))
        return QuibUtils::pickRandom(*variants).value_or("");
    return std::get<std::string>(*entry);
}

// "{0} of {1}" with 3 and 10 becomes "3 of 10". A placeholder with no value stays as it is, and a
// value with no placeholder is ignored.
std::string Localizer::fill(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        text = QuibUtils::replaceAll(text, "{" + std::to_string(i) + "}", values[i]);
    return text;
}
