#pragma once

#include "GameDriver.h"
#include "screens/ScreenKind.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class BetweenWorldsView;
class Game;

/// What a player does on the way through the game, for the tests that play it through the game driver: where the
/// game stands, the action key, and the tutorials and flights answered as a player would answer them.
namespace testing_support {

constexpr int SPACE = 32;

/// The level-play screen (or cut scene) that is current, or null.
std::shared_ptr<Game> currentGame();
/// Whether that kind of screen is current and takes input.
bool showing(ScreenKind kind);
/// Whether the level of that id is in play and takes input.
bool playingLevel(int levelId);
/// Whether no change of screen is running.
bool settled();
/// Whether a level-play screen is current and takes input, with no change of screen running.
bool playingAndSettled();

/// The action key pressed and released a frame later.
void tap(GameDriver& game);
/// Saves a screenshot under the name into the folder that MARROWICK_SHOTS names, when it names one.
void keepShot(GameDriver& game, const std::string& name);
/// An empty folder of that name in the temporary folder, for one process.
std::filesystem::path freshFolder(const std::string& name);

/// How the level stood when each tutorial card came up, in the order the cards were shown.
struct CardMoment {
    int targetsLeft;
    bool won;
};

/// Answers every prompt of a tutorial level with the action key, `reaction` frames after it appears, and flaps
/// the cannon after the win, until the next level is playing.
bool playTutorial(GameDriver& game, int reaction, int nextLevelId, const std::string& name,
                  std::vector<CardMoment>& cards);

/// Flaps through the intro's flight, once it has handed over, until the intro has ended; `name` names the
/// screenshot of the flight.
void flapThroughIntro(GameDriver& game, const std::string& name);

/// Flaps the cannon of a flight between worlds low, under the head wind, until the scene has ended; `name` names
/// the screenshot of the flapping.
void flyBetweenWorlds(GameDriver& game, const BetweenWorldsView& view, const std::string& name);

} // namespace testing_support
