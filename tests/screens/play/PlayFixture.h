#pragma once

// The level-play screen on the screen manager, over an arena of a cannon and two targets, driven by a small arena
// model that plays the deck as the game does: a press launches, a later press explodes, a win ends the level.

#include "../../world/ArenaRun.h"
#include "../ScreenFixture.h"
#include "core/cookies/GraphicsCookie.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/ArenaPlayModel.h"
#include "screens/play/ArenaView.h"
#include "screens/play/EndLevelAnimation.h"
#include "screens/play/Game.h"
#include "screens/play/GameController.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/abilities/Ability.h"
#include "world/levels/Level.h"

#include <deque>

namespace play_test {

using platform::Vec2;

/// Plays recorded edges in its next tick: the launch card fires a shell, the explosion card ends it, a flap lifts
/// the cannon by `flapHeight`. It keeps the play state the screen reads.
class FakeArenaModel : public ArenaPlayModel {
public:
    explicit FakeArenaModel(worldtest::ArenaRun& run) : _run(run) {}

    void start() override { ++starts; }
    void stop() override { ++stops; }
    void clear() override {}
    void loadLevel() override {}
    void finishedLevel() override { ArenaState::i().hasFinishedLevel = true; }
    void startAction() override { edges.push_back(true); }
    void endAction() override { edges.push_back(false); }
    void registerDeck(const std::shared_ptr<AbilityDeckInterface>& d) override { deck = d; }
    void startCannonMoving() override { cannonMoving = true; }
    double cannonMinAltitude() const override { return minAltitude; }
    std::optional<std::string> levelTime() const override { return std::to_string(ArenaState::i().roundTimer); }
    std::string formatTime(int ticks) const override { return ticks == 0 ? "" : std::to_string(ticks); }
    bool running() const override { return _running; }
    void setRunning(bool running) override { _running = running; }
    double paused() const override { return pausedFactor; }
    void setPaused(double factor) override { pausedFactor = factor; }
    bool editingLevel() const override { return false; }
    bool isOutro() const override { return false; }
    void saveLevelFinishStats() override { ++saves; }
    int previousBestTime() const override { return 0; }
    void clearPlayState() override { ++clears; }

    void update() override {
        auto& arena = ArenaState::i();
        while (!edges.empty()) {
            const bool press = edges.front();
            edges.pop_front();
            const auto card = deck ? deck->doAction(press) : nullptr;
            if (!press || !card)
                continue;
            if (cannonMoving) {
                auto cannon = arena.cannon();
                if (minAltitude == 0)
                    minAltitude = std::floor(cannon->pos().y);
                cannon->setPosition(cannon->pos() - Vec2{0, flapHeight});
            } else if (card->id() == Ability::LAUNCH_ROCKET && !arena.shell()) {
                _run.launch();
                raise(ArenaEvent::SHELL_LAUNCHED);
            } else if (card->id() == Ability::EXPLODE && arena.shell()) {
                raise(ArenaEvent::SHELL_EXPLODED);
                _run.explodeShell();
                deck->reset();
            }
        }
        _run.tick();
        ++arena.roundTimer;
        if (winNow && !arena.hasFinishedLevel) {
            winNow = false;
            raise(ArenaEvent::LEVEL_FINISHED);
        }
    }

    void raise(const char* type) {
        ArenaEvent event(type);
        dispatchEvent(event);
    }

    std::deque<bool> edges;
    std::shared_ptr<AbilityDeckInterface> deck;
    bool cannonMoving = false;
    double minAltitude = 0;
    double flapHeight = 150;
    double pausedFactor = 1;
    bool winNow = false;
    int starts = 0, stops = 0, saves = 0, clears = 0;

private:
    worldtest::ArenaRun& _run;
    bool _running = false;
};

inline ArenaLevel twoTargets() {
    ArenaLevel level;
    level.cannon = worldtest::cannonAt({300, 400}, 45);
    level.targets.push_back(platform::create<Target>(Vec2{900, 300}, 0, Character::FIREBALL));
    level.targets.push_back(platform::create<Target>(Vec2{1200, 350}, 0, Character::FIREBALL));
    return level;
}

/// The manager with the level-play screen of a level read into `Level::i()`.
struct PlayFixture : screens_test::ScreenFixture {
    std::shared_ptr<platform::Stage> gpuStage = platform::create<platform::Stage>();
    std::shared_ptr<InputDevices> input = platform::create<InputDevices>(gpuStage);
    std::unique_ptr<worldtest::ArenaRun> run;
    std::shared_ptr<FakeArenaModel> model;

    PlayFixture() {
        InputContainer::init(input);
        GraphicsCookie::i().setUserOverride(GraphicsCookie::SHOW_UI, GraphicsCookie::OVERRIDE_ON);
        Game::arenaModels() = [this](const std::string&) {
            run = std::make_unique<worldtest::ArenaRun>(twoTargets());
            model = platform::create<FakeArenaModel>(*run);
            return model;
        };
    }
    ~PlayFixture() {
        if (manager)
            MenuManager::reset();
        Game::arenaModels() = {};
        model.reset();
        run.reset();
        InputContainer::init(nullptr);
    }

    /// The manager opens the level-play screen for level 101 with the given deck between launch and explosion.
    std::shared_ptr<Game> play(std::vector<LevelObjects::Ability> cards = {}) {
        MenuManager::Setup s = setup();
        s.factories.set(ScreenKind::Game, [this, cards](const ScreenArgs& args) -> std::shared_ptr<Menu> {
            auto level = platform::create<Level>(args.level ? args.level->levelId : 101, Character::FIREBALL);
            level->abilities = cards;
            level->levelFileName = "meadow";
            return keep(ScreenKind::Game, args, platform::create<Game>(level, true));
        });
        manager = MenuManager::create(std::move(s));
        gpuStage->addChild(manager);
        settle();
        MenuManager::playLevel(101, Character::FIREBALL);
        settle();
        return current<Game>();
    }

    /// One frame of both layers: the native stage and the GPU stage's frame relay.
    void gameFrame() {
        frame(1000.0 / 30);
        platform::EnterFrameEvent tick(1.0 / 30);
        input->dispatchEvent(tick);
    }
    void gameFrames(int n) {
        for (int i = 0; i < n; ++i)
            gameFrame();
    }
    void key(int code, bool down) {
        platform::KeyboardEvent e(down ? platform::KeyboardEvent::KEY_DOWN : platform::KeyboardEvent::KEY_UP,
                                  unsigned(code));
        input->dispatchEvent(e);
    }
    void tap(int code = 32) {
        key(code, true);
        key(code, false);
    }
    void pointer(const char* type, Vec2 pos) {
        MouseEvent e(type, false, pos);
        input->dispatchEvent(e);
    }
};

} // namespace play_test
