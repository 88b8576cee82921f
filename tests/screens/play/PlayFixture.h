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
#include "screens/play/ArenaView.h"
#include "screens/play/EndLevelAnimation.h"
#include "screens/play/Game.h"
#include "screens/play/GameController.h"
#include "world/GameState.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/abilities/Ability.h"
#include "world/levels/Level.h"

#include <deque>

namespace play_test {

using platform::Vec2;

/// Plays recorded edges in its next tick: the launch card fires a shell, the explosion card ends it, a flap lifts
/// the cannon by `flapHeight`. The play state it runs under is the run's own.
class FakeArenaModel : public ArenaModel {
public:
    explicit FakeArenaModel(worldtest::ArenaRun& run) : _run(run) {}

    void start() override { ++starts; }
    void stop() override { ++stops; }
    void finishedLevel() override { ArenaState::i().hasFinishedLevel = true; }
    void startAction() override { edges.push_back(true); }
    void endAction() override { edges.push_back(false); }

    void update() override {
        auto& arena = ArenaState::i();
        while (!edges.empty()) {
            const bool press = edges.front();
            edges.pop_front();
            const auto card = _deck ? _deck->doAction(press) : nullptr;
            if (!press || !card)
                continue;
            if (isCannonMoving()) {
                auto cannon = arena.cannon();
                if (!_cannonMinAltitude)
                    _cannonMinAltitude = std::floor(cannon->pos().y) / worldtest::PX;
                cannon->setPosition(cannon->pos() - Vec2{0, flapHeight});
            } else if (card->id() == Ability::LAUNCH_ROCKET && !arena.shell()) {
                _run.launch();
                raise(ArenaEvent::SHELL_LAUNCHED);
            } else if (card->id() == Ability::EXPLODE && arena.shell()) {
                raise(ArenaEvent::SHELL_EXPLODED);
                _run.explodeShell();
                _deck->reset();
            }
        }
        _run.tick();
        if (!arena.hasFinishedLevel)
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
    double flapHeight = 150;
    bool winNow = false;
    int starts = 0, stops = 0;

private:
    worldtest::ArenaRun& _run;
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
        // The play state outlives screens; each test starts from rest.
        GameState::i().clear();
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
    std::shared_ptr<Game> play(const std::vector<LevelObjects::Ability>& cards = {}) {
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
