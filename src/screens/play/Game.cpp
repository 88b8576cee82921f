/*
 * Takes a played level from loading its textures to letting it go. init asks the texture loader,
 * initFinish goes on when the answer comes, and buildTriples then makes the model, view and
 * controller objects and joins them through setters. start must come after the triples are built,
 * since it uses _gameController unchecked. unload may come at any stage, even while the textures
 * are still loading, so it undoes just what has been set up so far.
 */
#include "screens/play/Game.h"

#include "core/cookies/GameCookie.h"
#include "core/cookies/GraphicsCookie.h"
#include "core/utils/Utils.h"
#include "graphics/TextureLoader.h"
#include "graphics/TextureManager.h"
#include "screens/MenuManager.h"
#include "screens/play/ArenaController.h"
#include "screens/play/ArenaView.h"
#include "screens/play/EndLevelAnimation.h"
#include "screens/play/GameController.h"
#include "screens/play/GameModel.h"
#include "screens/play/GameView.h"
#include "screens/tutorials/TutorialView.h"
#include "sounds/MusicHandler.h"
#include "world/GameState.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/tutorials/TutorialModel.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/Level.h"
#include "world/levels/LevelList.h"

Game::ArenaModelMaker& Game::arenaModels() {
    static ArenaModelMaker maker;
    return maker;
}

std::shared_ptr<ArenaModel> Game::arenaModelClass() {
    // A maker that is set has the last word: if it returns null there is no fallback to the
    // tutorial or plain model, and buildTriples then builds nothing.
    if (arenaModels())
        return arenaModels()(Level::i()->levelFileName);
    // A level with no script of its own plays on the plain model.
    if (auto tutorial = makeTutorialModel(Level::i()->levelFileName))
        return tutorial;
    return platform::create<ArenaModel>();
}

// Each level gets a TutorialView, even one that plays on the plain ArenaModel, unless a subclass
// overrides this.
std::shared_ptr<ArenaView> Game::arenaViewClass(std::shared_ptr<ArenaModel> model,
                                                const std::shared_ptr<ArenaController>& controller) {
    return platform::create<TutorialView>(std::move(model), controller);
}

void Game::init() {
    if (_editing) {
        platform::Event none("complete");
        // While editing, no textures are loaded here, so a made-up event leads straight into the
        // shared second half.
        initFinish(none);
        return;
    }
    auto& loader = TextureLoader::i();
    _listeningForTextures = true;
    // The loader may answer inside the call when the textures are loaded already.
    loader.listen<&Game::initFinish>("complete", self<Game>());
    loader.loadTextures(Level::i()->levelStyleId, GraphicsCookie::i().getOption(GraphicsCookie::PARALAXING));
}

void Game::initFinish(platform::Event&) {
    if (_listeningForTextures) {
        TextureLoader::i().unlisten<&Game::initFinish>("complete", self<Game>());
        _listeningForTextures = false;
    }
    // A repeated answer must not build a second set of triples, and an answer that comes after the
    // screen was unloaded must build none.
    if (_gameController || unloaded())
        return;
    const auto level = Level::i();
    auto& cookie = GameCookie::i();
    // The editor's screen leaves the saved map position as it was.
    if (!_editing && !GameState::i().editingLevel) {
        const int place = LevelList::i().getOrderInLevelList(level->levelId, true);
        cookie.setCurrentPipIndex(place + 1, cookie.getCurrentWorldId(*level->character), *level->character);
    }
    // The decal kinds come with the graphics configuration; a run that has not handed them on yet does so now.
    if (!DecalFactory::decalInfos())
        DecalFactory::registerKinds(ExternalConfig::i().decalKinds());
    buildTriples();
    if (!_gameController)
        return;
    Menu::init();
}

void Game::buildTriples() {
    _arenaModel = arenaModelClass();
    if (!_arenaModel)
        return;
    const auto level = Level::i();
    _gameController = platform::create<GameController>();
    _gameModel = platform::create<GameModel>(level);
    _gameView = platform::create<GameView>(_gameModel, _gameController);
    addChild(_gameView);
    _gameController->setGameModel(_gameModel);
    _gameController->setGameView(_gameView);

    auto arenaController = platform::create<ArenaController>();
    _arenaView = arenaViewClass(_arenaModel, arenaController);
    arenaController->setArenaModel(_arenaModel);
    arenaController->setArenaView(_arenaView);
    _gameView->addView(_arenaView, showsSkipButton());
    _gameController->setArenaController(arenaController);
    // The model's opening camera requests are events, heard only because setGameModel has already
    // attached the controller; run before that, they would be lost.
    _gameModel->init();
}

void Game::start() {
    Utils::log("Starting Game");
    try {
        Menu::start();
        MenuManager::closeLoadingNotice();
        _gameController->start();
        // Set after the controller's start, which leads to GameModel::startArena: that returns
        // early when running is already true and would send no START_ARENA.
        GameState::i().running = true;
    } catch (const std::exception& error) {
        Utils::log("Error during Game.start ", error.what());
    }
}

std::shared_ptr<platform::Texture> Game::getScreenshotTexture(const std::string&) {
    if (!_gameView) {
        Utils::logError("No game view.");
        return TextureManager::i().blankTexture("error", 256, 256);
    }
    return nullptr;
}

void Game::playOutro(const std::shared_ptr<Menu>& nextMenu) {
    if (_arenaView && _arenaView->endLevelAnimation())
        _arenaView->endLevelAnimation()->cancel();
    Menu::playOutro(nextMenu);
}

// The cancel and Menu::unload run on each call, the rest only on the first.
void Game::unload() {
    if (_arenaView && _arenaView->endLevelAnimation())
        _arenaView->endLevelAnimation()->cancel();
    Menu::unload();
    if (_unloadedGame)
        return;
    _unloadedGame = true;
    // The screen is leaving before the textures came, so the loader must no longer call initFinish
    // on it.
    if (_listeningForTextures) {
        TextureLoader::i().unlisten<&Game::initFinish>("complete", self<Game>());
        _listeningForTextures = false;
    }
    if (_gameController)
        _gameController->unload();
    GraphicsCookie::i().resetTempOptions();
    // Only this screen's own level is disposed: a second unload after the next level was read leaves it alone.
    if (Level::isSet() && Level::i() == _level)
        _level->dispose();
}

void Game::addedToStage() {
    Menu::addedToStage();
    // Through silence, so that the level music starts afresh even after another level.
    MusicHandler::setState("noMusic");
    MusicHandler::setState("game");
}
