/*
 * Keeps one current main screen with dialogs and notices stacked over it, and swaps main screens
 * behind a black fade. `loadMenu` puts modal menus straight on the stack; another screen goes
 * through the old screen's outro, the sheet's fade in, the swap, `init` and `start` of the new
 * screen, and the fade out. Events and tween callbacks carry control along this chain, and
 * `_changing` stays set until the last fade ends. A request for a main screen in that time waits
 * in a single slot, where a newer one replaces it. Static entry points reach the shared manager
 * through `i()`.
 */
#include "screens/MenuManager.h"

#include "core/Config.h"
#include "core/events/MenuEvent.h"
#include "core/utils/Notices.h"
#include "core/utils/Utils.h"
#include "gui/QuibUtils.h"
#include "gui/tweens/EasingUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/utils/DisplayUtils.h"
#include "platform/clips/VectorShape.h"
#include "screens/NoticeMenu.h"
#include "screens/StageModalMenu.h"

#include <algorithm>

namespace {

// Built on first use, so the start order of source files doesn't matter. The pointer owns the
// manager until `reset` lets it go.
std::shared_ptr<MenuManager>& instance() {
    static std::shared_ptr<MenuManager> manager;
    return manager;
}

// The fade sheet overhangs the screen by 15 % above and below, so that no edge shows while the picture shakes.
constexpr double SHEET_HEIGHT = 1.3;
// On a screen 600 high the sheet is 600 * 1.3 = 780 high and starts at -600 * 0.15 = -90, so it
// ends at 690, 90 past the lower edge.
constexpr double SHEET_OVERHANG = 0.15;

} // namespace

std::shared_ptr<MenuManager> MenuManager::create(Setup setup) {
    return platform::create<MenuManager>(std::move(setup));
}

MenuManager* MenuManager::i() {
    return instance().get();
}

void MenuManager::reset() {
    // Screens hold their parts in both directions until they unload; an ended run unloads what still shows.
    if (auto manager = instance()) {
        // The loop runs over a copy, so a dialog that leaves the list while it unloads can't break
        // the iteration.
        const auto dialogs = manager->_currentStageMenus;
        for (const auto& dialog : dialogs)
            dialog->unload();
        if (manager->_currentMenu)
            manager->_currentMenu->unload();
        // Set only from the start of a change until `changeMenus`, so this covers a run that ends
        // during an outro or the fade in.
        if (manager->_outgoingMenu)
            manager->_outgoingMenu->unload();
        manager->_currentStageMenus.clear();
        manager->_currentMenu = nullptr;
        manager->_outgoingMenu = nullptr;
    }
    instance() = nullptr;
    // These hooks and the static values below live outside the manager and would otherwise carry
    // over into the next run.
    Utils::setStageMenuTest({});
    Notices::setHandler({});
    NoticeMenu::timesGenericShown = 0;
    StageModalMenu::greyOutShowing = false;
}

MenuManager::MenuManager(Setup setup) : _setup(std::move(setup)) {}

void MenuManager::setUp() {
    Sprite::setUp();
    auto me = self<MenuManager>();
    if (auto hub = UiServices::inputHub())
        hub->listen<&MenuManager::keyDown>(platform::KeyboardEvent::KEY_DOWN, me);
    // On the phone the document class pauses on deactivation itself, and a developer keeps playing while the
    // debugger has the focus.
    if (_setup.onDeactivate && !Config::DEBUG_MODE && !Config::MOBILE_VERSION) {
        // The hook holds the manager weakly: it neither keeps it alive nor calls into one that is
        // gone.
        std::weak_ptr<MenuManager> weak = me;
        _setup.onDeactivate([weak] {
            if (auto manager = weak.lock())
                manager->pause();
        });
    }
    if (_setup.initGamepad) {
        std::weak_ptr<MenuManager> weak = me;
        _setup.initGamepad([weak](int keyCode) {
            if (auto manager = weak.lock())
                manager->doKey(keyCode);
        });
    }
    if (instance())
        Utils::logError("MenuManager was already instanciated once!");
    // Registered before the first screen is made below, because static calls such as `showNotice`
    // only work once `i()` gives a manager.
    instance() = me;
    UiServices::setNoticeHandler([](const std::string& message) { showNotice(message); });
    Notices::setHandler([](const std::string& message) { showNotice(message); });
    Utils::setStageMenuTest([] { return isShowingStageMenu(); });

    const platform::Vec2 size = Utils::getScreenSize();
    _fadeScreenGraphic =
        platform::clips::VectorShape::rectangle({0, 0, size.x, size.y * SHEET_HEIGHT}, platform::Color::rgb(0));
    _fadeScreenGraphic->setY(-size.y * SHEET_OVERHANG);

    // In software mode the warning is the first screen and its close function starts the game.
    // When the factory gives no warning, the start goes ahead at once.
    if (_setup.softwareMode) {
        ScreenArgs args;
        std::weak_ptr<MenuManager> weak = me;
        args.closeFunction = [weak] {
            if (auto manager = weak.lock())
                manager->startGame();
        };
        if (auto warning = _setup.factories.make(ScreenKind::SoftwareModeWarning, args)) {
            loadMenu(warning);
            return;
        }
    }
    startGame();
}

