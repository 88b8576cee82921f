#pragma once

#include "core/mvc/Controller.h"
#include "gui/mvc/MoveZoomable.h"

#include <memory>
#include <vector>

struct CollectedFruit;

class ArenaModel;
class ArenaView;

/// The controller of the arena triple: it turns the view's presses into the model's actions, the model's and the
/// tutorials' notices into view changes, and passes camera requests, the win and pause requests up to the game
/// controller. Each frame it runs one tick of the model, then the view. As the camera's second sub-controller it
/// hands camera moves to the arena view.
class ArenaController : public Controller, public MoveZoomable {
public:
    void setArenaModel(const std::shared_ptr<ArenaModel>& model);
    void setArenaView(const std::shared_ptr<ArenaView>& view);

    void start();
    void stop();
    void clear();
    void loadLevel();
    void finishedLevel();
    void update() override;
    void reset();
    /// Ends the arena with the screen; harmless the second time.
    void unload() override;
    const std::vector<CollectedFruit>& getCollectedFruit() const;

    platform::Vec2 hackPos() const override;
    void moveScreen(platform::Vec2 delta) override;
    void moveScreenTo(platform::Vec2 pos) override;
    void zoomScreen(double factor) override;
    platform::EventDispatcher& dispatcher() override { return *this; }

    const std::shared_ptr<ArenaModel>& arenaModel() const { return _arenaModel; }
    const std::shared_ptr<ArenaView>& arenaView() const { return _arenaView; }

protected:
    void startAction(platform::Event&);
    void endAction(platform::Event&);
    void disableInput(platform::Event&);
    void enableInput(platform::Event&);
    void pause(platform::Event& = none());
    void unPause(platform::Event& = none());
    void showButtonArrows(platform::Event&);
    void tutorialPause(platform::Event&);
    void hideButtonArrows(platform::Event&);
    void starCollected(platform::Event&);
    void abilityStarted(platform::Event&);
    void abilityEnded(platform::Event&);
    void drawLevel(platform::Event&);
    void passOn(platform::Event& event) { passOnEvent(event); }

private:
    static platform::Event& none();

    std::shared_ptr<ArenaModel> _arenaModel;
    std::shared_ptr<ArenaView> _arenaView;
    bool _unloaded = false;
};
