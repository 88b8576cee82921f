#pragma once

#include "app/Application.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <functional>
#include <memory>

class MarrowickSplash;

/// The root of the GPU layer. It reads the driver, sizes the 960 x 540 stage and its viewport, makes the input
/// hub, starts every resource load, joins the texture and sound loads, tells the splash when loading is done and,
/// when the splash closes, makes the screen manager and hands the screen over to it.
class MarrowickRoot : public platform::Sprite {
public:
    /// What start-up asks of the layers that load the game's resources and show its screens. Each defaults to a
    /// load that is already complete, so that the start goes on without the layers a build leaves out.
    struct Loads {
        /// Loads the textures of a world and calls back when they are in.
        std::function<void(int worldId, std::function<void()> complete)> textures;
        /// The fraction of sound-effect files finished, 0 to 1; starts their loading on first call.
        std::function<double()> soundFraction;
        /// Everything else that is read or built synchronously at start: configuration, fonts, levels, particles.
        /// A throw stops the start with an error, as a missing file there would.
        std::function<void()> synchronousSteps;
        /// Makes the music handler; a throw stops the start.
        std::function<void()> initMusic;
        /// Sets the music's volume for the start of the game; a throw is logged and the start goes on silent.
        std::function<void()> startMusic;
        /// Runs once every game tick from the start on: the music's fades and layers.
        std::function<void()> tick;
        /// Makes the screen manager, which opens the first screen, and gives the GPU container to show.
        std::function<std::shared_ptr<platform::DisplayObject>()> makeScreenManager;
    };

    static constexpr double GUI_WIDTH = 960, GUI_HEIGHT = 540;

    MarrowickRoot(Application& application, Loads loads);

    void resizeViewport();

protected:
    void setUp() override;

private:
    void start();
    void update();
    void onContextCreated();
    void whileSoundLoading();
    void finishedTextureLoading();
    void splashCompleted();
    void removeSplash();

    Application& _application;
    Loads _loads;
    bool _waitingForTextures = false;
    bool _waitingForSound = true;
    std::shared_ptr<platform::Sprite> _canvas;
    std::shared_ptr<platform::DisplayObject> _menuManager;
    platform::FrameLoop::Id _soundWatch = 0;
};
