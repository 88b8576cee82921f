#pragma once

#include "screens/Menu.h"

#include <functional>
#include <memory>

class ArenaController;
class ArenaModel;
class ArenaView;
class GameController;
class GameModel;
class GameView;
class Level;

/// The screen on which a level is played. The screen manager makes it once the level is the current one, then
/// initialises it (the textures of the level's world load), starts it and finally unloads it. It builds the game
/// triple (controller, model, view) and inside it the arena triple, and wires them together.
///
/// Which arena model and view it builds is decided by the overridable class getters, so the cut scenes differ from
/// it only there; the level editor embeds a plain one while editing.
class Game : public Menu {
public:
    using ArenaModelMaker = std::function<std::shared_ptr<ArenaModel>(const std::string& levelFileName)>;
    using ArenaViewMaker =
        std::function<std::shared_ptr<ArenaView>(std::shared_ptr<ArenaModel>, std::shared_ptr<ArenaController>)>;

    /// A maker of the arena model by the level's file name, in place of the arena's own model (a test's).
    static ArenaModelMaker& arenaModels();

    Game(std::shared_ptr<Level> level, bool editing = false) : _level(std::move(level)), _editing(editing) {}

    ScreenKind kind() const override { return ScreenKind::Game; }
    void init() override;
    void start() override;
    /// Leaving the screen ends its end-of-level flight: nothing it started may lead elsewhere afterwards.
    void playOutro(const std::shared_ptr<Menu>& nextMenu) override;
    void unload() override;
    std::shared_ptr<platform::Texture> getScreenshotTexture(const std::string& name) override;

    const std::shared_ptr<GameController>& gameController() const { return _gameController; }
    const std::shared_ptr<GameModel>& gameModel() const { return _gameModel; }
    const std::shared_ptr<GameView>& gameView() const { return _gameView; }
    const std::shared_ptr<ArenaModel>& arenaModel() const { return _arenaModel; }
    const std::shared_ptr<ArenaView>& arenaView() const { return _arenaView; }

protected:
    void addedToStage() override;
    void initFinish(platform::Event&);
    void buildTriples();

    virtual std::shared_ptr<ArenaModel> arenaModelClass();
    virtual std::shared_ptr<ArenaView> arenaViewClass(std::shared_ptr<ArenaModel> model,
                                                      const std::shared_ptr<ArenaController>& controller);
    /// Whether the corner shows the skip button (the intro) instead of the system menu.
    virtual bool showsSkipButton() const { return false; }

    std::shared_ptr<Level> _level;
    bool _editing;
    std::shared_ptr<GameController> _gameController;
    std::shared_ptr<GameModel> _gameModel;
    std::shared_ptr<GameView> _gameView;
    std::shared_ptr<ArenaModel> _arenaModel;
    std::shared_ptr<ArenaView> _arenaView;
    bool _listeningForTextures = false;
    bool _unloadedGame = false;
};
