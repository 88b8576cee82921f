#pragma once

#include "platform/scene/DisplayObjectContainer.h"
#include "screens/ScreenKind.h"
#include "screens/ScreenRoutes.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Texture;
}

/// The base of every screen. The screen manager drives each one through the same steps: construction, `init`
/// (which may finish later and says so with "initialised"), `start`, `playOutro` when it is replaced (answered by
/// "finishedOutroing"), `close` when it closes itself ("closeMenu"), and `unload` when it is dropped.
///
/// A screen takes input only between `start` and its outro, close or unload. `unload` may come twice (the level
/// routing unloads the current screen before the change unloads it again), and must be harmless the second time.
class Menu : public platform::Sprite {
public:
    /// Set by `close`, after "closeMenu" went out; the manager refuses to show a closed screen.
    bool closed = false;

    virtual ScreenKind kind() const { return ScreenKind::Other; }
    /// The level this screen plays, for the in-game menu's restart and next level; none on other screens.
    virtual std::optional<LoadedLevel> playedLevel() const { return std::nullopt; }
    bool initialised() const { return _initialised; }
    /// Between `start` and the outro, close or unload.
    virtual bool takesInput() const { return _started && !_leaving; }
    bool unloaded() const { return _unloaded; }

    /// Sets `initialised`, keeps the screen untouchable and says "initialised".
    virtual void init();
    virtual void start();
    /// One of the manager's navigation codes; nothing here.
    virtual void buttonInput(int button);
    /// A picture of the screen as a GPU texture of that name; screens that can be pictured override this.
    virtual std::shared_ptr<platform::Texture> getScreenshotTexture(const std::string& textureName);
    virtual void close();
    /// Answers at once; a screen with an outro animation answers when it ends.
    virtual void playOutro(const std::shared_ptr<Menu>& nextMenu);
    void finishedPlayOutro();
    virtual void unload();

protected:
    void setUp() override;
    /// Runs when the screen reaches the display.
    virtual void addedToStage() {}
    /// The screen stops taking input; its outro, close and unload call this.
    void leave() { _leaving = true; }

private:
    void onAddedToStage(platform::Event& e);

    bool _initialised = false;
    bool _started = false;
    bool _leaving = false;
    bool _unloaded = false;
};