// Queries.

bool MenuManager::isShowingStageMenu() {
    auto* m = i();
    // Notices share the list with the dialogs but don't count, so a message alone doesn't make
    // this true.
    return m && std::any_of(m->_currentStageMenus.begin(), m->_currentStageMenus.end(),
                            [](const auto& menu) { return menu->kind() != ScreenKind::Notice; });
}

std::shared_ptr<Menu> MenuManager::getMenuInstance(ScreenKind kind) {
    auto* m = i();
    if (!m)
        return nullptr;
    // The current screen is tried before the dialogs, and those from the oldest on.
    if (m->_currentMenu && kindMatches(m->_currentMenu->kind(), kind))
        return m->_currentMenu;
    for (const auto& menu : m->_currentStageMenus)
        if (kindMatches(menu->kind(), kind))
            return menu;
    return nullptr;
}

std::shared_ptr<Menu> MenuManager::game() {
    auto* m = i();
    if (!m || !m->_currentMenu || !isLevelPlay(m->_currentMenu->kind())) {
        Utils::logError("Game is null in MenuManager");
        return nullptr;
    }
    return m->_currentMenu;
}

std::shared_ptr<platform::clips::NativeStage> MenuManager::stage() {
    return UiServices::stage();
}

std::shared_ptr<platform::Texture> MenuManager::getScreenshotTexture(const std::string& textureName) {
    return _currentMenu ? _currentMenu->getScreenshotTexture(textureName) : nullptr;
}

std::shared_ptr<Menu> MenuManager::buttonInputMenu() const {
    // Goes from the newest menu to the oldest, and the first that isn't a notice decides. With an
    // options menu and then a notice in the list, the notice is skipped and the options menu gets
    // the key, or nobody does if it is closing.
    for (auto it = _currentStageMenus.rbegin(); it != _currentStageMenus.rend(); ++it) {
        if ((*it)->kind() == ScreenKind::Notice)
            continue;
        // A dialog that is closing keeps the keys until it is gone: a quick second press must not reach the
        // screen below it, nor run the dialog's button again.
        return (*it)->takesInput() ? *it : nullptr;
    }
    return _currentMenu && _currentMenu->takesInput() ? _currentMenu : nullptr;
}

// Dialogs and plain screens.

std::shared_ptr<Menu> MenuManager::openDialog(ScreenKind kind, const ScreenArgs& args) {
    auto menu = _setup.factories.make(kind, args);
    // A factory may give no screen for a kind; then nothing opens and the caller gets null.
    if (menu)
        loadMenu(menu);
    return menu;
}

std::shared_ptr<Menu> MenuManager::changeTo(ScreenKind kind, const ScreenArgs& args) {
    // Whether the new screen replaces the current one or lies over it depends on its type, which
    // `loadMenu` checks.
    return openDialog(kind, args);
}

std::shared_ptr<Menu> MenuManager::showHelp() {
    return i() ? i()->openDialog(ScreenKind::HelpMenuFullscreen) : nullptr;
}

std::shared_ptr<Menu> MenuManager::showLevelComplete() {
    return i() ? i()->openDialog(ScreenKind::LevelCompleteMenu) : nullptr;
}

std::shared_ptr<Menu> MenuManager::showSave(const std::string& mode, bool publishing) {
    ScreenArgs args;
    args.saveMode = mode;
    args.publishing = publishing;
    return i() ? i()->openDialog(ScreenKind::SaveMenu, args) : nullptr;
}

void MenuManager::showOptionsMenu() {
    if (i())
        i()->openDialog(ScreenKind::OptionsMenu);
}

void MenuManager::showSystemMenu() {
    if (!i()) {
        Utils::log("Too early to showSystemMenu.");
        return;
    }
    i()->openDialog(ScreenKind::SystemMenu);
}

