/*
 * Carries a request or result from a screen as an event type plus optional details. The sender
 * fills in the fields that its type needs after construction, and the rest stay empty.
 */
#pragma once

#include "core/FruitEnum.h"
#include "platform/base/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A declaration is enough here, as the event holds only a shared pointer to it.
class Playtest;

/// A screen's notice to the screen manager.
class MenuEvent : public platform::Event {
public:
    static constexpr const char* CLOSE_MENU = "closeMenu";
    static constexpr const char* LOAD_MAIN = "loadMain";
    static constexpr const char* LOAD_BROWSE = "loadBrowse";
    static constexpr const char* LOAD_PLAYTEST = "loadPlaytest";
    static constexpr const char* LOAD_EDITOR = "loadEditor";
    static constexpr const char* START_GAME = "startGame";
    static constexpr const char* INITIALISED = "initialised";
    static constexpr const char* ACHIEVEMENT_SET = "achievementSet";
    static constexpr const char* FINISHED_OUTROING = "finishedOutroing";

    explicit MenuEvent(std::string_view type, bool bubbles = false, int itemId = -1)
        : Event(type, bubbles), itemId(itemId) {}

    // Stays -1 when the sender gives no item.
    int itemId;
    std::optional<std::string> levelName;
    std::optional<std::string> fileName;
    std::shared_ptr<Playtest> playtest;
    std::optional<std::string> playerName;
    // The vector is the event's own, but the entries are plain pointers that it does not own.
    std::optional<std::vector<const FruitEnum*>> collectedFruit;
};
