#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

#include <memory>

namespace platform {
class Image;
class Sprite;
class TextField;
} // namespace platform
class ArenaModel;
class ArenaView;
class LevelProgressDisplay;

/// The flight after a won level: the cannon that fired the shells is flapped upward by the action button while
/// the world darkens, the camera eases beside it and zooms out, and a panel above it shows the chapter, the world's
/// level strip, the stars earned, the shots and time with the best time, and a restart button. Once the cannon has
/// climbed past the next-level altitude the panel fades out and the next level is asked for.
///
/// The arena view advances it twice a frame. The trailer variant (a developer key) shows the panel at once, moves
/// no camera and ends only by its restart button.
class EndLevelAnimation : public platform::Object {
public:
    static constexpr int FADE_OUT_TIME = 90;
    /// The panel's anchor above the cannon, and the altitude above the anchor at which the flight ends.
    static constexpr platform::Vec2 PANEL_OFFSET{200, -900};
    static constexpr double NEXT_LEVEL_ABOVE_ANCHOR = 100;

    EndLevelAnimation(const std::shared_ptr<ArenaView>& arenaView, std::shared_ptr<ArenaModel> arenaModel,
                      bool trailer = false);
    ~EndLevelAnimation() override;

    void update();
    void deckTriggered();
    void setValues();
    void endAnimationRestart() { endAnimation(true); }
    /// Stops the flight for good: no level is asked for after this, whatever fade is still running.
    void cancel() { _cancelled = true; }

    int counter() const { return _counter; }
    bool animationEnded() const { return _animationEnded; }
    int nextLevelAltitude() const { return _nextLevelAltitude; }
    /// The climb from the start altitude to the next-level altitude, 0 to 1 and beyond.
    double progress() const;
    bool starFilled(int star) const { return star == 1 ? _star1Filled : _star2Filled; }
    const std::shared_ptr<platform::Sprite>& panel() const { return _textCanvas; }
    const std::shared_ptr<platform::TextField>& scoreText() const { return _scoreText; }
    const std::shared_ptr<platform::Image>& restartButton() const { return _restartLevelButton; }

protected:
    void setUp() override;

private:
    void startFadeOut();
    void fillStar1();
    void fillStar2();
    void fillStar(const std::shared_ptr<platform::Image>& star);
    void endAnimation(bool restart = false);
    /// Goes on to the next level, or plays this one again, once no dialog is showing.
    void leave(bool restart);
    double startAltitude() const;

    std::weak_ptr<ArenaView> _arenaView;
    std::shared_ptr<ArenaModel> _arenaModel;
    bool _trailer;
    std::shared_ptr<platform::Sprite> _levelProgressionCanvas;
    std::shared_ptr<LevelProgressDisplay> _levelProgression;
    std::shared_ptr<platform::TextField> _scoreText;
    std::shared_ptr<platform::TextField> _chapterText;
    std::shared_ptr<platform::Image> _star1, _star2;
    int _nextLevelAltitude = 0;
    double _cannonStartY = 0;
    int _counter = -1;
    bool _animationEnded = false;
    bool _cancelled = false;
    std::shared_ptr<platform::Image> _restartLevelButton, _scoresButton;
    int _worldId = 1;
    bool _hasFilledStar1 = false, _hasFilledStar2 = false;
    bool _star1Filled = false, _star2Filled = false;
    std::shared_ptr<platform::Sprite> _textCanvas;
};
