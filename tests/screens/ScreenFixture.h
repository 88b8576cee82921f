/*
 * Supplies fake screens, a fake save and fake levels, and a fixture that wires them into a real
 * MenuManager. setup() registers a factory for each kind it lists, and these factories pass their
 * screen through keep(), which records what was made and with which arguments. A test calls
 * start(), or creates the manager from setup() itself, then steps frames and reads the counters on
 * the fakes. The manager, the clip library pointer and the log are reached through static calls,
 * so the fixture's constructor and destructor reset state that would otherwise leak between tests.
 */
#pragma once

#include "../gui/UiFixture.h"
#include "LogCapture.h"
#include "gui/widgets/QuibButton.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/SimpleButton.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"
#include "platform/scene/DisplayEvents.h"
#include "screens/MenuManager.h"
#include "screens/NoticeMenu.h"
#include "screens/ScreenClips.h"
#include "screens/StageModalMenu.h"

#include <map>
#include <set>

namespace screens_test {

/// A screen of the GPU layer that counts its unloads; `slowInit` makes it report "initialised" only when told.
class FakeGpuScreen : public Menu {
public:
    FakeGpuScreen(ScreenKind kind, bool slowInit = false) : _kind(kind), _slowInit(slowInit) {}
    ScreenKind kind() const override { return _kind; }
    // With _slowInit set the base class is not told to initialise, so the manager keeps waiting
    // until the test calls finishLoading().
    void init() override {
        if (!_slowInit)
            Menu::init();
    }
    void finishLoading() { Menu::init(); }
    void unload() override {
        // Counts calls rather than setting a flag, so a second unload of the same screen shows up
        // as 2.
        ++unloads;
        Menu::unload();
    }
    int unloads = 0;
    int buttonInputs = 0;
    void buttonInput(int) override { ++buttonInputs; }

private:
    ScreenKind _kind;
    bool _slowInit;
};

/// A drawn button: up, over, down and hit art, with a label in each state.
inline std::shared_ptr<platform::clips::SimpleButton> drawnButton(const std::string& name, double x = 0) {
    auto button = platform::create<platform::clips::SimpleButton>();
    button->setName(name);
    button->setX(x);
    // States 0 to 3 are up, over, down and hit. Each gets its own art, named after its number; the
    // hit art has no text field.
    for (int state = 0; state < 4; ++state) {
        auto art = platform::create<platform::clips::Clip>();
        art->setName(std::to_string(state));
        art->addChild(platform::clips::VectorShape::rectangle({0, 0, 100, 40}, platform::Color::rgb(0x336699)));
        if (state < 3) {
            auto label = platform::create<platform::clips::TextField>();
            art->addChild(label);
        }
        if (state == 0)
            button->setUpState(art);
        else if (state == 1)
            button->setOverState(art);
        else if (state == 2)
            button->setDownState(art);
        else
            button->setHitState(art);
    }
    return button;
}

/// A drawn screen with an "okButton" that is its first button.
inline std::shared_ptr<platform::clips::Clip> drawnScreen() {
    auto gfx = platform::create<platform::clips::Clip>();
    auto button = drawnButton("okButton");
    gfx->addChild(button);
    // addChild() puts the button on display, while setMember() is what lets memberAs("okButton")
    // find it in the setUp() of the fakes below.
    gfx->setMember("okButton", button);
    return gfx;
}

class FakeStageScreen : public StageMenu {
public:
    explicit FakeStageScreen(ScreenKind kind) : StageMenu(drawnScreen()), _kind(kind) {}
    ScreenKind kind() const override { return _kind; }
    void unload() override {
        ++unloads;
        StageMenu::unload();
    }
    int unloads = 0;
    int clicks = 0;

protected:
    void setUp() override {
        StageMenu::setUp();
        // The screen keeps the button, so a shared pointer captured in the click handler would
        // form a cycle and the screen would never be freed. Once the screen is gone a click does
        // nothing.
        std::weak_ptr<FakeStageScreen> weak = self<FakeStageScreen>();
        _firstButton = QuibButton::replaceButton(_gfx->memberAs<platform::clips::SimpleButton>("okButton"), [weak] {
            if (auto screen = weak.lock())
                ++screen->clicks;
        });
    }

private:
    ScreenKind _kind;
};

/// A dialog whose first button counts its clicks and closes the dialog.
class FakeDialog : public StageModalMenu {
public:
    explicit FakeDialog(ScreenKind kind) : StageModalMenu(drawnScreen()), _kind(kind) {}
    ScreenKind kind() const override { return _kind; }
    int clicks = 0;

protected:
    void setUp() override {
        StageModalMenu::setUp();
        std::weak_ptr<FakeDialog> weak = self<FakeDialog>();
        _firstButton = QuibButton::replaceButton(_gfx->memberAs<platform::clips::SimpleButton>("okButton"), [weak] {
            // The locked pointer keeps the dialog alive until close() has returned, even if
            // closing drops the last other owner.
            if (auto dialog = weak.lock()) {
                ++dialog->clicks;
                dialog->close();
            }
        });
    }

private:
    ScreenKind _kind;
};

// Answers the same for whichever character is asked about; the character arguments are ignored.
// Tests change the fields directly to describe another save.
struct FakeProgress : SavedProgress {
    const Character* character = &Character::FIREBALL;
    std::optional<int> world = 1;
    // A world without an entry is at position 0; an entry holding nullopt stands for a world with
    // no position.
    std::map<int, std::optional<int>> pips;
    bool intro = true;
    const Character& currentCharacter() override { return *character; }
    std::optional<int> currentWorld(const Character&) override { return world; }
    void setCurrentWorld(const Character&, int w) override { world = w; }
    // contains() comes first because pips[w] on an absent world would insert an empty entry and
    // turn its answer from 0 into no position.
    std::optional<int> mapPosition(int w, const Character&) override { return pips.contains(w) ? pips[w] : 0; }
    bool introPlayed(const Character&) override { return intro; }
};

/// Four worlds of twenty levels, ids world * 100 + place; ids in `missing` fail to load.
struct FakeLevels : LevelSource {
    std::set<int> missing;
    std::vector<int> loads;
    // World 2 gives 201 to 220. The world number is not checked here, unlike the id in
    // nextLevelId().
    std::vector<int> levelIds(int world) override {
        std::vector<int> ids;
        for (int place = 1; place <= 20; ++place)
            ids.push_back(world * 100 + place);
        return ids;
    }
    // Returns -1 for an id outside the four worlds and -2 for the last level of a world: 119 gives
    // 120, 120 gives -2, 121 and 200 give -1.
    int nextLevelId(int id) override {
        if (id < 101 || id > 420 || id % 100 == 0 || id % 100 > 20)
            return -1;
        return id % 100 == 20 ? -2 : id + 1;
    }
    // Calls `done` before returning, so a test needs no frame for the level to arrive. A failing
    // id is recorded in `loads` as well, then reported as nullopt.
    void load(int id, const Character& character, std::function<void(std::optional<LoadedLevel>)> done) override {
        loads.push_back(id);
        if (missing.contains(id)) {
            done(std::nullopt);
            return;
        }
        LoadedLevel level;
        level.levelId = id;
        // Stores the address of the caller's character, which must outlive the loaded level.
        level.character = &character;
        level.itemName = "Level " + std::to_string(id);
        done(level);
    }
};

/// The manager on a stepped native stage, with fake screens of every kind, a fake save and fake levels.
struct ScreenFixture : gui_test::UiFixture {
    testing_support::LogCapture log;
    std::shared_ptr<platform::EventDispatcher> hub = platform::create<platform::EventDispatcher>();
    // Keys reported as held down. The lookup set in the constructor reads this set at the time of
    // the question, so a test can change it between frames.
    std::set<int> held;
    std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>();
    std::map<ScreenKind, int> made;
    // Keeps the factory-made screens alive until the fixture ends, so their counters can still be
    // read after the manager has dropped them.
    std::vector<std::shared_ptr<Menu>> screens;
    std::vector<std::string> music;
    ScreenArgs lastArgs;
    std::shared_ptr<MenuManager> manager;
    std::unique_ptr<platform::clips::ClipLibrary> clips;

