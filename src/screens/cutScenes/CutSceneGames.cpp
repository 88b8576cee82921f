/*
 * Sets up the intro, between-worlds and outro scenes as games that run on specially loaded levels.
 * Each constructor loads its level through loadScene and hands it to Game, and each class supplies
 * its own model and view through arenaModelClass and arenaViewClass. The between-worlds type is
 * shared through GameState from construction until unload. registerCutScenes ties the three
 * classes to their screen kinds.
 */
#include "screens/cutScenes/CutSceneGames.h"

#include "core/cookies/GameCookie.h"
#include "core/cookies/GraphicsCookie.h"
#include "graphics/TextureLoader.h"
#include "screens/ScreenRoutes.h"
#include "screens/cutScenes/CutSceneViews.h"
#include "world/GameState.h"
#include "world/arena/tutorials/CutSceneModels.h"
#include "world/levels/EmbedLevelList.h"
#include "world/levels/LevelLoader.h"

#include <stdexcept>

namespace {

std::shared_ptr<Level> loadScene(int levelId, const Character& character) {
    auto loader = platform::create<LevelLoader>(levelId, character);
    std::shared_ptr<Level> loaded;
    // The callback writes to a local variable, so this relies on load calling it before it
    // returns.
    loader->load([&loaded](std::shared_ptr<Level> level) { loaded = std::move(level); });
    // If no level came back, the loader itself stands in as the level, so Game is not handed a
    // null pointer.
    return loaded ? loaded : loader;
}

// Model must derive from ArenaModel, since the new object is returned as one.
template <class Model>
std::shared_ptr<ArenaModel> linked() {
    return platform::create<Model>();
}

// Returns its argument so that it can be nested in the constructor's call: the type is in
// GameState before the level is looked up and loaded.
int setType(int type) {
    GameState::i().bewteenWorldsType = type;
    return type;
}

} // namespace

// The intro.

IntroGame::IntroGame(const Character& character)
    : Game((GameCookie::i().setPlayedIntro(true, character), loadScene(EmbedLevelList::i().levIntro, character))),
      _character(character) {}

// The comma expression in the constructor above marks the intro as played before its level is
// loaded, so a player who leaves halfway has still played it.
void IntroGame::init() {
    // The first world's pictures and backdrop, which the first level shares.
    TextureLoader::i().loadTextures(1, true);
    Game::init();
}

void IntroGame::start() {
    Game::start();
    // Moves this character's saved map position to the first place of world 1 once the intro has
    // started.
    GameCookie::i().setCurrentPipIndex(1, 1, _character);
}

std::shared_ptr<ArenaModel> IntroGame::arenaModelClass() {
    return linked<IntroModel>();
}

std::shared_ptr<ArenaView> IntroGame::arenaViewClass(std::shared_ptr<ArenaModel> model,
                                                     const std::shared_ptr<ArenaController>& controller) {
    return platform::create<IntroView>(std::move(model), controller);
}

// Between worlds.

int BetweenWorldsGame::getLevelId(int type) {
    const auto& ids = EmbedLevelList::i();
    switch (type) {
    case INTRO: return ids.levbetweenWorldsIntro;
    case ONE_TO_TWO: return ids.levbetweenWorlds1_2;
    case TWO_TO_THREE: return ids.levbetweenWorlds2_3;
    case THREE_TO_FOUR: return ids.levbetweenWorlds3_4;
    case OUTRO: return ids.levbetweenWorldsOutro;
    // An unknown type throws while the screen is being constructed, so the factory call ends in an
    // exception and not in a null screen.
    default: throw std::invalid_argument("BetweenWorldsType not recognised: " + std::to_string(type));
    }
}

BetweenWorldsGame::BetweenWorldsGame(int type)
    : Game(loadScene(getLevelId(setType(type)), GameCookie::i().currentCharacter())) {}

void BetweenWorldsGame::unload() {
    // Game's own teardown runs while the type is still set; the reset has to follow it.
    Game::unload();
    // The kind changes the decks and the floor of later flights; it lasts only as long as its scene.
    GameState::i().bewteenWorldsType = GameState::NO_SCENE;
}

std::shared_ptr<ArenaModel> BetweenWorldsGame::arenaModelClass() {
    return linked<BetweenWorldsModel>();
}

std::shared_ptr<ArenaView> BetweenWorldsGame::arenaViewClass(std::shared_ptr<ArenaModel> model,
                                                             const std::shared_ptr<ArenaController>& controller) {
    return platform::create<BetweenWorldsView>(std::move(model), controller);
}

// The outro.

OutroGame::OutroGame(const Character& character) : Game(loadScene(EmbedLevelList::i().levOutro, character)) {}

std::shared_ptr<ArenaModel> OutroGame::arenaModelClass() {
    return linked<OutroModel>();
}

std::shared_ptr<ArenaView> OutroGame::arenaViewClass(std::shared_ptr<ArenaModel> model,
                                                     const std::shared_ptr<ArenaController>& controller) {
    return platform::create<OutroView>(std::move(model), controller);
}

void registerCutScenes(ScreenFactories& factories) {
    // The written return type matters: without it the lambda would return a copy, and the scene
    // would be given a temporary instead of the lasting Character.
    const auto characterOf = [](const ScreenArgs& args) -> const Character& {
        return args.character ? *args.character : GameCookie::i().currentCharacter();
    };
    // The helper is captured by value because the stored factory outlives this function.
    factories.set(ScreenKind::IntroGame, [characterOf](const ScreenArgs& args) -> std::shared_ptr<Menu> {
        return platform::create<IntroGame>(characterOf(args));
    });
    factories.set(ScreenKind::OutroGame, [characterOf](const ScreenArgs& args) -> std::shared_ptr<Menu> {
        return platform::create<OutroGame>(characterOf(args));
    });
    // The character in args is not read here; the constructor takes the current one from
    // GameCookie.
    factories.set(ScreenKind::BetweenWorldsGame, [](const ScreenArgs& args) -> std::shared_ptr<Menu> {
        return platform::create<BetweenWorldsGame>(args.betweenWorldsType);
    });
}
