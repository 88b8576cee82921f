/*
 * Builds the pause dialog from a prebuilt clip and carries out its buttons' work. setUp swaps the
 * clip's placeholders for working buttons, drops those that the platform or screen doesn't use,
 * and links the main ones for directional focus. Restart and next level both start from
 * levelBeingPlayed and close the dialog just before handing the level to MenuManager. Mute and
 * quit are static and keep their state outside the dialog object, in the user cookie and in the
 * button's caption.
 */
#include "screens/menus/SystemMenu.h"

#include "core/Config.h"
#include "core/cookies/UserCookie.h"
#include "core/utils/Utils.h"
#include "gui/widgets/QuibButton.h"
#include "online/services/GameServerManager.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/menus/MenuHooks.h"
#include "screens/menus/OptionsMenu.h"
#include "world/levels/Level.h"
#include "world/levels/LevelList.h"
#include "world/levels/XmlParser.h"

using platform::clips::SimpleButton;

SystemMenu::SystemMenu() : StageModalMenu(ScreenClips::create("SprSystemMenu"), std::string("Pause Menu")) {}

void SystemMenu::setUp() {
    StageModalMenu::setUp();
    if (!_gfx)
        return;
    std::weak_ptr<SystemMenu> weak = self<SystemMenu>();
    // Wraps a member function as a click handler: the lock keeps the menu alive during the call,
    // and a click does nothing once the menu has stopped taking input.
    auto act = [weak](void (SystemMenu::*method)()) {
        return [weak, method] {
            if (auto menu = weak.lock(); menu && menu->takesInput())
                (menu.get()->*method)();
        };
    };
    // The action runs before close(), so the next screen is requested while this dialog is still
    // open.
    auto closeAfter = [weak](std::function<void()> action) {
        return [weak, action = std::move(action)] {
            auto menu = weak.lock();
            if (!menu || !menu->takesInput())
                return;
            action();
            menu->close();
        };
    };
    auto button = [this](const char* name) { return _gfx->memberAs<SimpleButton>(name); };
    // An unused placeholder has to leave the clip, or it would stay there with no handler; a
    // missing child is ignored.
    auto drop = [this](const char* name) {
        if (auto child = _gfx->member(name))
            child->removeFromParent();
    };

    auto back = QuibButton::replaceButton(button("backButton"), closeAfter([] {
                                              if (MenuManager::isShowing(ScreenKind::IntroGame))
                                                  MenuManager::showMain();
                                              else
                                                  MenuManager::loadOvermap();
                                          }),
                                          std::string("To map"), {}, false);
    auto replay = QuibButton::replaceButton(button("replayLevelButton"), act(&SystemMenu::restartLevel),
                                            std::string("Restart Level"), {}, false);
    auto next = QuibButton::replaceButton(button("nextLevelButton"), act(&SystemMenu::nextLevel),
                                          std::string("Next level"), {}, false);
    auto options =
        QuibButton::replaceButton(button("optionsButton"), closeAfter([] { MenuManager::showOptionsMenu(); }),
                                  Utils::localize("Options"), {}, false);
    std::shared_ptr<QuibButton> fullscreen;
    if (Config::MOBILE_VERSION)
        drop("fullscreenButton");
    else
        fullscreen = QuibButton::replaceButton(
            button("fullscreenButton"), [] { OptionsMenu::toggleFullscreen(); }, Utils::localize("Fullscreen"), {},
            false);
    if (MenuManager::isShowingLevelEditor())
        QuibButton::replaceButton(button("saveButton"), closeAfter([] { MenuManager::showSave("saveLevel"); }),
                                  Utils::localize("Save"), {}, false);
    else
        drop("saveButton");
    std::shared_ptr<QuibButton> quit;
    if (Config::MOBILE_VERSION) {
        quit = QuibButton::replaceButton(
            button("quitButton"), [] { MenuManager::showMain(); }, Utils::localize("MainMenu"), {}, false);
    } else {
        // The handler needs the button that replaceButton has yet to return, so it reads it from a
        // holder filled just afterwards. The pointer inside is weak, because a strong one would
        // make the button own itself through its handler.
        auto holder = std::make_shared<std::weak_ptr<QuibButton>>();
        quit = QuibButton::replaceButton(
            button("quitButton"),
            [holder] {
                if (auto q = holder->lock())
                    quitClicked(*q);
            },
            Utils::localize("QuitGame"), {}, false);
        *holder = quit;
    }
    if (auto container = _gfx->member("muteButton"))
        _muteButton = QuibButton::replaceCheckbox(container, &SystemMenu::toggleMute);
    // A selected checkbox means sound is on, hence the negation.
    if (_muteButton)
        _muteButton->setSelected(!UserCookie::i().isMuted());
    if (Config::MOBILE_VERSION && GameServerManager::googleGamesSupported()) {
        QuibButton::replaceButton(button("googlePlayButtonScores"), [] { GameServerManager::i().openAllHighScores(); });
        QuibButton::replaceButton(button("googlePlayButtonCheevos"), [] { GameServerManager::i().openCheevos(); });
    } else {
        drop("googlePlayButtonScores");
        drop("googlePlayButtonCheevos");
    }

    // The links form a grid: back and next on top, replay and options beneath them, full screen
    // and quit at the bottom. Each link needs both of its buttons, so without full screen, quit is
    // reached through options alone.
    _firstButton = back;
    if (back && replay)
        buttonUpDownRelationship(back, replay);
    if (back && next)
        buttonLeftRightRelationship(back, next);
    if (next && options)
        buttonUpDownRelationship(next, options);
    if (replay && options)
        buttonLeftRightRelationship(replay, options);
    if (options && quit)
        buttonUpDownRelationship(options, quit);
    if (fullscreen) {
        if (replay)
            buttonUpDownRelationship(replay, fullscreen);
        if (quit)
            buttonLeftRightRelationship(fullscreen, quit);
    }
}

