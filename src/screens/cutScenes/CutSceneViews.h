#pragma once

#include "screens/tutorials/TutorialView.h"

#include <climits>
#include <vector>

namespace platform {
class Image;
}
namespace platform::clips {
class Clip;
}

/// The intro as a timeline of frames: a title card and two story texts over black, the world lighting up layer by
/// layer, a slow camera flight across the level, then the button is handed over and the player flaps the cannon
/// off to the right, which leads into the first level.
class IntroView : public TutorialView {
public:
    static constexpr int TITLE_TEXT_START = 30, TITLE_TEXT_TOTAL = 130;
    static constexpr int FIRST_TEXT_START = 190, FIRST_TEXT_TOTAL = 370;
    static constexpr int SECOND_TEXT_START = 430, SECOND_TEXT_TOTAL = 700;
    static constexpr int FADE_IN_START = 730, FADE_IN_LENGTH = 90, FADE_IN_TOTAL = 820;
    static constexpr int BG_FADE_UP_START = 850, BG_FADE_UP_STAGGER = 30, BG_FADE_UP_LENGTH = 120;
    static constexpr int FOREGROUND_FADE_UP_START = 1040, FADE_UP_TOTAL = 1140;
    static constexpr int INITIAL_ZOOM_START = 30, INITIAL_ZOOM_LENGTH = 1110;
    static constexpr double INITIAL_ZOOM_INITIAL = 1.2, INITIAL_ZOOM_END = 1;
    static constexpr int CAMERA_MOVE_START = 1140, CAMERA_MOVE_LENGTH = 400, CAMERA_MOVE_TOTAL = 1540;
    static constexpr int GIVE_CONTROL = 1600;
    static constexpr platform::Vec2 CAMERA_START_POS{300, 200}, CAMERA_END_POS{2900, 250};
    static constexpr double CAMERA_START_ZOOM = 1, CAMERA_MID_ZOOM = 0.5;
    static constexpr int FADE_OUT_LENGTH = 60;
    static constexpr double LEAVE_X = 3400;

    using TutorialView::TutorialView;

    double backgroundFadeMinimum() const override { return 0.2; }
    void update() override;
    void finishedLevel(bool = false) override {}
    void unload() override;
    int frame() const { return _frame; }
    bool ended() const { return _endCalled; }
    const std::shared_ptr<platform::clips::Clip>& text() const { return _text; }

protected:
    void setUp() override;
    void updateCamera() override;
    void showUiChanged(bool) override {}
    void doIntroText();

    int _frame = 0;
    int _fadeOutStart = INT_MAX;
    bool _endCalled = false;
    std::shared_ptr<platform::clips::Clip> _text;
};

/// One blob of a wave: a soft additive picture circling the wave's origin at the distance of its own pivot.
struct WaveElement {
    std::shared_ptr<platform::Sprite> display;
    std::shared_ptr<platform::Image> image;
    /// Radians a frame.
    double speed = 0;
};

/// The wave of the flights between worlds: a swirl that crosses the scene from the right, throwing the cannon back,
/// and comes again some frames after it has left on the left while the cannon is still short of the far side. Its
/// body is fifty blobs circling its centre and its tail ten shrinking ones trailing to the right, all drawn from
/// the seeded generator so that a flight repeats exactly.
class Wave {
public:
    static constexpr int BODY_ELEMENTS = 50, TAIL_ELEMENTS = 10;

    Wave(int size, int timeBetweenWaves, double strength);

    void update(double cannonX);
    bool isInside(platform::Vec2 position) const;
    /// A new place in the body for every body blob.
    void randomiseWave();

    platform::Vec2 position{2500, 300};
    int size() const { return _size; }
    int countdown() const { return _countdown; }
    const std::shared_ptr<platform::Sprite>& display() const { return _display; }
    const std::vector<WaveElement>& body() const { return _body; }
    const std::vector<WaveElement>& tail() const { return _tail; }

private:
    WaveElement element(double imageSize, double opacity);

    int _size;
    int _timeBetweenWaves;
    int _countdown = -1;
    std::shared_ptr<platform::Sprite> _display;
    std::vector<WaveElement> _body, _tail;

public:
    double strength;
};

/// The flight between two worlds: a chapter card over black, a letterboxed fixed view with streaming clouds, the
/// cannon dropping into flight and the player flapping it to the right against the wind and the wave; once it has
/// left, black, and the next world (or, after the last one, the outro).
class BetweenWorldsView : public TutorialView {
public:
    static constexpr int START_WIND_SOUND = 1;
    static constexpr int TITLE_TEXT_START = 30, TITLE_TEXT_LENGTH = 100, TITLE_TEXT_TOTAL = 130;
    static constexpr int FADE_IN_START = 160, FADE_IN_LENGTH = 160, FADE_IN_TOTAL = 320;
    static constexpr int START_MOVING = 186;
    static constexpr int FADE_OUT_LENGTH = 90;
    /// The window on the flight, in world pixels, outside which the letterbox is black: the flight's band of sky
    /// and, beneath it, the ground deep enough for the wave, which rolls along the ground, to show whole.
    static constexpr platform::Rect WINDOW{0, -140, 1920, 680};

    using TutorialView::TutorialView;

    void update() override;
    void startAction() override;
    void unload() override;
    int frame() const { return _frame; }
    bool finished() const { return _finished; }
    bool ended() const { return _endCalled; }
    const std::unique_ptr<Wave>& wave() const { return _wave; }

protected:
    void setUp() override;
    void updateCamera() override;
    void showUiChanged(bool) override {}
    void changeForegroundOption(bool) override {}
    void streamClouds();
    void startWave();
    void updateWave();
    void finishedIntro();

    int _frame = 0;
    int _fadeOutStart = INT_MAX;
    bool _endCalled = false;
    bool _finished = false;
    int _spinCounter = 0;
    int _type = 0;
    std::unique_ptr<Wave> _wave;
    std::shared_ptr<platform::clips::Clip> _title;
    std::shared_ptr<platform::Sprite> _letterbox;
};

/// The outro, without the player: a fade-in, a sweeping camera move to the cannon, the cannon flapping away by
/// itself, a target lighting up again, black, and the main menu.
class OutroView : public ArenaView {
public:
    static constexpr int START_MUSIC = 30, FLAP_SPEED = 40;
    static constexpr int FADE_IN_START = 60, FADE_IN_LENGTH = 160, FADE_IN_TOTAL = 220;
    static constexpr int CAMERA_MOVE_START = 220, CAMERA_MOVE_LENGTH = 400, CAMERA_MOVE_TOTAL = 620;
    static constexpr platform::Vec2 CAMERA_START_POS{300, -100}, CAMERA_END_POS{1400, 700};
    static constexpr double CAMERA_START_ZOOM = 1, CAMERA_MID_ZOOM = 0.75;
    static constexpr int START_JELLY_MOVING = 650, REMOVE_JELLY = 950, BRING_BACK_TARGET = 980;
    static constexpr int FADE_OUT_START = 1280, FADE_OUT_LENGTH = 200, FADE_OUT_TOTAL = 1480;
    static constexpr int END_OUTRO = 1560;

    using ArenaView::ArenaView;

    void update() override;
    void finishedLevel(bool = false) override {}
    void startAction() override {}
    void endAction() override {}
    int frame() const { return _frame; }
    bool ended() const { return _endCalled; }

protected:
    void setUp() override;
    void updateCamera() override;
    void showUiChanged(bool) override {}

    int _frame = 0;
    bool _endCalled = false;
    int _flapCounter = 0;
    bool _flappingStopped = false;
};