void MenuManager::toggleSystemMenu() {
    // An open system menu closes even with other dialogs in the list; the test for other dialogs
    // only guards the opening.
    if (auto menu = getMenuInstance(ScreenKind::SystemMenu))
        menu->close();
    else if (!i() || !i()->dialogShown())
        showSystemMenu();
}

bool MenuManager::dialogShown() const {
    // Over another dialog the system menu would offer a second copy of it (options from the options menu).
    return std::any_of(_currentStageMenus.begin(), _currentStageMenus.end(), [](const auto& menu) {
        return menu->kind() != ScreenKind::Notice && std::dynamic_pointer_cast<StageModalMenu>(menu) != nullptr;
    });
}

void MenuManager::showCreditsMenu() {
    if (i())
        i()->openDialog(ScreenKind::CreditsMenu);
}

void MenuManager::showMain(const Character* character) {
    auto* m = i();
    if (!m)
        return;
    // The request may be held until a running change ends, so a given character must live until
    // then. Without one, the current character is looked up when the request runs, not when it is
    // made.
    m->route([m, character] {
        ScreenArgs args;
        args.character = character ? character : &m->_setup.progress->currentCharacter();
        m->closePopups();
        m->changeTo(ScreenKind::MainMenu, args);
    });
}

void MenuManager::showNotice(const std::string& message, bool immediate, bool automaticallyGoAway) {
    Utils::log("Showing notice: ", message);
    if (!i()) {
        Utils::logError("Too early to call MenuManager.showNotice");
        return;
    }
    i()->loadMenu(platform::create<NoticeMenu>(message, immediate, automaticallyGoAway));
}

void MenuManager::showLoadingNotice(const std::string& message) {
    Utils::log("Showing notice: ", message);
    auto* m = i();
    if (!m) {
        Utils::logError("Too early to call MenuManager.showLoadingNotice");
        return;
    }
    auto notice = platform::create<NoticeMenu>(message, true);
    // Only a weak reference: the list of stage menus owns the notice, and one that has already
    // gone leaves nothing to close.
    m->_loadingNotice = notice;
    m->loadMenu(notice);
}

void MenuManager::closeLoadingNotice() {
    auto* m = i();
    if (!m)
        return;
    if (auto notice = m->_loadingNotice.lock(); notice && !notice->closed)
        notice->close();
    m->_loadingNotice.reset();
}

void MenuManager::hideNotice() {
    auto* m = i();
    if (!m || m->_currentStageMenus.empty())
        return;
    // Looks only at the newest entry of the list, so a notice with a dialog opened after it stays.
    if (auto notice = std::dynamic_pointer_cast<NoticeMenu>(m->_currentStageMenus.back()))
        notice->startDisappear();
}

// Showing screens.

std::shared_ptr<Menu> MenuManager::loadMenu(const std::shared_ptr<Menu>& menu) {
    if (!menu)
        return nullptr;
    if (menu->closed) {
        Utils::log("Can't open a closed menu.");
        return menu;
    }
    auto me = self<MenuManager>();
    menu->listen<&MenuManager::onLoadEditor>(MenuEvent::LOAD_EDITOR, me);
    menu->listen<&MenuManager::onLoadMain>(MenuEvent::LOAD_MAIN, me);
    menu->listen<&MenuManager::closeMenu>(MenuEvent::CLOSE_MENU, me);
    // Modal menus lie over the current screen and need no fade, so they open even while a change
    // is running.
    if (auto modal = std::dynamic_pointer_cast<StageModalMenu>(menu))
        return loadModal(modal);
    // The change in progress still needs `_currentMenu` and `_outgoingMenu`, so this screen waits.
    // The caller gets it back before it has been initialised or started.
    if (_changing) {
        ++_routeGeneration;
        _heldRequest = [this, menu] { loadMenu(menu); };
        Utils::log("Holding ", std::string(kindName(menu->kind())), " until the running screen change has ended");
        return menu;
    }
    // A new number makes steps that `continueRoute` queued for an earlier route lapse.
    ++_routeGeneration;
    _changing = true;
    // The old screen must move to `_outgoingMenu` before `_currentMenu` is overwritten, or nothing
    // would be left to play its outro and unload it.
    _outgoingMenu = _currentMenu;
    _currentMenu = menu;
    _previousMenuKind = _outgoingMenu ? std::optional(_outgoingMenu->kind()) : std::nullopt;
    startMenuOutro();
    return menu;
}

bool MenuManager::sameClass(const Menu& a, const Menu& b) {
    // Both must match, so one class that serves two kinds can have one menu of each open.
    return typeid(a) == typeid(b) && a.kind() == b.kind();
}

