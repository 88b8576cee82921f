/*
 * Connects the menus to the rest of the program at start-up: the gui widgets are told where their
 * clips and sounds come from, and the screen manager's factories learn how to build each screen
 * named here.
 */
#include "gui/widgets/QuibButton.h"
#include "gui/widgets/QuibSelectBox.h"
#include "gui/widgets/QuibTooltip.h"
#include "screens/ScreenClips.h"
#include "screens/ScreenRoutes.h"
#include "screens/menus/Dialogs.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/MenuHooks.h"
#include "screens/menus/MenuSounds.h"
#include "screens/menus/OptionsMenu.h"
#include "screens/menus/SoftwareModeWarning.h"
#include "screens/menus/SystemMenu.h"
#include "screens/menus/overmap/Overmap.h"

namespace MenuHooks {

void registerScreens(ScreenFactories& factories) {
    // The widgets are handed functions rather than finished clips, so each call makes a new row or
    // tooltip clip.
    QuibSelectBox::setRowSource([] { return ScreenClips::create("SelectBoxItem"); });
    QuibTooltip::setClipSource([] { return ScreenClips::create("SprTooltip"); });
    QuibButton::setSoundPlayer([](std::string_view name) { MenuSounds::play(name); });
    // MainMenu needs a reference, so a null character has to be replaced before the call, here by
    // Fireball.
    factories.set(ScreenKind::MainMenu, [](const ScreenArgs& args) {
        return platform::create<MainMenu>(args.character ? *args.character : Character::FIREBALL);
    });
    factories.set(ScreenKind::Overmap, [](const ScreenArgs& args) {
        return platform::create<Overmap>(args.worldId, args.character, args.fromLaterWorld, args.fromPreviousWorld);
    });
    // The address is copied when this line runs, so requirementsPage must be set before
    // registerScreens(); a later change does not reach the warning.
    factories.set(ScreenKind::SoftwareModeWarning, [requirements = requirementsPage](const ScreenArgs& args) {
        return platform::create<SoftwareModeWarning>(args.closeFunction, requirements);
    });
    factories.set(ScreenKind::PauseMenu, [](const ScreenArgs&) { return platform::create<PauseMenu>(); });
    factories.set(ScreenKind::SystemMenu, [](const ScreenArgs&) { return platform::create<SystemMenu>(); });
    factories.set(ScreenKind::OptionsMenu, [](const ScreenArgs&) { return platform::create<OptionsMenu>(); });
    factories.set(ScreenKind::CreditsMenu, [](const ScreenArgs&) { return platform::create<CreditsMenu>(); });
    factories.set(ScreenKind::HelpMenuFullscreen,
                  [](const ScreenArgs&) { return platform::create<HelpMenuFullscreen>(); });
    factories.set(ScreenKind::LevelCompleteMenu,
                  [](const ScreenArgs&) { return platform::create<LevelCompleteMenu>(); });
}

} // namespace MenuHooks
