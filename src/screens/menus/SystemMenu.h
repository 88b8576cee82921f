#pragma once

#include "screens/ScreenRoutes.h"
#include "screens/StageModalMenu.h"

#include <memory>
#include <optional>

/// The in-game menu: to the map, restart, next level, options, full screen, save (in the editor), mute and quit.
class SystemMenu : public StageModalMenu {
public:
    SystemMenu();
    ScreenKind kind() const override { return ScreenKind::SystemMenu; }

    /// Silences or restores music, ambiance and sound together, and refreshes the open dialogs' controls.
    static void toggleMute();
    /// The quit button's two clicks: the first asks, the second exits.
    static void quitClicked(QuibButton& button);

    /// The level of the level-play screen showing, or none over any other screen.
    static std::optional<LoadedLevel> levelBeingPlayed();
    /// The played working-folder level read afresh from its document; none when it can't be.
    static std::optional<LoadedLevel> rereadWorkingLevel(const LoadedLevel& played);

    const std::shared_ptr<QuibButton>& muteButton() const { return _muteButton; }

protected:
    void setUp() override;

private:
    void restartLevel();
    void nextLevel();

    std::shared_ptr<QuibButton> _muteButton;
};
