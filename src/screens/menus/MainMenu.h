#pragma once

#include "core/Character.h"
#include "screens/StageMenu.h"

#include <memory>

class ClipController;
class QuibSelectBox;

/// The front screen: the character being played large in front with the other one beside it, a carousel of the
/// four worlds, and the ways to the options, the credits and (for developers) the level editor and every level.
/// The intro animation plays as it starts; leaving for the map or another menu plays one of two outros first.
class MainMenu : public StageMenu {
public:
    static constexpr int WORLD_COUNT = 4;

    explicit MainMenu(const Character& character);

    ScreenKind kind() const override { return ScreenKind::MainMenu; }
    void start() override;
    void buttonInput(int button) override;
    void playOutro(const std::shared_ptr<Menu>& nextMenu) override;
    void unload() override;

    void nextWorld();
    void prevWorld();
    void startWorld();
    void swapCharacters();

    const Character& currentCharacter() const { return _currentCharacter; }
    int currentWorld() const { return _currentWorld; }
    const std::shared_ptr<ClipController>& worldSelect() const { return _worldSelect; }
    const std::shared_ptr<ClipController>& mainController() const { return _mainController; }
    const std::shared_ptr<QuibSelectBox>& debugLevelSelect() const { return _debugLevelSelect; }

protected:
    void setUp() override;

private:
    void buildButtons();
    void lockSecondCharacter();
    void setWorldAnimations();
    void setVisibility();
    void buildDebugLevelSelect();
    void levelSelectChanged();
    void openWorld(int world);
    /// The world the carousel shows or last passed.
    int shownWorld() const;
    void carouselStopped();

    const Character& _currentCharacter;
    /// The chosen world; while the carousel turns, the one it is turning toward.
    int _currentWorld = 1;
    std::shared_ptr<ClipController> _worldSelect;
    std::shared_ptr<ClipController> _mainController;
    std::shared_ptr<QuibSelectBox> _debugLevelSelect;
    std::shared_ptr<QuibButton> _whaleButton, _optionsButton, _creditsButton;
    bool _outroing = false;
};