    ScreenFixture() {
        MenuManager::reset();
        LogUtils::init();
        clips = std::make_unique<platform::clips::ClipLibrary>(CONTENT_CLIPS);
        // The library is handed over as a raw pointer and stays owned by `clips`, which is why the
        // destructor sets it back to null before the members are destroyed.
        ScreenClips::setLibrary(clips.get());
        UiServices::setInputHub(hub);
        UiServices::setKeyHeld([this](int key) { return held.contains(key); });
    }
    ~ScreenFixture() {
        MenuManager::reset();
        ScreenClips::setLibrary(nullptr);
    }

    // The callbacks capture `this`, so they must not run after the fixture is gone. `kind` is
    // captured by value because each factory outlives its turn of the loop.
    MenuManager::Setup setup(bool softwareMode = false) {
        MenuManager::Setup s;
        for (ScreenKind kind : {ScreenKind::Game, ScreenKind::IntroGame, ScreenKind::OutroGame,
                                ScreenKind::BetweenWorldsGame, ScreenKind::LevelEditor})
            s.factories.set(kind, [this, kind](const ScreenArgs& args) { return keep(kind, args, gpu(kind)); });
        for (ScreenKind kind : {ScreenKind::MainMenu, ScreenKind::Overmap})
            s.factories.set(kind, [this, kind](const ScreenArgs& args) {
                return keep(kind, args, platform::create<FakeStageScreen>(kind));
            });
        for (ScreenKind kind : {ScreenKind::PauseMenu, ScreenKind::SystemMenu, ScreenKind::OptionsMenu,
                                ScreenKind::CreditsMenu, ScreenKind::HelpMenuFullscreen})
            s.factories.set(kind, [this, kind](const ScreenArgs& args) {
                return keep(kind, args, platform::create<FakeDialog>(kind));
            });
        // The save and the levels are shared, not copied, so a test can still alter them once the
        // manager exists.
        s.progress = progress;
        s.levels = levels;
        s.setMusicState = [this](std::string_view state) { music.emplace_back(state); };
        s.softwareMode = softwareMode;
        return s;
    }
    static std::shared_ptr<Menu> gpu(ScreenKind kind) { return platform::create<FakeGpuScreen>(kind); }
    // Sees only screens made by a factory. One that a test creates and gives to loadMenu() adds
    // nothing to `made`, `lastArgs` or `screens`.
    std::shared_ptr<Menu> keep(ScreenKind kind, const ScreenArgs& args, std::shared_ptr<Menu> menu) {
        ++made[kind];
        lastArgs = args;
        screens.push_back(menu);
        return menu;
    }

