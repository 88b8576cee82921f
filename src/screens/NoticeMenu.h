#pragma once

#include "platform/runtime/Timers.h"
#include "screens/StageModalMenu.h"

#include <string>

/// The toast notice of the whole program, drawn as `SprNoticeMenu` (a text field `message` over a background
/// `bg`). Its background widens to the left to fit the text; it slides up into its drawn place 5 pixels a frame
/// and, after 5 s unless the pointer holds it, down out of sight 1 pixel a frame. A click closes it.
///
/// The slides count display frames while the auto-hide is a timer. The generic failure notice appears at most 4
/// times a run: a flood of the same failure should not bury the screen.
class NoticeMenu : public StageModalMenu {
public:
    static constexpr const char* GENERIC_ERROR = "Something bad happened.";
    static constexpr double HIDDEN_HEIGHT = 50;
    static constexpr double SLIDE_UP_PER_FRAME = 5;
    static constexpr double SLIDE_DOWN_PER_FRAME = 1;
    static constexpr double SHOW_MILLIS = 5000;
    static constexpr double MIN_WIDTH = 200;
    static constexpr double TEXT_MARGIN = 50;
    static int timesGenericShown;

    NoticeMenu(std::string message, bool immediate = false, bool automaticallyGoAway = true);

    ScreenKind kind() const override { return ScreenKind::Notice; }
    const std::string& message() const { return _message; }
    /// How far below its resting place the drawing is.
    double offset() const { return _offset; }
    bool isDisappearing() const { return _disappearing; }

    void startDisappear();
    void close() override;

protected:
    void setUp() override;

private:
    void appear();
    void disappear();
    void resetDisappear();
    void startTimer();
    void stopTimer();
    void place(double offset);

    std::string _message;
    bool _immediate;
    bool _automaticallyGoAway;
    double _offset = 0;
    double _restingY = 0;
    bool _disappearing = false;
    std::shared_ptr<platform::Timer> _fadeTimer;
};
