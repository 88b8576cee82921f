#pragma once

#include "platform/clips/Clip.h"
#include "platform/scene/DisplayEvents.h"
#include "screens/Menu.h"

#include <memory>

class QuibButton;

/// A screen drawn as a clip and shown on the native display list, with key and gamepad navigation between the
/// neighbours that the screen declares on its buttons.
///
/// The manager puts `contents` on the native menu layer; `init` puts the drawing inside it. The screen object itself
/// never joins the GPU display. It takes keys and pointer input only between `start` and its outro, close or
/// unload: a dialog that is fading out or a screen that was unloaded must not run a button a second time.
class StageMenu : public Menu {
public:
    explicit StageMenu(std::shared_ptr<platform::clips::Clip> gfx)
        : contents(platform::create<platform::clips::Clip>()), _gfx(std::move(gfx)) {}

    /// Where the manager shows the screen; dropped by a dialog's unload.
    std::shared_ptr<platform::clips::Clip> contents;
    const std::shared_ptr<platform::clips::Clip>& gfx() const { return _gfx; }

    void init() override;
    void start() override;
    void buttonInput(int button) override;
    void playOutro(const std::shared_ptr<Menu>& nextMenu) override;
    void unload() override;

    void buttonUpDownRelationship(const std::shared_ptr<QuibButton>& upButton,
                                  const std::shared_ptr<QuibButton>& downButton);
    void buttonLeftRightRelationship(const std::shared_ptr<QuibButton>& leftButton,
                                     const std::shared_ptr<QuibButton>& rightButton);
    void selectFirstButton();
    void selectButton(const std::shared_ptr<QuibButton>& button);
    void deSelectButton();
    std::shared_ptr<QuibButton> selectedButton() const { return _selectedButton; }
    std::shared_ptr<QuibButton> firstButton() const { return _firstButton; }

protected:
    /// Screens that read keys themselves (the world map) override this.
    virtual void keyDown(platform::KeyboardEvent&) {}
    virtual void contentAddedToStage();
    virtual void contentRemovedFromStage() {}
    /// Stops keys and pointer input: the outro, a close and the unload call this.
    void stopInput();

    std::shared_ptr<platform::clips::Clip> _gfx;
    std::shared_ptr<QuibButton> _firstButton;
    std::shared_ptr<QuibButton> _selectedButton;

private:
    void onKeyDown(platform::KeyboardEvent& e);
    bool _listeningToKeys = false;
};
