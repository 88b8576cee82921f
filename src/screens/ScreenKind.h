#pragma once

#include <string_view>

/// What a screen is, for the routing and the queries of the screen manager. The screens themselves belong to
/// later layers (play, cut scenes, menus, the editor); the manager knows them only by kind and makes them through
/// the factories registered for each kind.
enum class ScreenKind {
    Other,
    Game,
    IntroGame,
    OutroGame,
    BetweenWorldsGame,
    LevelEditor,
    MainMenu,
    Overmap,
    SoftwareModeWarning,
    PauseMenu,
    SystemMenu,
    OptionsMenu,
    CreditsMenu,
    HelpMenuFullscreen,
    LevelCompleteMenu,
    SaveMenu,
    Notice,
};

/// A level-play screen: the game or one of its cut scenes.
constexpr bool isLevelPlay(ScreenKind kind) {
    return kind == ScreenKind::Game || kind == ScreenKind::IntroGame || kind == ScreenKind::OutroGame ||
           kind == ScreenKind::BetweenWorldsGame;
}

/// Whether a screen of `kind` counts as one of `wanted`: every cut scene is also a game.
constexpr bool kindMatches(ScreenKind kind, ScreenKind wanted) {
    return kind == wanted || (wanted == ScreenKind::Game && isLevelPlay(kind));
}

std::string_view kindName(ScreenKind kind);
