/*
 * Turns a screen kind into its name by using the enum's value as a table index.
 */
#include "screens/ScreenKind.h"

#include <array>

std::string_view kindName(ScreenKind kind) {
    // The order must follow ScreenKind: Other is 0 and gives "Menu", Notice is 16 and gives
    // "NoticeMenu".
    static constexpr std::array<std::string_view, 17> names{
        "Menu",        "Game",        "IntroGame",   "OutroGame",           "BetweenWorldsGame",
        "LevelEditor", "MainMenu",    "Overmap",     "SoftwareModeWarning", "PauseMenu",
        "SystemMenu",  "OptionsMenu", "CreditsMenu", "HelpMenuFullscreen",  "LevelCompleteMenu",
        "SaveMenu",    "NoticeMenu"};
    return names[static_cast<std::size_t>(kind)];
}
