/*
 * Sets up the pause, help, level-complete and credits dialogs, each a `StageModalMenu` around a
 * drawn clip. In `setUp()` the base runs first, then named buttons inside `_gfx` are swapped for
 * `QuibButton`s with click handlers. Handlers that act on a dialog hold it weakly and do nothing
 * unless it still takes input, so a late click on a closing dialog has no effect. The
 * level-complete dialog also stores the finish time and picks what comes next, for which it asks
 * `SystemMenu` about the level being played.
 */
#include "screens/menus/Dialogs.h"

#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/utils/LogUtils.h"
#include "core/utils/Utils.h"
#include "gui/QuibUtils.h"
#include "gui/widgets/QuibButton.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/menus/MenuHooks.h"
#include "screens/menus/SystemMenu.h"
#include "sounds/MusicHandler.h"
#include "world/levels/LevelList.h"

#include <tuple>

using platform::clips::SimpleButton;

namespace {
// Makes the click handler that closes `dialog`. The dialog holds the button and the button holds
// the handler, so a shared pointer here would form a cycle and keep the dialog alive.
template <class Dialog>
QuibButton::ClickFunction closing(const std::shared_ptr<Dialog>& dialog) {
    std::weak_ptr<Dialog> weak = dialog;
    return [weak] {
        if (auto menu = weak.lock(); menu && menu->takesInput())
            menu->close();
    };
}

std::optional<LoadedLevel> currentLevel() {
    return SystemMenu::levelBeingPlayed();
}
} // namespace

// Pause

PauseMenu::PauseMenu() : StageModalMenu(ScreenClips::create("SprPauseMenu"), std::string("Paused")) {}

void PauseMenu::setUp() {
    StageModalMenu::setUp();
    if (_gfx)
        _firstButton = QuibButton::replaceButton(_gfx->memberAs<SimpleButton>("unPauseButton"),
                                                 closing(self<PauseMenu>()), Utils::localize("Resume"), {}, false);
    // Stands outside the graphic check, so the music stops even when there is no clip to put a
    // button on.
    MusicHandler::setPaused(true);
}

void PauseMenu::close() {
    // Asked before the base class closes, so that a repeated call during closing doesn't resume
    // the music a second time.
    if (!isClosing())
        MusicHandler::setPaused(false);
    StageModalMenu::close();
}

// Help

HelpMenuFullscreen::HelpMenuFullscreen() : StageModalMenu(ScreenClips::create("SprHelpMenu")) {}

void HelpMenuFullscreen::setUp() {
    StageModalMenu::setUp();
    if (!_gfx)
        return;
    _firstButton =
        QuibButton::replaceButton(_gfx->memberAs<SimpleButton>("playButton"), closing(self<HelpMenuFullscreen>()),
                                  Utils::localize("Continue"), {}, false);
    // These drawings are only looked at; with the mouse disabled they don't catch clicks. A name
    // that the clip lacks is passed over.
    for (const char* name : {"limbs", "muscles", "controls"})
        if (auto drawn = _gfx->member(name))
            drawn->setMouseEnabled(false);
}

// Level complete

LevelCompleteMenu::LevelCompleteMenu()
    : StageModalMenu(ScreenClips::create("SprLevelCompleteMenu"),
                     Utils::localize("titleLevelComplete", currentLevel() ? currentLevel()->itemName : std::string())) {
}

void LevelCompleteMenu::setUp() {
    StageModalMenu::setUp();
    if (!_gfx)
        return;
    std::weak_ptr<LevelCompleteMenu> weak = self<LevelCompleteMenu>();
    // Wraps a member function as a click handler, with the same weak pointer and input check as
    // `closing()`.
    auto act = [weak](void (LevelCompleteMenu::*method)()) {
        return [weak, method] {
            if (auto menu = weak.lock(); menu && menu->takesInput())
                (menu.get()->*method)();
        };
    };
    QuibButton::replaceButton(_gfx->memberAs<SimpleButton>("backToLevelButton"), act(&LevelCompleteMenu::retryClicked),
                              std::string("Retry"));
    // Enter and Space continue through `keyDown`, so the dialog names no first button.
    QuibButton::replaceButton(_gfx->memberAs<SimpleButton>("nextLevelButton"), act(&LevelCompleteMenu::continueClicked),
                              Utils::localize("Continue"));
    QuibButton::replaceButton(
        _gfx->memberAs<SimpleButton>("backToMapButton"), [] { MenuManager::loadOvermap(); }, std::string("To Map"));
    if (auto level = currentLevel()) {
        // The hook may be unset, and it may answer that there is no time; in both cases nothing is
        // stored.
        if (auto time = LevelCompleteHooks::finishTime ? LevelCompleteHooks::finishTime() : std::nullopt) {
            GameCookie& cookie = GameCookie::i();
            // Only a strictly shorter time replaces the stored one for this level and character:
            // with 30 stored, 28 is written and 30 is not.
            if (*time < cookie.getFinishedTime(level->levelId, *level->character))
                cookie.setFinishedTime(level->levelId, *level->character, *time);
        }
    }
}