std::optional<LoadedLevel> SystemMenu::levelBeingPlayed() {
    auto* manager = MenuManager::i();
    auto screen = manager ? manager->currentMenu() : nullptr;
    if (!screen || !isLevelPlay(screen->kind()))
        return std::nullopt;
    if (auto level = screen->playedLevel())
        return level;
    // A play screen that names no level plays the current one.
    if (!Level::isSet())
        return std::nullopt;
    return LoadedLevel::of(Level::i());
}

std::optional<LoadedLevel> SystemMenu::rereadWorkingLevel(const LoadedLevel& played) {
    const auto before = played.level;
    if (!before || !before->levelXml)
        return std::nullopt;
    auto again = platform::create<Level>(before->levelId, *before->character);
    try {
        XmlParser::parseLevelXml(*before->levelXml, *again, before->levelFileName);
    } catch (const std::exception& error) {
        Utils::logError("Restart Level: " + before->levelFileName + " can't be read again, ", error.what());
        // Makes the played level the current one again, so a failed read leaves the game on the
        // level still showing.
        Level::setI(before);
        return std::nullopt;
    }
    // The document is passed on because the next restart reads from it; without it the check at
    // the top would refuse.
    again->levelXml = before->levelXml;
    again->isLoadedFromWorkingDir = true;
    LoadedLevel loaded = played;
    loaded.level = again;
    loaded.itemName = again->itemName();
    return loaded;
}

void SystemMenu::restartLevel() {
    // Fetched before close() and kept as a local copy, so it stays usable once the dialog is
    // closed.
    const auto level = levelBeingPlayed();
    if (level && level->loadedFromWorkingDir) {
        // A level of the working folder has no id to load by: it is read again from the document of its file.
        if (auto again = rereadWorkingLevel(*level)) {
            close();
            MenuManager::finishPlayLevel(again);
        }
        // A failed reread ends here with the dialog open, and doesn't fall through to the lookup
        // by id.
        return;
    }
    // The tests run in order, so an id of 0 is turned away before the level list is asked.
    if (!level || level->levelId <= 0 || !LevelList::i().getLevelXml(level->levelId)) {
        // Nothing here can be played again: the dialog stays, and no screen is left without a level.
        Utils::log("Restart Level: no level to restart");
        return;
    }
    close();
    MenuManager::playLevel(level->levelId, *level->character);
}

void SystemMenu::nextLevel() {
    auto* manager = MenuManager::i();
    const auto level = levelBeingPlayed();
    if (!manager || !level) {
        Utils::log("Next level: no level is being played");
        return;
    }
    close();
    manager->nextLevel(*level);
}

void SystemMenu::toggleMute() {
    UserCookie& user = UserCookie::i();
    // Muting writes 0 to all three volumes and unmuting writes 1, so music that stood at 0.4 comes
    // back at 1.
    const double volume = user.isMuted() ? 1 : 0;
    user.setMusicVolume(volume);
    user.setAmbianceVolume(volume);
    user.setSoundVolume(volume);
    // Either dialog may be open when this runs, so each is refreshed only if an instance is found.
    if (auto menu = MenuManager::getMenuInstance<SystemMenu>(); menu && menu->_muteButton)
        menu->_muteButton->setSelected(volume > 0);
    if (auto options = MenuManager::getMenuInstance<OptionsMenu>())
        options->volumeChanged();
}

void SystemMenu::quitClicked(QuibButton& button) {
    const std::string quitText = Utils::localize("QuitGame");
    // The caption is the only record of the first click. It must be the same localized text that
    // setUp gave the button, or the first click would already exit.
    if (button.text() == quitText) {
        button.setText(Utils::localize("AreYouSure"));
        return;
    }
    // A hook that is set takes precedence: even when it reports failure, the manager's own exit
    // function isn't tried.
    if (MenuHooks::exitApplication) {
        if (!MenuHooks::exitApplication())
            Utils::logError("Couldn't exit the application");
        return;
    }
    auto* manager = MenuManager::i();
    if (manager && manager->setup().exitApplication)
        manager->setup().exitApplication();
    else
        Utils::logError("Couldn't exit the application");
}
