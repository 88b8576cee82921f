#pragma once

#include "screens/StageModalMenu.h"

#include <memory>

/// The in-game menu: to the map, restart, next level, options, full screen, save (in the editor), mute and quit.
class SystemMenu : public StageModalMenu {
public:
    SystemMenu();
    ScreenKind kind() const override { return ScreenKind::SystemMenu; }

    /// Silences or restores music, ambiance and sound together, and refreshes the open dialogs' controls.
    static void toggleMute();
    /// The quit button's two clicks: the first asks, the second exits.
    static void quitClicked(QuibButton& button);

    const std::shared_ptr<QuibButton>& muteButton() const { return _muteButton; }

protected:
    void setUp() override;

private:
    void restartLevel();
    void nextLevel();

    std::shared_ptr<QuibButton> _muteButton;
};
