/*
 * Decides which screen follows which: at start, between the world map, the cut scenes and the
 * levels, and in answer to pausing and keys. The static routing calls look up the one manager, do
 * nothing when there is none, and hand their work to `route`, which runs it or holds it while a
 * screen change runs. The `Now` methods do that work and call each other directly inside a request
 * already routing. Several run in two passes: the first shows a loading notice or unloads the
 * current screen, then `continueRoute` calls the same method with that flag off. Loaded levels
 * come back through `resumeRoute`, which drops results that belong to a replaced request.
 */
#include "core/Config.h"
#include "core/utils/Utils.h"
#include "gui/tweens/UiServices.h"
#include "screens/MenuManager.h"

#include <algorithm>

namespace {

constexpr int DEVICE_BACK = Config::keys::DEVICE_BACK;
constexpr int ESCAPE = Config::keys::ESCAPE;
constexpr int KEY_SHIFT = 16, KEY_ALT = 18;
// The level's start is reported once it has settled on the screen.
constexpr int LEVEL_STARTED_WAIT = 5;

// The array length is deduced, so key lists of different sizes share this one search.
template <std::size_t N>
bool matches(int keyCode, const std::array<int, N>& keys) {
    return std::find(keys.begin(), keys.end(), keyCode) != keys.end();
}

std::string levelText(int levelId) {
    return "Level[l=" + std::to_string(levelId) + "]";
}

} // namespace

// Start-up.

int MenuManager::playableWorld(int savedWorld) {
    if (savedWorld >= 1 && savedWorld <= WORLD_COUNT)
        return savedWorld;
    Utils::logError("Saved world out of range, starting from world 1: ", savedWorld);
    return 1;
}

// Nothing saved is no error: it reads as world 1 and pip 0. The pip returned lies between 0 and
// the number of levels in the returned world, and `startGame` relies on that range when it indexes
// the level list.
std::pair<int, int> MenuManager::savedPlace(const Character& character) {
    const int saved = _setup.progress->currentWorld(character).value_or(1);
    const int world = playableWorld(saved);
    // A position saved for a world that does not exist means nothing in world 1, so it is dropped
    // too: a saved world 7 gives {1, 0}.
    if (world != saved)
        return {1, 0};
    const int pip = _setup.progress->mapPosition(world, character).value_or(0);
    const int levels = int(_setup.levels->levelIds(world).size());
    // Pips count from 1 and 0 stands for no level, so in a world of 10 levels 0 to 10 pass and 11
    // falls back to the start.
    if (pip < 0 || pip > levels) {
        Utils::logError("Saved map position out of range, starting from world 1: ", pip, world);
        return {1, 0};
    }
    return {world, pip};
}

void MenuManager::startGame() {
    const Character& character = _setup.progress->currentCharacter();
    const auto [world, pip] = savedPlace(character);
    // Pip 3 is the level at index 2. Pip 0 gives -1, which leads to the map below instead of a
    // level.
    const int levelId = pip >= 1 ? _setup.levels->levelIds(world)[std::size_t(pip - 1)] : -1;
    Utils::log("stating game: ", levelId);
    _setup.progress->resetFailureMessages();
    // The order decides: debug mode opens the main menu whatever is saved, and an unplayed intro
    // goes before a saved level.
    if (Config::DEBUG_MODE) {
        showMain(&character);
    } else if (!_setup.progress->introPlayed(character)) {
        Utils::log("MenuManager starting intro.");
        playIntro(character);
    } else if (levelId >= 0) {
        playLevel(levelId, character);
    } else {
        loadOvermap(1, &character);
    }
}

// The world map, the cut scenes and the levels.

void MenuManager::loadOvermap(int worldId, const Character* character, bool fromLaterWorld, bool fromPreviousWorld) {
    // The request copies the character pointer, not the character, and may be held until a running
    // change has ended, so the character must live at least that long. The calls below that
    // capture a character by reference need the same.
    if (auto* m = i())
        m->route([=] { m->loadOvermapNow(worldId, character, fromLaterWorld, fromPreviousWorld); });
}

void MenuManager::loadOvermapNow(int worldId, const Character* character, bool fromLaterWorld, bool fromPreviousWorld) {
    // A character who has not had the intro gets it in place of the map, unless movies are
    // disabled. A null character skips this test, so the fallback after a failed load goes
    // straight to the map.
    if (character && !_setup.progress->introPlayed(*character) && !Config::DISABLE_MOVIES) {
        playIntro(*character);
        return;
    }
    closePopups();
    ScreenArgs args;
    args.worldId = worldId;
    args.character = character;
    args.fromLaterWorld = fromLaterWorld;
    args.fromPreviousWorld = fromPreviousWorld;
    changeTo(ScreenKind::Overmap, args);
}

