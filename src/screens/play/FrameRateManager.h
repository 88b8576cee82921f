#pragma once

/// Measures the frame rate in windows of two seconds and, at 25 frames a second or less, turns off the first
/// automatic graphics option that is still on, for the rest of the level. The first full window of a screen is
/// skipped: it holds the loading. While a dialog is open the window restarts.
class FrameRateManager {
public:
    static constexpr double WINDOW_MILLIS = 2000;
    static constexpr double LOWEST_GOOD_RATE = 25;

    FrameRateManager();

    void reset();
    void update();

private:
    double _frameTime = 0;
    int _frameCount = 0;
    bool _didIgnoreBeginning = false;
};
