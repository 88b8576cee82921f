#pragma once

#include "gui/mvc/View.h"

#include <functional>
#include <memory>
#include <vector>

class GameController;
class GameModel;
class QuibSceneButton;
class VariableTweaker;

/// The display of the level-play screen: the arena view on a view layer and, over it, an interface layer with
/// one corner button: the system menu in levels, the skip button in the intro. It follows the option "showUi" off
/// the mobile build and ends the opening overview on any key. As the camera's first sub-controller its own empty
/// canvas mirrors the arena's camera.
class GameView : public View {
public:
    static constexpr double BUTTON_MARGIN = 5;

    GameView(std::shared_ptr<GameModel> gameModel, const std::shared_ptr<GameController>& gameController)
        : _gameModel(std::move(gameModel)), _gameController(gameController) {}

    /// `isIntro` puts the skip button in the corner instead of the system-menu button.
    void addView(const std::shared_ptr<View>& view, bool isIntro = false);
    void activateUi();
    void deactivateUi();
    void startArena() {}
    void stopArena() {}
    /// Opens the level-complete dialog, whose retry calls `retry`.
    void finishLevel(std::function<void()> retry);
    void startArenaPressed();
    void stopArenaPressed();
    int getLevelId() const;
    void update() override { View::update(); }
    void unload() override;

    const std::shared_ptr<platform::Sprite>& uiCanvas() const { return _uiCanvas; }
    const std::shared_ptr<platform::Sprite>& viewCanvas() const { return _viewCanvas; }
    const std::shared_ptr<QuibSceneButton>& systemButton() const { return _systemButton; }
    const std::shared_ptr<QuibSceneButton>& skipButton() const { return _skipButton; }
    const std::vector<std::shared_ptr<View>>& views() const { return _views; }
    /// The tuning panel, hidden until V shows it.
    const std::shared_ptr<VariableTweaker>& variableTweaker() const { return _variableTweaker; }

protected:
    void setUp() override;
    void keyDown(platform::KeyboardEvent& event) override;
    void showUiChanged(platform::Event& event);

private:
    std::shared_ptr<QuibSceneButton> cornerButton(const char* symbol, std::function<void()> click);

    std::shared_ptr<GameModel> _gameModel;
    /// Weak: the controller holds its view.
    std::weak_ptr<GameController> _gameController;
    std::vector<std::shared_ptr<View>> _views;
    std::shared_ptr<platform::Sprite> _viewCanvas;
    std::shared_ptr<platform::Sprite> _uiCanvas;
    std::shared_ptr<QuibSceneButton> _systemButton, _skipButton;
    std::shared_ptr<VariableTweaker> _variableTweaker;
    bool _unloaded = false;
};
