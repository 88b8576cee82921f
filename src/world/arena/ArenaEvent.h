#pragma once

#include "platform/base/Event.h"

#include <memory>
#include <optional>

class ContactWrapper;
class Ability;

/// The arena's notices: contacts, shell life, hit-stop and tutorial control. The arena model also sends
/// "reset" as one of these; the class keeps no constant for it.
class ArenaEvent : public platform::Event {
public:
    static constexpr const char* PAUSE = "pause";
    static constexpr const char* UN_PAUSE = "unPause";
    static constexpr const char* DRAW_LEVEL = "drawLevel";
    static constexpr const char* COLOUR_STATE_CHANGE = "colourStateChange";
    static constexpr const char* LEVEL_FINISHED = "levelFinished";
    static constexpr const char* CREATURE_DIED = "creatureDied";
    static constexpr const char* BEGIN_CONTACT = "beginContact";
    static constexpr const char* END_CONTACT = "endContact";
    static constexpr const char* BEGIN_ON_FIRE = "beginOnFire";
    static constexpr const char* END_ON_FIRE = "endOnFire";
    static constexpr const char* STAR_COLLECTED = "starCollected";
    static constexpr const char* START_ACTION = "startAction";
    static constexpr const char* END_ACTION = "endAction";
    static constexpr const char* ABILITY_STARTED = "abilityStarted";
    static constexpr const char* ABILITY_ENDED = "abilityEnded";
    static constexpr const char* SHELL_LAUNCHED = "shellLaunched";
    static constexpr const char* SHELL_EXPLODED = "shellExploded";
    static constexpr const char* SHAKE_SCREEN = "shakeScreen";
    static constexpr const char* HICCUP = "hiccup";
    static constexpr const char* DILATE_TIME = "dilate";
    static constexpr const char* SHOW_BUTTON_ARROWS = "showButtonArrows";
    static constexpr const char* STOP_HILIGHTING_BUTTON = "hideButtonArrows";
    static constexpr const char* DISABLE_INPUT = "disableInput";
    static constexpr const char* ENABLE_INPUT = "enableInput";
    static constexpr const char* TUTORIAL_PAUSE = "tutorialPause";

    using Event::Event;

    bool state = false;
    std::shared_ptr<ContactWrapper> contact;
    /// "shakeScreen": the strength; "hiccup": the hit-stop's length in ticks.
    std::optional<double> amount;
    /// "shakeScreen": the duration in ticks.
    int length = 0;
    std::shared_ptr<Ability> ability;
};