void MenuManager::playIntro(const Character& character) {
    if (auto* m = i())
        m->route([m, &character] {
            ScreenArgs args;
            args.character = &character;
            m->changeTo(ScreenKind::IntroGame, args);
        });
}

void MenuManager::playIntroPart2(const Character& character) {
    auto* m = i();
    if (!m)
        return;
    m->route([m, &character] {
        // The intro is unloaded once more a frame on; only the intro, whatever has become current by then.
        std::weak_ptr<Menu> intro = m->_currentMenu;
        UiServices::onNextFrame([intro] {
            if (auto menu = intro.lock())
                menu->unload();
        });
        // With the loading flag set, `playLevelNow` unloads the current screen at once. That is
        // why the weak pointer above is taken first: it still names the intro on the next frame,
        // when `_currentMenu` may be another screen.
        const auto firstWorld = m->_setup.levels->levelIds(1);
        if (!firstWorld.empty())
            m->playLevelNow(firstWorld.front(), character, true);
    });
}

void MenuManager::playOutro(const Character& character, bool unloadPrev) {
    if (auto* m = i())
        m->route([m, &character, unloadPrev] { m->playOutroNow(character, unloadPrev); });
}

void MenuManager::playOutroNow(const Character& character, bool unloadPrev) {
    if (unloadPrev) {
        unloadCurrent();
        // The second pass runs a frame later with the flag off, so the unloading happens once and
        // the pass goes on to the outro.
        continueRoute([this, &character] { playOutroNow(character, false); });
        return;
    }
    ScreenArgs args;
    args.character = &character;
    changeTo(ScreenKind::OutroGame, args);
}

void MenuManager::playLevel(int levelId, const Character& character, bool showLoading) {
    if (auto* m = i())
        m->route([=, &character] { m->playLevelNow(levelId, character, showLoading); });
}

// A level passes through four steps: notice and unloading, then the load a frame later, then a
// second notice naming the level, and last the change to the game screen. The last two belong to
// `finishPlayLevelNow`.
void MenuManager::playLevelNow(int levelId, const Character& character, bool showLoading) {
    if (showLoading) {
        showLoadingNotice(Utils::localize("loading"));
        unloadCurrent();
        continueRoute([this, levelId, &character] { playLevelNow(levelId, character, false); });
        return;
    }
    Utils::log("MenuManager.playLevel loading: ", levelText(levelId));
    // The generation is noted before the load starts, so the callback can tell whether its request
    // is still the latest when the level arrives.
    const int generation = _routeGeneration;
    std::weak_ptr<MenuManager> weak = self<MenuManager>();
    // The loader holds only a weak pointer: a level that arrives after the manager is gone is
    // ignored, and a pending load does not keep the manager alive.
    _setup.levels->load(levelId, character, [weak, generation](std::optional<LoadedLevel> level) {
        if (auto manager = weak.lock())
            manager->resumeRoute(generation,
                                 [manager, level = std::move(level)] { manager->finishPlayLevelNow(level, true); });
    });
}

void MenuManager::resumeRoute(int generation, std::function<void()> step) {
    if (generation != _routeGeneration)
        return;
    // A loader can answer at a moment when screens are being swapped. The step then waits in the
    // slot for held requests rather than starting a second change inside the first.
    if (_changing)
        _heldRequest = std::move(step);
    else
        step();
}

void MenuManager::finishPlayLevel(std::optional<LoadedLevel> level, bool showLoading) {
    if (auto* m = i())
        m->route([m, level = std::move(level), showLoading] { m->finishPlayLevelNow(level, showLoading); });
}

