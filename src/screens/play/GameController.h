#pragma once

#include "gui/mvc/MoveZoomController.h"
#include "screens/play/FrameRateManager.h"

#include <memory>
#include <vector>

struct CollectedFruit;

class ArenaController;
class GameModel;
class GameView;

/// The controller of the level-play screen: it owns the frame loop and the camera. Each frame it runs, in order,
/// the frame-rate watchdog, one step of the camera's eased zoom and move, the game model, the game view and the
/// arena controller (one arena tick, then the arena view). It relays start, stop, pause and the win between them.
///
/// The game view must become the camera's first sub-controller and the arena controller its second: eased moves
/// start from the second one's position.
class GameController : public MoveZoomController {
public:
    void start();
    void setGameModel(const std::shared_ptr<GameModel>& model);
    void setGameView(const std::shared_ptr<GameView>& view);
    void setArenaController(const std::shared_ptr<ArenaController>& controller);

    void startArenaPressed();
    void stopArenaPressed();
    void activateUi();
    void deactivateUi();
    void refreshLevelPieces();
    const std::vector<CollectedFruit>& getCollectedFruit() const;
    void retryLevel();
    void update() override;
    /// An outer screen drives `update` itself.
    void disableSelfUpdate();
    void clear();
    /// Harmless the second time.
    void unload() override;
    bool unloaded() const { return _unloaded; }

    const std::shared_ptr<GameModel>& gameModel() const { return _gameModel; }
    const std::shared_ptr<GameView>& gameView() const { return _gameView; }
    const std::shared_ptr<ArenaController>& arenaController() const { return _arenaController; }

    FrameRateManager frameRatemanager;

protected:
    void startArena(platform::Event&);
    void stopArena(platform::Event&);
    void pause(platform::Event&);
    void unPause(platform::Event&);
    void endOverview(platform::Event&);
    void endFinishedAnimation(platform::Event&);
    void endAnimationFinished(platform::Event&);
    void finishedLevel(platform::Event&);
    void startArenaPressedHandler(platform::Event&) { startArenaPressed(); }
    void stopArenaPressedHandler(platform::Event&) { stopArenaPressed(); }
    void enterFrame(platform::Event&) { update(); }
    /// The zoom keys act only on the level itself, never under the pause menu or another dialog.
    void keyDown(platform::KeyboardEvent& event) override;

private:
    std::shared_ptr<GameModel> _gameModel;
    std::shared_ptr<GameView> _gameView;
    std::shared_ptr<ArenaController> _arenaController;
    bool _selfUpdating = false;
    bool _unloaded = false;
};
