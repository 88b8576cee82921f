#pragma once

#include "screens/StageModalMenu.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

/// The finish time of the level just won, in ticks, from its replay; the level-play screen hands it in.
namespace LevelCompleteHooks {
inline std::function<std::optional<std::int32_t>()> finishTime;
}

/// The pause dialog: play and music stop while it shows; resume (the forward key) closes it.
class PauseMenu : public StageModalMenu {
public:
    PauseMenu();
    ScreenKind kind() const override { return ScreenKind::PauseMenu; }
    void close() override;

protected:
    void setUp() override;
};

/// The drawn help page, closed by its continue button.
class HelpMenuFullscreen : public StageModalMenu {
public:
    HelpMenuFullscreen();
    ScreenKind kind() const override { return ScreenKind::HelpMenuFullscreen; }

protected:
    void setUp() override;
};

/// Retry, continue or back to the map after a won level; saves the finish time when it beats the best.
class LevelCompleteMenu : public StageModalMenu {
public:
    LevelCompleteMenu();
    ScreenKind kind() const override { return ScreenKind::LevelCompleteMenu; }
    void retryClicked();
    void continueClicked();

protected:
    void setUp() override;
    void keyDown(platform::KeyboardEvent& e) override;
};

/// The makers of the game, with a second panel of further thanks.
class CreditsMenu : public StageModalMenu {
public:
    CreditsMenu();
    ScreenKind kind() const override { return ScreenKind::CreditsMenu; }
    void showTesters();
    void hideTesters();
    bool showingTesters() const { return _testers && _testers->parent() != nullptr; }

protected:
    void setUp() override;

private:
    std::shared_ptr<platform::clips::Clip> _team, _testers;
    std::shared_ptr<QuibButton> _testersButton, _backButton;
};
