#pragma once

#include "platform/base/Event.h"

/// A graphics option's new effective value, sent by the graphics option store on itself.
class OptionsEvent : public platform::Event {
public:
    static constexpr const char* PARALAX_CHANGED = "paralaxChanged";
    static constexpr const char* GROUND_DECOR_CHANGED = "groundDecorChanged";
    static constexpr const char* PARTICLES_CHANGED = "particlesChanged";
    static constexpr const char* WAVING_GRASS_CHANGED = "wavingGrassChanged";
    static constexpr const char* ANY_PARTICLES_CHANGED = "anyParticleChanged";
    static constexpr const char* SHOW_UI_CHANGED = "showUiChanged";
    static constexpr const char* SHOW_TIME_CHANGED = "showTimeChanged";

    using Event::Event;

    bool newVal = false;
};
