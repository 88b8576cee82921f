#pragma once

#include "screens/StageMenu.h"

#include <optional>
#include <string>

/// A dialog over the current screen. It rises 15 pixels into place while it fades in over 200 ms and sinks while
/// it fades out; an optional grey mat lies behind it (one at a time on the screen); a drawn `bg.cancelButton`
/// closes it, and a title goes into `bg.title`. Presses and moves on it stop there, and releases are handed to the
/// native stage again, so that what listens there still sees every release.
class StageModalMenu : public StageMenu {
public:
    static constexpr double FADE_DISTANCE = 15;
    static constexpr double FADE_MILLIS_TOTAL = 200;
    /// A grey mat exists.
    static bool greyOutShowing;

    StageModalMenu(std::shared_ptr<platform::clips::Clip> gfx, std::optional<std::string> title = {},
                   bool greyOutBackground = true, bool fadeInOut = true)
        : StageMenu(std::move(gfx)), _titleText(std::move(title)), _greyOut(greyOutBackground), _fadeInOut(fadeInOut) {}

    void setTitle(const std::string& title);
    void close() override;
    void unload() override;

    const std::shared_ptr<platform::clips::Clip>& matBackground() const { return _mat; }
    bool isClosing() const { return _closing; }

protected:
    void setUp() override;
    void contentAddedToStage() override;
    void keyDown(platform::KeyboardEvent&) override {}
    /// Runs `handler` on every native frame until `stopFrames`; one at a time.
    void onFrames(std::function<void()> handler);
    void stopFrames();

private:
    void fadeInFrame();
    void finishFadeIn();
    void fadeOutFrame();
    void finishFadeOut();
    void showAt(double k);
    void removeMat();
    void installPointerFilter();

    std::optional<std::string> _titleText;
    bool _greyOut;
    bool _fadeInOut;
    std::shared_ptr<platform::clips::Clip> _mat;
    double _fadeStartTime = 0;
    bool _closing = false;
    bool _framing = false;
    platform::EventDispatcher::Key _frameKey;
    std::vector<std::pair<std::string, platform::EventDispatcher::Key>> _filters;
};