void MenuManager::finishPlayLevelNow(std::optional<LoadedLevel> level, bool showLoading) {
    if (!level) {
        // An empty level is how the loader reports failure. The map is requested before the notice
        // is shown, because that request begins by closing the popups.
        Utils::logError("Failed to load level.");
        // The screen that the loading unloaded cannot be started again; the player goes on from the map.
        loadOvermapNow(0, nullptr, false, false);
        showNotice("Failed to load level.");
        return;
    }
    // The play and arena state are shared: a level-play screen lets go of them before the next one is built
    // (a level of the working folder, read afresh, comes here straight from the screen it replaces).
    if (_currentMenu && isLevelPlay(_currentMenu->kind()))
        unloadCurrent();
    if (showLoading) {
        showLoadingNotice(Utils::localize("loadingLevel", level->itemName));
        continueRoute([this, level] { finishPlayLevelNow(level, false); });
        return;
    }
    // The report is optional. It is scheduled only on the pass that really changes the screen, so
    // the notice pass does not count the level twice.
    if (_setup.logLevelStarted)
        UiServices::onNextFrame(_setup.logLevelStarted, LEVEL_STARTED_WAIT);
    ScreenArgs args;
    args.level = level;
    args.character = level->character;
    changeTo(ScreenKind::Game, args);
}

void MenuManager::editLevel(int levelId, bool showLoading) {
    if (auto* m = i())
        m->route([m, levelId, showLoading] { m->editLevelNow(levelId, showLoading); });
}

// Unlike `playLevelNow`, this leaves the current screen loaded while the level loads, which is
// what lets `finishEditLevelNow` fall back on it after a failure.
void MenuManager::editLevelNow(int levelId, bool showLoading) {
    if (showLoading) {
        showLoadingNotice(Utils::localize("loading"));
        continueRoute([this, levelId] { editLevelNow(levelId, false); });
        return;
    }
    const int generation = _routeGeneration;
    std::weak_ptr<MenuManager> weak = self<MenuManager>();
    _setup.levels->load(levelId, Character::FIREBALL, [weak, generation](std::optional<LoadedLevel> level) {
        if (auto manager = weak.lock())
            manager->resumeRoute(generation,
                                 [manager, level = std::move(level)] { manager->finishEditLevelNow(level); });
    });
}

void MenuManager::finishEditLevel(std::optional<LoadedLevel> level) {
    if (auto* m = i())
        m->route([m, level = std::move(level)] { m->finishEditLevelNow(level); });
}

void MenuManager::finishEditLevelNow(std::optional<LoadedLevel> level) {
    if (!level) {
        Utils::logError("Failed to edit level.");
        showNotice("Failed to edit level.");
        // The screen was not unloaded for this load, so it can simply be started again.
        if (_currentMenu)
            _currentMenu->start();
        return;
    }
    ScreenArgs args;
    args.level = std::move(level);
    changeTo(ScreenKind::LevelEditor, args);
}

void MenuManager::nextLevel(const LoadedLevel& currentLevel) {
    // The level is copied into the request, since a held request may run after the caller's own
    // level has gone.
    route([this, currentLevel] {
        if (currentLevel.loadedFromWorkingDir) {
            UiServices::onNextFrame(
                [this, file = currentLevel.levelFileName] { _setup.levels->loadNextWorkingLevel(file); });
            return;
        }
        const int next = _setup.levels->nextLevelId(currentLevel.levelId);
        // The source answers with a level id or one of two codes: -1 goes to the first level of
        // world 1 with the current character, -2 to the next world. An ordinary id is played with
        // the character of the level just finished, which must therefore be set.
        if (next == -1) {
            const auto firstWorld = _setup.levels->levelIds(1);
            if (!firstWorld.empty())
                playLevelNow(firstWorld.front(), _setup.progress->currentCharacter(), true);
        } else if (next == -2) {
            moveToNextWorldNow(true);
        } else {
            playLevelNow(next, *currentLevel.character, true);
        }
    });
}

void MenuManager::moveToNextWorld(bool unloadPrev) {
    if (auto* m = i())
        m->route([m, unloadPrev] { m->moveToNextWorldNow(unloadPrev); });
}

void MenuManager::moveToNextWorldNow(bool unloadPrev) {
    if (unloadPrev) {
        unloadCurrent();
        // Progress is advanced only on the second pass, so the two passes together move one world
        // on, not two.
        continueRoute([this] { moveToNextWorldNow(false); });
        return;
    }
    const Character& character = _setup.progress->currentCharacter();
    const int world = _setup.progress->currentWorld(character).value_or(1);
    if (world < 1 || world > WORLD_COUNT) {
        Utils::logError("Can't moveToNextWorld from world: ", world);
        return;
    }
    // The new world is stored before the cut scene starts, while the scene is told the world being
    // left: from world 2 the save becomes 3 and the type is 2; from world 4 the save wraps to 1
    // and the type is 4.
    _setup.progress->setCurrentWorld(character, world < WORLD_COUNT ? world + 1 : 1);
    ScreenArgs args;
    args.character = &character;
    args.betweenWorldsType = world;
    changeTo(ScreenKind::BetweenWorldsGame, args);
}