    /// Makes the manager and runs frames until its first change has ended.
    MenuManager& start(bool softwareMode = false) {
        manager = MenuManager::create(setup(softwareMode));
        settle();
        return *manager;
    }
    /// Frames until no change runs and nothing waits for a frame.
    void settle(int most = 200) {
        // The limit keeps a change that never ends from hanging the run. Reaching it raises no
        // failure here, so the checks after settle() have to notice.
        for (int i = 0; i < most && (manager->changing() || !deferred.empty()); ++i)
            frame();
    }
    template <class T = Menu>
    std::shared_ptr<T> current() const {
        // Gives null when the current screen is not a T.
        return std::dynamic_pointer_cast<T>(manager->currentMenu());
    }
    /// The notices shown so far, oldest first.
    static std::vector<std::string> notices() {
        // The log text has its newest entry first, so each match is inserted at the front to turn
        // the order round.
        std::vector<std::string> shown;
        const std::string text = LogUtils::logTextString().value_or("");
        const std::string mark = "Showing notice: ";
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
            const auto from = at + mark.size();
            // A notice runs to the end of its line. If no newline follows, find() returns npos and
            // substr() cuts the oversized length at the end of the text.
            shown.insert(shown.begin(), text.substr(from, text.find('\n', from) - from));
        }
        return shown;
    }
    void press(int keyCode) {
        // Sends the event alone and leaves `held` as it is; a test that also needs the key to
        // count as held adds it there.
        platform::KeyboardEvent e(platform::KeyboardEvent::KEY_DOWN, unsigned(keyCode));
        hub->dispatchEvent(e);
    }
};

} // namespace screens_test