std::shared_ptr<Menu> MenuManager::loadModal(const std::shared_ptr<StageMenu>& menu) {
    // A copy, because `removeScreen` erases from the list.
    const auto shown = _currentStageMenus;
    for (const auto& older : shown) {
        if (!sameClass(*older, *menu))
            continue;
        if (older->kind() != ScreenKind::Notice)
            Utils::logError("Can't have two instances of ", std::string(kindName(older->kind())), " open");
        // `false` leaves the disposal to the line below the unload, so the menu unloads while its
        // parts still exist.
        removeScreen(older, false);
        older->unload();
        older->dispose();
        break;
    }
    // A modal isn't waited for: `start` follows at once, whether or not "initialised" has been
    // sent.
    menu->init();
    // The index has no effect for stage menus; `addScreen` orders them by type.
    addScreen(menu, -1);
    menu->start();
    return menu;
}

void MenuManager::startMenuOutro() {
    // The new screen goes in at the bottom, so the outgoing one stays in view above it until the
    // sheet covers both.
    addScreen(_currentMenu, 0);
    if (!_outgoingMenu) {
        startOutTransition();
        return;
    }
    // Listening must come before `playOutro`, because a screen without an outro animation answers
    // inside that call.
    _outgoingMenu->listen<&MenuManager::onFinishedOutroing>(MenuEvent::FINISHED_OUTROING, self<MenuManager>());
    _outgoingMenu->playOutro(_currentMenu);
}

void MenuManager::onFinishedOutroing(MenuEvent& event) {
    // Ignores an answer that arrives after the swap or comes from another object.
    if (!_outgoingMenu || event.target() != _outgoingMenu.get())
        return;
    // A second answer from the same screen would start the fade again.
    _outgoingMenu->unlisten<&MenuManager::onFinishedOutroing>(MenuEvent::FINISHED_OUTROING, self<MenuManager>());
    startOutTransition();
}

void MenuManager::startOutTransition() {
    QuibUtils::addToParent(UiServices::menuLayer(), _fadeScreenGraphic);
    std::weak_ptr<MenuManager> weak = self<MenuManager>();
    // The swap waits for the end of the fade, when the sheet hides it.
    EasingUtils::fadeIn(_fadeScreenGraphic, FADE_MILLIS, [weak] {
        if (auto manager = weak.lock())
            manager->changeMenus();
    });
}

void MenuManager::changeMenus() {
    // The member is emptied first, so code that runs during the disposal or unload no longer finds
    // an outgoing screen. It is null on the first change, when there is nothing to remove.
    if (auto outgoing = std::exchange(_outgoingMenu, nullptr)) {
        Utils::log("Unloading menu: ",
                   std::string(_previousMenuKind ? kindName(*_previousMenuKind) : std::string_view("none")),
                   " starting new menu.");
        removeScreen(outgoing, true);
        // When one level screen follows another, the old one is disposed but not unloaded at this
        // point.
        if (!(isLevelPlay(outgoing->kind()) && isLevelPlay(_currentMenu->kind())))
            outgoing->unload();
    }
    // A screen that was initialised beforehand won't send the event again, so waiting for it would
    // leave the sheet up.
    if (_currentMenu->initialised()) {
        startInTransition();
        return;
    }
    // The base `init` sends "initialised" before it returns, so the listener has to be there
    // first. A screen that loads for longer sends it later, and the sheet stays up until then.
    _currentMenu->listen<&MenuManager::onInitialised>(MenuEvent::INITIALISED, self<MenuManager>());
    _currentMenu->init();
}

void MenuManager::onInitialised(MenuEvent& event) {
    if (!_currentMenu || event.target() != _currentMenu.get())
        return;
    // Hearing the event twice would start the screen twice.
    _currentMenu->unlisten<&MenuManager::onInitialised>(MenuEvent::INITIALISED, self<MenuManager>());
    startInTransition();
}

void MenuManager::startInTransition() {
    setMusicState(*_currentMenu);
    std::weak_ptr<MenuManager> weak = self<MenuManager>();
    EasingUtils::fadeOut(_fadeScreenGraphic, FADE_MILLIS, true, false, [weak] {
        if (auto manager = weak.lock())
            manager->changeEnded();
    });
    // The screen starts while the sheet is still clearing. A main screen it asks for now is held,
    // since `_changing` is cleared only in `changeEnded`.
    _currentMenu->start();
}

void MenuManager::changeEnded() {
    // Cleared before the held request runs, or `loadMenu` would hold it again. Emptying the slot
    // before the call also keeps a request that is held during it.
    _changing = false;
    if (auto held = std::exchange(_heldRequest, nullptr))
        held();
}