void LevelCompleteMenu::keyDown(platform::KeyboardEvent& e) {
    const int key = int(e.keyCode);
    if (std::find(Config::KEYS_DO_ACTION.begin(), Config::KEYS_DO_ACTION.end(), key) != Config::KEYS_DO_ACTION.end())
        continueClicked();
}

void LevelCompleteMenu::retryClicked() {
    // Taken as a copy before `close()`, so the choice below doesn't depend on what closing does to
    // the current level.
    auto level = currentLevel();
    close();
    // A working-folder level has -1 for its id and can't be started by number, so for it the
    // button just closes the dialog.
    if (level && !level->loadedFromWorkingDir)
        MenuManager::playLevel(level->levelId, *level->character);
}

void LevelCompleteMenu::continueClicked() {
    auto level = currentLevel();
    close();
    if (!level)
        return;
    if (auto* manager = MenuManager::i()) {
        // Has to come before the lookup in the level list, because the id of a working-folder
        // level is -1 and means nothing there.
        if (level->loadedFromWorkingDir) {
            manager->nextLevel(*level);
            return;
        }
        const int next = LevelList::i().getNextLevelId(level->levelId);
        // Negative results are signals, not ids: -1 leads to the map and -2 to the next world. Any
        // other value is played as a level with the same character.
        if (next == -1)
            MenuManager::loadOvermap();
        else if (next == -2)
            MenuManager::moveToNextWorld();
        else
            MenuManager::playLevel(next, *level->character);
    }
}

// Credits

CreditsMenu::CreditsMenu() : StageModalMenu(ScreenClips::create("SprCreditsMenu"), std::string("Credits")) {}

void CreditsMenu::setUp() {
    StageModalMenu::setUp();
    LogUtils::logMenuEvent("credits");
    if (!_gfx)
        return;
    // Both pages are kept in fields because switching takes one of them off `_gfx`, and it must
    // survive to be put back.
    _team = _gfx->member("team");
    _testers = _gfx->member("testers");
    std::weak_ptr<CreditsMenu> weak = self<CreditsMenu>();
    auto act = [weak](void (CreditsMenu::*method)()) {
        return [weak, method] {
            if (auto menu = weak.lock(); menu && menu->takesInput())
                (menu.get()->*method)();
        };
    };
    // Takes the address of the string, not its text, so the page is looked up at the moment of the
    // click and a value set after `setUp()` still counts. The string must therefore outlive the
    // button.
    auto page = [](const std::string* address) {
        return [address] {
            if (address->empty())
                Utils::log("No web page is set for this name");
            else if (MenuHooks::openUrl)
                MenuHooks::openUrl(*address);
        };
    };
    if (_team) {
        for (const auto& [name, text, address] :
             {std::tuple{"pemmickButton", "the Marrowick team", &MenuHooks::developerPage},
              std::tuple{"orvinButton", "music: the Marrowick team", &MenuHooks::musicianPage}})
            if (auto named =
                    QuibButton::replaceButton(_team->memberAs<SimpleButton>(name), page(address), std::string(text)))
                named->setLineWidth();
        // Kept so that `hideTesters()` can make it the first button whenever the team page is
        // shown.
        _testersButton =
            QuibButton::replaceButton(_team->memberAs<SimpleButton>("testersButton"), act(&CreditsMenu::showTesters),
                                      Utils::localize("And Also..."), {}, false);
    }
    if (_testers)
        _backButton = QuibButton::replaceButton(_testers->memberAs<SimpleButton>("backButton"),
                                                act(&CreditsMenu::hideTesters), Utils::localize("Back"), {}, false);
    // Opens on the team page. It runs last because it takes the testers page off and reads
    // `_testersButton`, which must exist by then.
    hideTesters();
}

void CreditsMenu::showTesters() {
    if (_testers)
        _gfx->addChild(_testers);
    QuibUtils::removeFromParent(_team);
    // The selection is dropped before the first button changes, since the selected button may be
    // on the page just removed; `_firstButton` then names one on the visible page.
    deSelectButton();
    _firstButton = _backButton;
}

// The mirror of `showTesters()`, also used by `setUp()` to reach the starting state, so it must
// work when the team page is already in place.
void CreditsMenu::hideTesters() {
    if (_team)
        _gfx->addChild(_team);
    QuibUtils::removeFromParent(_testers);
    deSelectButton();
    _firstButton = _testersButton;
}
