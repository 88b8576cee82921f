#pragma once

#include "graphics/TextureLoader.h"
#include "gui/skins/SkinsView.h"

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace platform {
class Quad;
class TextField;
} // namespace platform
class AbilityDeckInterface;
class Ability;
class ArenaController;
class ArenaModel;
class ArenaState;
class EndLevelAnimation;
class ForegroundAnimation;
class LevelGraphics;
class ParalaxBackground;
class RadarPointer;
class Trail;
class TriangleMesh;
class NextActionHint;
class OptionsEvent;

/// The view of the arena triple: it shows one level in play. It keeps one skin per object of the arena's registry
/// on layers chosen by kind, stacks the terrain, trails, particles and the end-of-level panel around them, follows
/// the shell with the camera, writes the screen centre into the arena state, dims the world, shakes the screen and
/// carries the play HUD (deck, next-ability hint, target pointers, game time). It turns presses and keys into the
/// action edges that the model records, and starts the end-of-level flight when the level is won.
///
/// The view sprite stays put; its world canvas is what the camera moves and scales. Every ordinary level runs on a
/// subclass, and the cut scenes override the hooks below.
class ArenaView : public SkinsView {
public:
    static constexpr int FADE_IN_LENGTH = 30;
    static constexpr double LOOK_AHEAD_CAP = 400;
    static constexpr double EXPLOSION_LOOK_AHEAD_CAP = 300;
    static constexpr double CORNER = 60;

    ArenaView(std::shared_ptr<ArenaModel> arenaModel, const std::shared_ptr<ArenaController>& arenaController);

    const std::shared_ptr<AbilityDeckInterface>& deck() const { return _deck; }
    const std::shared_ptr<AbilityDeckInterface>& cannonDeck() const { return _cannonDeck; }
    const std::shared_ptr<NextActionHint>& nextActionHint() const { return _nextActionHint; }
    const std::shared_ptr<EndLevelAnimation>& endLevelAnimation() const { return _endLevelAnimation; }
    const std::shared_ptr<ArenaModel>& arenaModel() const { return _arenaModel; }
    const std::shared_ptr<platform::Quad>& fadeScreenGraphic() const { return _fadeScreenGraphic; }
    const std::shared_ptr<platform::Sprite>& overlayCanvas() const { return _overlayCanvas; }
    const std::shared_ptr<platform::Sprite>& hintArrows() const { return _hintArrows; }
    const std::shared_ptr<platform::TextField>& gameTime() const { return _gameTime; }
    const std::vector<std::shared_ptr<Trail>>& trails() const { return _trails; }
    const std::vector<std::shared_ptr<RadarPointer>>& targetPointers() const { return _targetPointers; }
    bool inputDisabled() const { return _inputDisabled; }
    bool actionButtonDown() const { return _actionButtonDown; }
    int fadeCount() const { return _fadeCount; }
    int cameraLingerTimer() const { return _cameraLingerTimer; }
    double screenShakeAmount() const { return _screenShakeAmount; }
    bool fadeDeck() const { return _fadeDeck; }
    /// The last background and ground brightness set.
    double backgroundBrightness() const { return _backgroundBrightness; }
    double groundBrightness() const { return _groundBrightness; }

    void drawLevel();
    void update() override;

    // Camera, shake and brightness.
    virtual double backgroundFadeMinimum() const { return 0.05; }
    void setBackgroundFade(double amount, int index = -1);
    void setGroundFade(double amount, bool fadeLevelElements = true);
    void moveScreen(platform::Vec2 delta) override;
    void moveScreenTo(platform::Vec2 pos) override;
    void zoomScreen(double factor) override;
    /// Raises a "moveScreenTo" with the world point as goal.
    void requestCamera(platform::Vec2 goal, double easing = 0, bool easeIn = true);
    void requestZoom(double zoom, double easing);

