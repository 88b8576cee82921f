#pragma once

#include "screens/play/Game.h"

class Character;
class ScreenFactories;

/// The intro before the first level: marks the intro as played, and leads into the first level of world 1.
class IntroGame : public Game {
public:
    explicit IntroGame(const Character& character);
    ScreenKind kind() const override { return ScreenKind::IntroGame; }
    void init() override;
    void start() override;

protected:
    std::shared_ptr<ArenaModel> arenaModelClass() override;
    std::shared_ptr<ArenaView> arenaViewClass(std::shared_ptr<ArenaModel> model,
                                              const std::shared_ptr<ArenaController>& controller) override;
    bool showsSkipButton() const override { return true; }

private:
    const Character& _character;
};

/// The flight between two worlds, by type: 1 to 3 after worlds 1 to 3, 4 after the last, which leads to the
/// outro. The type is the run's between-worlds kind while the screen is up, and is cleared when it unloads.
class BetweenWorldsGame : public Game {
public:
    static constexpr int INTRO = 0, ONE_TO_TWO = 1, TWO_TO_THREE = 2, THREE_TO_FOUR = 3, OUTRO = 4;

    explicit BetweenWorldsGame(int type);
    ScreenKind kind() const override { return ScreenKind::BetweenWorldsGame; }
    void unload() override;
    /// The embedded level of the type; throws for an unknown type.
    static int getLevelId(int type);

protected:
    std::shared_ptr<ArenaModel> arenaModelClass() override;
    std::shared_ptr<ArenaView> arenaViewClass(std::shared_ptr<ArenaModel> model,
                                              const std::shared_ptr<ArenaController>& controller) override;
};

/// The outro after the last flight, played without the player; it ends on the main menu.
class OutroGame : public Game {
public:
    explicit OutroGame(const Character& character);
    ScreenKind kind() const override { return ScreenKind::OutroGame; }

protected:
    std::shared_ptr<ArenaModel> arenaModelClass() override;
    std::shared_ptr<ArenaView> arenaViewClass(std::shared_ptr<ArenaModel> model,
                                              const std::shared_ptr<ArenaController>& controller) override;
};

void registerCutScenes(ScreenFactories& factories);
