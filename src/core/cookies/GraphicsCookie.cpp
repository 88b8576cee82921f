/*
 * Decides whether each graphics option is on and tells listeners when it is worked out. The
 * player's choice comes first, and where that is automatic, a saved auto setting decides. The
 * result is cached, and a separate in-memory set of temporary values can stand in front of it.
 * Setters save first and then recompute, so cache and event follow the stored value.
 */
#include "core/cookies/GraphicsCookie.h"

#include "core/Config.h"
#include "core/events/OptionsEvent.h"
#include "core/utils/LogUtils.h"

#include <string_view>

namespace {

struct OptionFacts {
    std::string_view option;
    int defaultChoice;
    /// Empty for an option that raises no event.
    std::string_view event;
};

// Ground decoration, particles and the interface cost little and are on unless the player says otherwise; the
// clock is off unless asked for.
constexpr OptionFacts OPTION_FACTS[] = {
    {GraphicsCookie::PARALAXING, GraphicsCookie::OVERRIDE_AUTO, OptionsEvent::PARALAX_CHANGED},
    {GraphicsCookie::WAVING_SHADER, GraphicsCookie::OVERRIDE_AUTO, OptionsEvent::WAVING_GRASS_CHANGED},
    {GraphicsCookie::GROUND_DECOR, GraphicsCookie::OVERRIDE_ON, OptionsEvent::GROUND_DECOR_CHANGED},
    {GraphicsCookie::FULL_PARTICLES, GraphicsCookie::OVERRIDE_AUTO, ""},
    {GraphicsCookie::ANY_PARTICLES, GraphicsCookie::OVERRIDE_ON, OptionsEvent::ANY_PARTICLES_CHANGED},
    {GraphicsCookie::SHOW_UI, GraphicsCookie::OVERRIDE_ON, OptionsEvent::SHOW_UI_CHANGED},
    {GraphicsCookie::SHOW_TIME, GraphicsCookie::OVERRIDE_OFF, OptionsEvent::SHOW_TIME_CHANGED},
};

/// The order in which a slow machine gives options up: the dearest first, the interface never.
constexpr const char* LOWERING_ORDER[] = {GraphicsCookie::WAVING_SHADER, GraphicsCookie::PARALAXING,
                                          GraphicsCookie::FULL_PARTICLES, GraphicsCookie::ANY_PARTICLES,
                                          GraphicsCookie::GROUND_DECOR};

// Gives null for an option outside the table; getUserOverride then falls back to automatic and
// raise sends nothing.
const OptionFacts* factsOf(std::string_view option) {
    for (const auto& facts : OPTION_FACTS)
        if (facts.option == option)
            return &facts;
    return nullptr;
}

std::string autoKey(const std::string& option) {
    return "auto_" + option;
}

constexpr const char* SOFTWARE_MODE_KEY = "hasBeenInSoftwareMode";

} // namespace

bool GraphicsCookie::getOption(const std::string& option, bool checkForTemp) {
    // Comes before the temporary and cached values, so neither can turn the shader on in
    // constrained mode.
    if (Config::constrainedMode && option == WAVING_SHADER)
        return false;
    if (checkForTemp && _tempOptions) {
        // Once temporary values exist they decide alone: an option missing from them reads as off,
        // without falling back to the saved choice.
        const auto found = _tempOptions->find(option);
        return found != _tempOptions->end() && found->second;
    }
    if (const auto cached = _cachedOptions.find(option); cached != _cachedOptions.end())
        return cached->second;
    return computeOption(option);
}

bool GraphicsCookie::computeOption(const std::string& option) {
    const int choice = getUserOverride(option);
    bool value = false;
    switch (choice) {
    case OVERRIDE_ON: value = true; break;
    case OVERRIDE_OFF: value = false; break;
    case OVERRIDE_AUTO: value = getAutoSetting(option); break;
    // An unknown choice gives false but is neither cached nor announced.
    default: LogUtils::logError("Unexpected userOverride value: " + std::to_string(choice)); return false;
    }
    // Cached before the event goes out, so a listener reading the saved setting finds it here and
    // does not start another computation.
    _cachedOptions[option] = value;
    raise(option, value);
    return value;
}

int GraphicsCookie::getUserOverride(const std::string& option) const {
    const auto* facts = factsOf(option);
    return static_cast<int>(values().getInt(option, facts ? facts->defaultChoice : OVERRIDE_AUTO));
}

void GraphicsCookie::setUserOverride(const std::string& option, int value) {
    // Must precede computeOption, which reads the choice back from the store.
    saveInt(option, value);
    computeOption(option);
    resetTempOptions();
}

bool GraphicsCookie::getAutoSetting(const std::string& option) const {
    return values().getBool(autoKey(option), true);
}

void GraphicsCookie::setAutoSetting(const std::string& option, bool value) {
    // Saved whatever the player chose, but it affects the result only while the choice is
    // automatic.
    saveBool(autoKey(option), value);
    computeOption(option);
}

void GraphicsCookie::setTempOption(const std::string& option, bool value) {
    if (!_tempOptions)
        _tempOptions.emplace();
    (*_tempOptions)[option] = value;
    raise(option, value);
}

void GraphicsCookie::setSoftwareMode(bool isSoftware) {
    // Acting only on a change keeps auto settings that lowerGraphicsSettings has since turned off
    // when the same mode is reported again.
    if (values().getBool(SOFTWARE_MODE_KEY) == isSoftware)
        return;
    for (const char* option : GRAPHICS_OPTIONS)
        setAutoSetting(option, !isSoftware);
    // Written after the options, so if the run stops midway the old mode is still stored and the
    // next call applies them again.
    saveBool(SOFTWARE_MODE_KEY, isSoftware);
    resetTempOptions();
}

void GraphicsCookie::lowerGraphicsSettings(bool keep) {
    if (!_tempOptions)
        resetTempOptions();
    for (const char* option : LOWERING_ORDER) {
        // Skips what is already off and what the player set by hand. With the shader off and
        // parallax forced on, the first candidate is FULL_PARTICLES.
        if (!(*_tempOptions)[option] || getUserOverride(option) != OVERRIDE_AUTO)
            continue;
        setTempOption(option, false);
        // With keep, the reduction also outlasts the temporary values and the run.
        if (keep && getAutoSetting(option))
            setAutoSetting(option, false);
        // One option per call, so a caller can see whether that was enough before giving up more.
        return;
    }
}

void GraphicsCookie::resetTempOptions() {
    // Drops earlier temporary values; the refill then raises events even for options whose value
    // did not change.
    _tempOptions.emplace();
    for (const char* option : GRAPHICS_OPTIONS)
        setTempOption(option, getOption(option));
}

void GraphicsCookie::raise(const std::string& option, bool value) {
    const auto* facts = factsOf(option);
    if (facts == nullptr || facts->event.empty())
        return;
    OptionsEvent event(facts->event);
    event.newVal = value;
    dispatchEvent(event);
}
