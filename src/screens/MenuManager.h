#pragma once

#include "platform/clips/Clip.h"
#include "platform/clips/NativeStage.h"
#include "platform/scene/DisplayEvents.h"
#include "screens/Menu.h"
#include "screens/ScreenRoutes.h"
#include "screens/StageMenu.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class NoticeMenu;
class MenuEvent;

/// The single owner of what the player sees: one current screen and, over it, the drawn screens of the native menu
/// layer (dialogs, notices, and the current screen itself when it is drawn, as the main menu and the world map
/// are), oldest first. It is the only way to change screens, open dialogs and show notices.
///
/// A change runs the outgoing screen's outro, fades to black in 1000 ms, swaps the screens (the old one is
/// unloaded, unless old and new both play levels: the level routing unloaded it already, and unloading it now
/// would dispose the new level), initialises and starts the new one and fades back in over 1000 ms. A dialog of a
/// class already shown replaces the older one, so one notice shows at a time, and notices stay on top.
///
/// The routing decides what comes next: where the saved progress puts the player at start, the two loading notices
/// of a level, what follows a won level or a world, and the keys. The screens are made through the factories by
/// kind, and progress, levels, music and the application's commands come in through `Setup`.
///
/// The application makes the manager once the splash has loaded everything. A build that skips the splash must
/// still make it, at once and with no wait, or no screen would ever show. Only one change runs at a time: a request
/// made during a change is held, untouched, until the change has ended, and then only the latest one runs.
class MenuManager : public platform::Sprite {
public:
    static constexpr int BUTTON_UP = 0, BUTTON_DOWN = 1, BUTTON_LEFT = 2, BUTTON_RIGHT = 3, BUTTON_FORWARD = 4;
    static constexpr double FADE_MILLIS = 1000;
    static constexpr int WORLD_COUNT = 4;

    struct Setup {
        ScreenFactories factories;
        std::shared_ptr<SavedProgress> progress;
        std::shared_ptr<LevelSource> levels;
        /// The music state ("menus", "worldmap") for a screen that has one.
        std::function<void(std::string_view state)> setMusicState;
        std::function<void()> toggleFullscreen;
        std::function<void()> toggleMute;
        std::function<void()> exitApplication;
        std::function<void()> traceTextures;
        std::function<void()> logLevelStarted;
        /// A new statistics overlay for the GPU layer.
        std::function<std::shared_ptr<platform::DisplayObject>()> makeStatsOverlay;
        /// Subscribes the manager's pause to the application going to the background.
        std::function<void(std::function<void()> pause)> onDeactivate;
        /// Sets the game controller up with the manager's key handling as its key callback.
        std::function<void(std::function<void(int keyCode)> doKey)> initGamepad;
        /// Whether the GPU runs in software: the warning screen comes first.
        bool softwareMode = false;
    };

    static std::shared_ptr<MenuManager> create(Setup setup);
    /// The saved world when it is one of the game's, else world 1 with an error line: a damaged save must not
    /// stop every start. Whatever reads the saved world before a screen shows checks it here.
    static int playableWorld(int savedWorld);
    /// The one manager, or none.
    static MenuManager* i();
    /// Forgets the manager and the dialogs' shared state, so that a test can start again.
    static void reset();

    explicit MenuManager(Setup setup);

    // Queries.
    static bool isShowingStageMenu();
    static std::shared_ptr<Menu> getMenuInstance(ScreenKind kind);
    template <class T>
    static std::shared_ptr<T> getMenuInstance();
    static bool isShowing(ScreenKind kind) { return getMenuInstance(kind) != nullptr; }
    static bool isShowingGame() { return isShowing(ScreenKind::Game); }
    static bool isShowingLevelEditor() { return isShowing(ScreenKind::LevelEditor); }
    const std::shared_ptr<Menu>& currentMenu() const { return _currentMenu; }
    /// What the application handed in: the menus reach its full-screen switch and its exit through this.
    const Setup& setup() const { return _setup; }
    /// The current screen when it plays a level; none, with an error line, otherwise.
    static std::shared_ptr<Menu> game();
    /// The native stage, whose pointer and width the tooltip reads.
    static std::shared_ptr<platform::clips::NativeStage> stage();
    std::shared_ptr<platform::Texture> getScreenshotTexture(const std::string& textureName);
    const std::vector<std::shared_ptr<StageMenu>>& currentStageMenus() const { return _currentStageMenus; }
    /// Whether a screen change is running (from its outro to the end of the fade back in).
    bool changing() const { return _changing; }
    const std::shared_ptr<platform::clips::Clip>& fadeScreenGraphic() const { return _fadeScreenGraphic; }
    /// The screen that receives navigation: the newest dialog that takes input, else the current screen.
    std::shared_ptr<Menu> buttonInputMenu() const;