// Screens of other kinds leave the music state as it was.
void MenuManager::setMusicState(const Menu& menu) {
    if (!_setup.setMusicState)
        return;
    if (menu.kind() == ScreenKind::Overmap)
        _setup.setMusicState("worldmap");
    else if (menu.kind() == ScreenKind::MainMenu)
        _setup.setMusicState("menus");
}

void MenuManager::addScreen(const std::shared_ptr<Menu>& menu, int index) {
    auto stageMenu = std::dynamic_pointer_cast<StageMenu>(menu);
    if (!stageMenu) {
        // A negative index means on top: with 3 children, -1 becomes 3.
        addChildAt(menu, index < 0 ? numChildren() : index);
        return;
    }
    _currentStageMenus.push_back(stageMenu);
    auto layer = UiServices::menuLayer();
    // Modal menus go to the top of the layer and other stage menus to the bottom. Without a layer
    // or contents the menu is still listed, and so still counts for input.
    if (layer && stageMenu->contents) {
        if (std::dynamic_pointer_cast<StageModalMenu>(stageMenu))
            layer->addChild(stageMenu->contents);
        else
            layer->addChildAt(stageMenu->contents, 0);
    }
    // Raises notices above what was just added. Only their contents move; the list keeps the order
    // of opening that `buttonInputMenu` and `hideNotice` rely on.
    for (const auto& other : _currentStageMenus)
        if (other != stageMenu && other->kind() == ScreenKind::Notice)
            QuibUtils::moveChildToTop(other->contents);
}

void MenuManager::removeScreen(const std::shared_ptr<Menu>& menu, bool dispose) {
    // Mirrors `addScreen`: a stage menu shows through its contents in the menu layer, a plain
    // screen as a child of the manager. The parent check skips a plain screen that is already off
    // the display.
    if (auto stageMenu = std::dynamic_pointer_cast<StageMenu>(menu)) {
        std::erase(_currentStageMenus, stageMenu);
        QuibUtils::removeFromParent(stageMenu->contents);
    } else if (menu->parent().get() == this) {
        removeChild(menu);
    }
    if (dispose)
        menu->dispose();
}

void MenuManager::closeMenu(MenuEvent& event) {
    auto* target = dynamic_cast<Menu*>(event.target());
    if (!target)
        return;
    // Removal may drop the last other reference, so this one keeps the menu alive for the `unload`
    // after it.
    auto menu = std::static_pointer_cast<Menu>(target->shared_from_this());
    removeScreen(menu, true);
    menu->unload();
}

void MenuManager::onLoadMain(MenuEvent&) {
    showMain();
}

void MenuManager::onLoadEditor(MenuEvent&) {
    route([this] { changeTo(ScreenKind::LevelEditor); });
}

void MenuManager::closePopups() {
    // Collected first, because `close` sends "closeMenu", and `closeMenu` then erases the popup
    // from the list being read.
    std::vector<std::shared_ptr<StageMenu>> popups;
    for (const auto& menu : _currentStageMenus)
        if (std::dynamic_pointer_cast<StageModalMenu>(menu))
            popups.push_back(menu);
    for (const auto& popup : popups)
        popup->close();
}

// Requests that change screens.

void MenuManager::route(std::function<void()> request) {
    // Raised even when the request has to wait, so steps of the route it replaces lapse right
    // away.
    ++_routeGeneration;
    if (_changing) {
        // A change asked for during another would lose a screen without unloading it: wait for this one to end,
        // then do only the latest request.
        Utils::log("Holding a screen request until the running screen change has ended");
        _heldRequest = std::move(request);
        return;
    }
    request();
}

void MenuManager::continueRoute(std::function<void()> step, int numFramesToWait) {
    std::weak_ptr<MenuManager> weak = self<MenuManager>();
    // The step runs only if this number still holds. Queued at 5, it is dropped when another route
    // raises the number to 6 before its frame comes. `loadMenu` raises it too for a main screen,
    // so a step meant to follow such a call must be queued after it.
    const int generation = _routeGeneration;
    UiServices::onNextFrame(
        [weak, generation, step = std::move(step)] {
            auto manager = weak.lock();
            if (!manager || manager->_routeGeneration != generation)
                return;
            // A step that falls due during a change takes the one waiting slot, replacing what was
            // held there.
            if (manager->_changing)
                manager->_heldRequest = step;
            else
                step();
        },
        numFramesToWait);
}

void MenuManager::unloadCurrent() {
    // The screen stays current and on display, so the next change may unload it a second time.
    if (_currentMenu)
        _currentMenu->unload();
}
