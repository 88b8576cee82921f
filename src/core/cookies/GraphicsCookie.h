#pragma once

#include "core/cookies/CookieManager.h"

#include <array>
#include <map>
#include <optional>
#include <string>

/// The graphics options. The player sets each one on, off or automatic; the automatic value follows the
/// rendering mode (all on with a GPU, the costly ones off in software). The effective value of an option is worked
/// out on first need and kept for the run.
///
/// A level table holds the values for the level being played, which the frame-rate watchdog may lower one option
/// at a time; it is rebuilt from the effective values whenever a choice changes and when the level screen closes,
/// so a lowering lasts one level. In the first few levels a lowering is also saved, since a machine that cannot
/// keep up there will not keep up later.
///
/// Every change of a value raises an `OptionsEvent` on the store itself ("fullParticles" has none: its readers
/// ask the level table each time).
class GraphicsCookie : public CookieManager {
public:
    static constexpr const char* PARALAXING = "paralaxing";
    static constexpr const char* WAVING_SHADER = "wavingShader";
    static constexpr const char* GROUND_DECOR = "groundDecor";
    static constexpr const char* FULL_PARTICLES = "fullParticles";
    static constexpr const char* ANY_PARTICLES = "anyParticles";
    static constexpr const char* SHOW_UI = "showUi";
    static constexpr const char* SHOW_TIME = "showTime";
    static constexpr std::array<const char*, 7> GRAPHICS_OPTIONS{
        PARALAXING, WAVING_SHADER, GROUND_DECOR, FULL_PARTICLES, ANY_PARTICLES, SHOW_UI, SHOW_TIME};

    // The player's choices.
    static constexpr int OVERRIDE_ON = 0;
    static constexpr int OVERRIDE_OFF = 1;
    static constexpr int OVERRIDE_AUTO = 2;

    static GraphicsCookie& i() { return getInstance<GraphicsCookie>(); }
    std::string cookieName() const override { return "Marrowick_graphics"; }

    /// The value now; with `checkForTemp`, the level table's, which a lowering changes at once.
    bool getOption(const std::string& option, bool checkForTemp = false);
    int getUserOverride(const std::string& option) const;
    void setUserOverride(const std::string& option, int value);
    bool getAutoSetting(const std::string& option) const;
    void setAutoSetting(const std::string& option, bool value);
    void setTempOption(const std::string& option, bool value);
    /// Called once at start with the rendering mode; a change of mode resets every automatic value.
    void setSoftwareMode(bool isSoftware);
    /// Turns off, for this level, the first automatic option still on; `keep` also saves it as off.
    void lowerGraphicsSettings(bool keep);
    void resetTempOptions();

private:
    /// Works the option out from the stored choice, keeps it and raises its event.
    bool computeOption(const std::string& option);
    void raise(const std::string& option, bool value);

    std::map<std::string, bool> _cachedOptions;
    std::optional<std::map<std::string, bool>> _tempOptions;
};
