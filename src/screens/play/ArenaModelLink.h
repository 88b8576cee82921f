#pragma once

#include "screens/play/ArenaPlayModel.h"

#include <memory>

class ArenaModel;

/// The arena's own model and the run's play state, as the level-play screen speaks to them. Every notice of the
/// model reaches the screen's controller and views through this link.
class ArenaModelLink : public ArenaPlayModel {
public:
    explicit ArenaModelLink(std::shared_ptr<ArenaModel> model) : _model(std::move(model)) {}

    const std::shared_ptr<ArenaModel>& model() const { return _model; }

    void start() override;
    void stop() override;
    void clear() override;
    void loadLevel() override;
    void finishedLevel() override;
    void startAction() override;
    void endAction() override;
    void registerDeck(const std::shared_ptr<AbilityDeckInterface>& deck) override;
    void startCannonMoving() override;
    double cannonMinAltitude() const override;
    std::optional<std::string> levelTime() const override;
    std::string formatTime(int ticks) const override;
    void update() override;
    void unload() override;

    bool running() const override;
    void setRunning(bool running) override;
    double paused() const override;
    void setPaused(double factor) override;
    bool editingLevel() const override;
    bool isOutro() const override;
    void saveLevelFinishStats() override;
    int previousBestTime() const override;
    void clearPlayState() override;

protected:
    void setUp() override;

private:
    void passOn(platform::Event& event) { dispatchEvent(event); }

    std::shared_ptr<ArenaModel> _model;
};
