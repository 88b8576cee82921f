#pragma once

#include "app/Application.h"
#include "app/MarrowickRoot.h"
#include "platform/clips/Clip.h"

#include <memory>

/// The root of the native display list: it holds the layer in which the screen manager shows the menus and
/// dialogs, starts logging, the remote configuration and the cursors, and then starts the GPU layer with its
/// own root.
class Marrowick : public platform::clips::Clip {
public:
    Marrowick(Application& application, MarrowickRoot::Loads loads);

    /// The root that the whole program reaches the menu layer and the letterbox scale through.
    static Marrowick* marrowickMain() { return _main; }

    const std::shared_ptr<platform::clips::Clip>& menuContainer() const { return _menuContainer; }
    const std::shared_ptr<MarrowickRoot>& gpuRoot() const { return _gpuRoot; }

protected:
    void setUp() override;

private:
    /// Hands the interface its clock, stage, menu layer, timers and clips.
    void connectInterface();

    Application& _application;
    MarrowickRoot::Loads _loads;
    std::shared_ptr<platform::clips::Clip> _menuContainer;
    std::shared_ptr<MarrowickRoot> _gpuRoot;

    static Marrowick* _main;
};