    // Dialogs and plain screens.
    static std::shared_ptr<Menu> showHelp();
    static std::shared_ptr<Menu> showLevelComplete();
    static std::shared_ptr<Menu> showSave(const std::string& mode, bool publishing = false);
    static void showOptionsMenu();
    static void showSystemMenu();
    /// Opens the system menu, or closes it when it is up; over another dialog it does nothing.
    static void toggleSystemMenu();
    static void showCreditsMenu();
    static void showMain(const Character* character = nullptr);
    static void showNotice(const std::string& message, bool immediate = false, bool automaticallyGoAway = true);
    static void hideNotice();
    /// The notice shown while a level loads; it stays until the level is shown, which takes it away at once.
    static void showLoadingNotice(const std::string& message);
    static void closeLoadingNotice();

    // Routing.
    static void loadOvermap(int worldId = 0, const Character* character = nullptr, bool fromLaterWorld = false,
                            bool fromPreviousWorld = false);
    static void playIntro(const Character& character);
    static void playIntroPart2(const Character& character);
    static void playOutro(const Character& character, bool unloadPrev = true);
    static void playLevel(int levelId, const Character& character, bool showLoading = true);
    static void finishPlayLevel(std::optional<LoadedLevel> level, bool showLoading = true);
    static void editLevel(int levelId, bool showLoading = true);
    static void finishEditLevel(std::optional<LoadedLevel> level);
    static void moveToNextWorld(bool unloadPrev = true);
    void nextLevel(const LoadedLevel& currentLevel);
    void pause(bool forcePause = false);
    void unPause();
    /// One key command; the game controller sends its buttons here as key codes.
    void doKey(int keyCode);

    /// Shows a screen: a dialog at once, any other through a screen change. Returns it.
    std::shared_ptr<Menu> loadMenu(const std::shared_ptr<Menu>& menu);
    void closePopups();

protected:
    void setUp() override;

private:
    void startGame();
    std::shared_ptr<Menu> loadModal(const std::shared_ptr<StageMenu>& menu);
    void startMenuOutro();
    void startOutTransition();
    void changeMenus();
    void startInTransition();
    void changeEnded();
    void setMusicState(const Menu& menu);
    void addScreen(const std::shared_ptr<Menu>& menu, int index);
    void removeScreen(const std::shared_ptr<Menu>& menu, bool dispose);
    void closeMenu(MenuEvent& event);
    void onFinishedOutroing(MenuEvent& event);
    void onInitialised(MenuEvent& event);
    void onLoadMain(MenuEvent& event);
    void onLoadEditor(MenuEvent& event);
    void keyDown(platform::KeyboardEvent& event);
    void backCommand();
    std::shared_ptr<Menu> openDialog(ScreenKind kind, const ScreenArgs& args = {});
    std::shared_ptr<Menu> changeTo(ScreenKind kind, const ScreenArgs& args = {});
    void unloadCurrent();
    void loadOvermapNow(int worldId, const Character* character, bool fromLaterWorld, bool fromPreviousWorld);
    void playOutroNow(const Character& character, bool unloadPrev);
    void playLevelNow(int levelId, const Character& character, bool showLoading);
    void finishPlayLevelNow(std::optional<LoadedLevel> level, bool showLoading);
    void editLevelNow(int levelId, bool showLoading);
    void finishEditLevelNow(std::optional<LoadedLevel> level);
    void moveToNextWorldNow(bool unloadPrev);
    /// Runs a step that a loader handed back, unless a newer request has replaced the one it belongs to.
    void resumeRoute(int generation, std::function<void()> step);
    /// Runs a request that may unload or change screens now, or holds it while a change runs.
    void route(std::function<void()> request);
    /// Runs a later step of the request now routing, unless a newer request has replaced it.
    void continueRoute(std::function<void()> step, int numFramesToWait = 1);
    /// Where the saved progress puts the player: world 1 to 4 and its pip index.
    std::pair<int, int> savedPlace(const Character& character);
    static bool sameClass(const Menu& a, const Menu& b);
    /// Whether a dialog, not counting notices, is up.
    bool dialogShown() const;

    Setup _setup;
    std::shared_ptr<Menu> _currentMenu;
    std::shared_ptr<Menu> _outgoingMenu;
    std::optional<ScreenKind> _previousMenuKind;
    std::shared_ptr<platform::clips::Clip> _fadeScreenGraphic;
    std::vector<std::shared_ptr<StageMenu>> _currentStageMenus;
    bool _changing = false;
    std::function<void()> _heldRequest;
    int _routeGeneration = 0;
    std::weak_ptr<NoticeMenu> _loadingNotice;
};

template <class T>
std::shared_ptr<T> MenuManager::getMenuInstance() {
    auto* manager = i();
    if (!manager)
        return nullptr;
    if (auto current = std::dynamic_pointer_cast<T>(manager->_currentMenu))
        return current;
    for (const auto& menu : manager->_currentStageMenus)
        if (auto typed = std::dynamic_pointer_cast<T>(menu))
            return typed;
    return nullptr;
}