// Pausing.

void MenuManager::pause(bool forcePause) {
    // Without force, the pause menu opens only over a level or the editor, and only while no stage
    // menu is up. A forced pause skips both tests.
    const bool playing =
        _currentMenu && (isLevelPlay(_currentMenu->kind()) || _currentMenu->kind() == ScreenKind::LevelEditor);
    if (forcePause || (playing && !isShowingStageMenu()))
        openDialog(ScreenKind::PauseMenu);
}

void MenuManager::unPause() {
    closePopups();
}

// Keys.

void MenuManager::keyDown(platform::KeyboardEvent& event) {
    const int keyCode = int(event.keyCode);
    Utils::log("MenuManager.keyDown got key pressed: ", keyCode);
    if (keyCode == DEVICE_BACK || keyCode == ESCAPE) {
        // Escape would also leave full screen, and the device's back key the application.
        Utils::log("Keeping the system from acting on key ", keyCode);
        event.preventDefault();
    }
    doKey(keyCode);
}

void MenuManager::doKey(int keyCode) {
    const bool shift = UiServices::isKeyHeld(KEY_SHIFT);
    const bool alt = UiServices::isKeyHeld(KEY_ALT);
    auto run = [](const std::function<void()>& command) {
        if (command)
            command();
    };
    auto navigate = [this](int button) {
        if (auto menu = buttonInputMenu())
            menu->buttonInput(button);
    };
    // The combinations with Shift or Alt are tested before the plain bindings, so they win when a
    // key code is also in one of the configured lists. Only the first match runs.
    if (keyCode == 84 && shift) {
        run(_setup.traceTextures);
    } else if (keyCode == 65 && shift) {
        if (_setup.makeStatsOverlay)
            if (auto overlay = _setup.makeStatsOverlay())
                addChild(overlay);
    } else if ((keyCode == 70 && shift) || (keyCode == 13 && (alt || shift)) || (keyCode == 76 && shift)) {
        run(_setup.toggleFullscreen);
    } else if (matches(keyCode, Config::KEYS_GO_DOWN)) {
        navigate(BUTTON_DOWN);
    } else if (matches(keyCode, Config::KEYS_GO_UP)) {
        navigate(BUTTON_UP);
    } else if (matches(keyCode, Config::KEYS_GO_LEFT)) {
        navigate(BUTTON_LEFT);
    } else if (matches(keyCode, Config::KEYS_GO_RIGHT)) {
        navigate(BUTTON_RIGHT);
    } else if (matches(keyCode, Config::KEYS_DO_ACTION)) {
        navigate(BUTTON_FORWARD);
    } else if (matches(keyCode, Config::KEYS_BACK)) {
        backCommand();
    } else if (matches(keyCode, Config::KEYS_MENU)) {
        toggleSystemMenu();
    } else if (keyCode == 80) {
        // The same key closes the pause menu when it is up and otherwise forces it open, whatever
        // the current screen is.
        if (auto paused = getMenuInstance(ScreenKind::PauseMenu))
            paused->close();
        else
            pause(true);
    } else if (keyCode == 77) {
        run(_setup.toggleMute);
    }
}

void MenuManager::backCommand() {
    if (!_currentMenu || !_currentMenu->initialised()) {
        Utils::log("Ignoring back button press when current menu not initialized");
        return;
    }
    // One press closes one dialog, the first found in this order, and goes no further. Notices are
    // not in the list, so back passes them by.
    for (ScreenKind dialog : {ScreenKind::PauseMenu, ScreenKind::OptionsMenu, ScreenKind::CreditsMenu,
                              ScreenKind::SaveMenu, ScreenKind::SystemMenu})
        if (auto menu = getMenuInstance(dialog)) {
            menu->close();
            return;
        }
    // The intro counts as a game, but back skips it to the main menu rather than pausing it.
    const bool intro = _currentMenu->kind() == ScreenKind::IntroGame;
    if (!intro && (isShowingGame() || isShowingLevelEditor()))
        showSystemMenu();
    else if (intro || isShowing(ScreenKind::Overmap))
        showMain();
    else if (isShowing(ScreenKind::MainMenu) && _setup.exitApplication)
        _setup.exitApplication();
}