    // Play input and HUD, called by the arena controller.
    virtual void startAction();
    virtual void endAction();
    void disableInput() { _inputDisabled = true; }
    void enableInput() { _inputDisabled = false; }
    void hilightButton();
    void stopHilightButton();
    void starCollected();
    void abilityStarted(const std::shared_ptr<Ability>& ability);
    void abilityEnded();
    /// The deck display shows the current level's deck again (the editor's reload).
    void changeDeck();
    void showUi();
    void hideUi();
    virtual void finishedLevel(bool trailerFadeOut = false);
    void reset();
    void clear();
    void unload() override;

    bool tutorialPaused = false;
    int frameOff = 0;

protected:
    void setUp() override;

    virtual void updateCamera();
    void updateScreenShake();
    void startScreenShake(double amount, int length = INT_MAX);
    void endScreenShake() { _screenShakeCounter = 0; }
    virtual void changeForegroundOption(bool on);
    virtual void showUiChanged(bool on);
    void showTimeChanged(bool on);
    virtual void addLevelOverlays() {}
    void pause();
    void unPause();

    void mouseDown(MouseEvent& event) override;
    void mouseUp(MouseEvent& event) override;
    void mouseWheel(MouseEvent&) override {}
    void keyDown(platform::KeyboardEvent& event) override;
    void keyUp(platform::KeyboardEvent& event) override;

    void shellLaunched(platform::Event&);
    void shellExploded(platform::Event&);
    void shakeScreen(platform::Event&);
    void onWavingGrass(platform::Event& event);
    void onShowUi(platform::Event& event);
    void onShowTime(platform::Event& event);
    void stepOpeningFade();
    void clearTrails();
    void stepDeckFadeBack();

    int BOUNCE_CAMERA_LINGER_TIME = 10;
    double BOUNCE_CAMERA_LINGER_AMOUNT = 2;
    std::shared_ptr<ArenaModel> _arenaModel;
    /// Weak: the controller holds its view.
    std::weak_ptr<ArenaController> _arenaController;
    std::shared_ptr<platform::Quad> _fadeScreenGraphic;
    int _fadeCount = FADE_IN_LENGTH;
    int _cameraLingerTimer = 0;
    std::shared_ptr<platform::Sprite> _trailCanvas, _trailHintCanvas;
    std::shared_ptr<platform::Sprite> _lowerParticleCanvas, _middleParticleCanvas, _highParticleCanvas;
    std::shared_ptr<platform::Sprite> _backgroundCloudsCanvas;
    std::shared_ptr<platform::Sprite> _foregroundCanvas;
    std::shared_ptr<ParalaxBackground> _background;
    std::vector<std::shared_ptr<Trail>> _trails;
    std::shared_ptr<ForegroundAnimation> _backgroundClouds, _foregroundAnimation;
    std::shared_ptr<LevelGraphics> _levelGraphics;
    /// From set-up to unload the islands and the backdrop may be drawn.
    std::optional<TextureLoader::PicturesOnShow> _picturesOnShow;
    std::vector<std::shared_ptr<TriangleMesh>> _groundGraphics;
    std::vector<std::shared_ptr<RadarPointer>> _targetPointers;
    std::shared_ptr<platform::Sprite> _terrainCanvas, _terrainCanvasBackground;
    std::shared_ptr<platform::Sprite> _endlevelAnimationCanvas;
    double _screenShakeAmount = 0;
    int _screenShakeCounter = 0;
    int _timeSinceLaunch = 0;
    bool _inputDisabled = false;
    bool _actionButtonDown = false;
    std::shared_ptr<platform::Sprite> _overlayCanvas;
    std::shared_ptr<platform::Sprite> _hintArrows;
    std::shared_ptr<AbilityDeckInterface> _deck, _cannonDeck;
    std::shared_ptr<NextActionHint> _nextActionHint;
    bool _pauseIfScreenPressed = false;
    bool _fadeDeck = true;
    int _timeSinceExploded = 0;
    bool _trailerFadingOut = false;
    std::shared_ptr<platform::TextField> _gameTime;
    double _uiScale = 0.5;
    std::shared_ptr<EndLevelAnimation> _endLevelAnimation;
    double _backgroundBrightness = 1;
    double _groundBrightness = 1;
    std::minstd_rand _shakeRandom{std::random_device{}()};
    bool _unloaded = false;
};
