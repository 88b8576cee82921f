/*
 * Runs the cannon's climb from a won level to the next one. setUp builds the result panel in world
 * coordinates around the cannon, and update then runs per frame. While _counter is -1 the flight
 * waits for the camera; startFadeOut then saves the result, shows the panel and starts the counter
 * that dims the world. The cannon's height drives the progress display and the stars, and passing
 * _nextLevelAltitude leads through endAnimation and its fade to leave, which hands over to
 * MenuManager. y points downward, so climbing means a falling y.
 */
#include "screens/play/EndLevelAnimation.h"

#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/events/GameEvent.h"
#include "graphics/AssetBatch.h"
#include "graphics/TextureList.h"
#include "graphics/TextureWrapper.h"
#include "graphics/particles/ParticleManager.h"
#include "gui/skins/Skin.h"
#include "gui/tweens/EasingUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/utils/DisplayUtils.h"
#include "online/services/GameServerManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/TextField.h"
#include "screens/MenuManager.h"
#include "screens/menus/SystemMenu.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/ArenaView.h"
#include "screens/play/LevelProgressDisplay.h"
#include "sounds/LevelMusicHandler.h"
#include "sounds/MusicHandler.h"
#include "world/GameState.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/arena/replays/Replay.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/levels/Level.h"

#include <cmath>

namespace {

// Passes a null handle on as a null texture, so callers need no check of their own.
std::shared_ptr<platform::Texture> textureOf(const TextureList::Handle& handle) {
    return handle ? handle->texture : nullptr;
}

std::shared_ptr<platform::Image> panelImage(const TextureList::Handle& handle, platform::Vec2 at, double size) {
    auto image = platform::create<platform::Image>(textureOf(handle));
    image->setWidth(size);
    image->setHeight(size);
    image->x = at.x;
    image->y = at.y;
    return image;
}

// The box is far larger than the text; with left and top alignment, `at` is where the text's top
// left corner sits.
std::shared_ptr<platform::TextField> panelText(platform::Vec2 at, double size, std::uint32_t colour) {
    auto text = platform::create<platform::TextField>(2000, 500, "", "MoolBoran", size, colour);
    text->hAlign = platform::HAlign::Left;
    text->vAlign = platform::VAlign::Top;
    text->x = at.x;
    text->y = at.y;
    return text;
}

/// A won star in the panel is the picture of the stars in the level; the panel's own icon while the atlas lacks it.
std::shared_ptr<platform::Texture> wonStarPicture() {
    auto& list = TextureList::i();
    if (const auto* star = DecalFactory::info("CoinLarge"); star && list.mainAtlasBatch)
        for (const auto& wrapper : list.mainAtlasBatch->textureWrappers())
            if (wrapper && wrapper->name == star->texture.name && wrapper->texture)
                return wrapper->texture;
    return textureOf(list.coinCollectedIcon);
}

// Without a cannon this is the origin, so the panel and the progress still get a defined position.
platform::Vec2 cannonPos() {
    const auto& cannon = ArenaState::i().cannon();
    return cannon ? cannon->pos() : platform::Vec2{};
}

} // namespace

// The view is held weakly because ArenaView itself keeps its EndLevelAnimation in a shared
// pointer; two strong references would keep both alive.
EndLevelAnimation::EndLevelAnimation(const std::shared_ptr<ArenaView>& arenaView,
                                     std::shared_ptr<ArenaModel> arenaModel, bool trailer)
    : _arenaView(arenaView), _arenaModel(std::move(arenaModel)), _trailer(trailer) {}

EndLevelAnimation::~EndLevelAnimation() {
    _cancelled = true;
}

void EndLevelAnimation::setUp() {
    platform::Object::setUp();
    auto view = _arenaView.lock();
    auto& arena = ArenaState::i();
    const auto level = Level::i();
    const Character& character = *level->character;
    _worldId = GameCookie::i().getCurrentWorldId(GameCookie::i().currentCharacter());
    _arenaModel->startCannonMoving(false);

    _cannonStartY = cannonPos().y;
    if (view && arena.cannon()) {
        if (auto skin = view->getSkin(*arena.cannon()))
            view->canvas()->addChild(skin);
    }

    // Taken once: the panel stays at this place in the world while the cannon flies on past it.
    const platform::Vec2 anchor = cannonPos() + PANEL_OFFSET;
    auto& list = TextureList::i();
    _textCanvas = platform::create<platform::Sprite>();
    _chapterText = panelText({anchor.x, anchor.y - 25}, 100, 0xFFFFFF);
    _chapterText->text = "Chapter " + std::to_string(GameCookie::i().getCurrentWorldId(character));
    _textCanvas->addChild(_chapterText);
    _levelProgressionCanvas = platform::create<platform::Sprite>();
    _levelProgressionCanvas->x = anchor.x + 20;
    _levelProgressionCanvas->y = anchor.y + 100;
    _textCanvas->addChild(_levelProgressionCanvas);
    // Both stars are created for every character but hung on the panel here just for FIREBALL; for
    // others fillStar2 adds the second star once it is earned.
    _star1 = panelImage(list.coinUncollectedIcon, {anchor.x, anchor.y + 250}, 150);
    _star2 = panelImage(list.coinUncollectedIcon, {anchor.x + 200, anchor.y + 250}, 150);
    if (arena.character == &Character::FIREBALL) {
        _textCanvas->addChild(_star1);
        _textCanvas->addChild(_star2);
    }
    _restartLevelButton = panelImage(list.restartLevelButton, {anchor.x + 350, anchor.y + 250}, 100);
    _textCanvas->addChild(_restartLevelButton);
    // The flight owns the buttons and the buttons own their listeners, so a strong pointer in a
    // listener would form a cycle and the flight would never be freed.
    std::weak_ptr<EndLevelAnimation> weak = self<EndLevelAnimation>();
    Utils::addMouseListener(MouseEvent::MOUSE_DOWN, *_restartLevelButton, [weak](MouseEvent&) {
        if (auto flight = weak.lock())
            flight->endAnimationRestart();
    });
    _scoresButton = panelImage(list.scoresButton, {anchor.x + 440, anchor.y + 250}, 100);
    if (Config::MOBILE_VERSION && GameServerManager::hasScoredWorld(_worldId, *arena.character)) {
        _textCanvas->addChild(_scoresButton);
        Utils::addMouseListener(MouseEvent::MOUSE_DOWN, *_scoresButton, [weak](MouseEvent&) {
            if (auto flight = weak.lock())
                GameServerManager::i().openWorldHighScores(flight->_worldId, *ArenaState::i().character);
        });
    }
    _scoreText = panelText({anchor.x + 350, anchor.y + 360}, 40, 0xCDC1C5);
    _textCanvas->addChild(_scoreText);

    _nextLevelAltitude = int(anchor.y - NEXT_LEVEL_ABOVE_ANCHOR);
    // The top edge of the bounds is the altitude of the next level, while the sides and the bottom
    // lie far out: x runs from -100000 to 100000.
    if (view)
        view->setBounds(
            std::make_shared<platform::Rect>(platform::Rect{-100000, double(_nextLevelAltitude), 200000, 200000}));
    setValues();
}

// Called from setUp and again from startFadeOut after the save, so the panel shows the stored
// result. The old progress display is removed first, or a second one would lie over it.
void EndLevelAnimation::setValues() {
    _levelProgressionCanvas->removeChildren();
    const auto level = Level::i();
    _levelProgression = platform::create<LevelProgressDisplay>(_worldId, level->levelId, *level->character);
    _levelProgressionCanvas->addChild(_levelProgression);
    auto& arena = ArenaState::i();
    const auto replay = arena.replay();
    std::string text = std::to_string(arena.numShots) + " shots in " + (replay ? replay->timeFormatted() : "");
    const std::string best = Replay::formatTime(GameState::i().previousBestTime);
    // An empty best time means there is nothing to compare with, and the line is left out.
    if (!best.empty())
        text += "\nbest: " + best;
    _scoreText->text = text;
}

double EndLevelAnimation::startAltitude() const {
    // Until the first flap the model has no start altitude: the climb counts from where the cannon stood.
    const double flapped = _arenaModel->cannonMinAltitude();
    return flapped != 0 ? flapped : _cannonStartY;
}

// Share of the climb done, 0 at the start altitude and 1 at the next level's. Outside the trailer,
// with start 1000, next level 0 and the cannon at 400: 1 - (0 - 400) / (0 - 1000) = 0.6. The value
// is not clamped, so it passes 1 above the next level.
double EndLevelAnimation::progress() const {
    const double span = _nextLevelAltitude - startAltitude();
    if (span == 0)
        return 0;
    if (_trailer)
        return 1 - (_nextLevelAltitude - cannonPos().y - startAltitude()) / span;
    return 1 - (_nextLevelAltitude - cannonPos().y) / span;
}

void EndLevelAnimation::update() {
    if (_cancelled)
        return;
    auto view = _arenaView.lock();
    if (!view)
        return;
    const bool fireball = ArenaState::i().character == &Character::FIREBALL;
    // The bound is inclusive so that the last step has f = 0; with a plain less-than the world
    // would stay slightly lit.
    if (_counter <= FADE_OUT_TIME) {
        const double f = double(FADE_OUT_TIME - _counter) / FADE_OUT_TIME;
        if (fireball || _trailer)
            view->setGroundFade(f);
        view->setBackgroundFade(f);
    }
    const platform::Vec2 cannon = cannonPos();
    if (!_trailer) {
        const platform::Vec2 goal = cannon + platform::Vec2{300, 0};
        view->requestCamera(goal, 10);
        view->requestZoom(0.8, 10);
        // The cannon must be more than 100 above the next level's altitude: with -500 the flight
        // ends once y is below -600. The trailer never ends this way.
        if (cannon.y + 100 < _nextLevelAltitude && !_animationEnded) {
            endAnimation();
            if (_cancelled)
                return;
        }
    }
    if (_levelProgression)
        _levelProgression->update(progress());
    // Counting comes before the -1 branch, so the 0 set by startFadeOut lasts until the next
    // update and the fade begins at f = 1.
    if (_counter > -1)
        ++_counter;
    if (_counter == -1) {
        if (_trailer) {
            startFadeOut();
        } else {
            const platform::Vec2 centre = view->hackPos2();
            const platform::Vec2 goal = cannon + platform::Vec2{300, 0};
            // The panel waits until the camera has nearly caught up. With the goal at (300, 0), a
            // centre at (150, 100) is about 180 away and starts it.
            if (std::hypot(centre.x - goal.x, centre.y - goal.y) < 200)
                startFadeOut();
        }
    }
    if (_trailer)
        return;
    const double p = progress();
    if (p > 0.5 && !_hasFilledStar1)
        fillStar1();
    if (p > 0.8 && !_hasFilledStar2)
        fillStar2();
}

// Lets the player skip the wait for the camera; once the counter runs, a further trigger does
// nothing.
void EndLevelAnimation::deckTriggered() {
    if (_counter == -1)
        startFadeOut();
}

void EndLevelAnimation::startFadeOut() {
    auto view = _arenaView.lock();
    if (!view)
        return;
    // The save must precede setValues, which reads the stored progress and times again.
    GameState::i().saveLevelFinishStats();
    setValues();
    view->canvas()->addChild(_textCanvas);
    EasingUtils::fadeIn(_textCanvas, 500);
    _arenaModel->startCannonMoving(false);
    _counter = 0;
}

void EndLevelAnimation::fillStar(const std::shared_ptr<platform::Image>& star) {
    star->setTexture(wonStarPicture());
    // The size is set again after the texture, so the star stays 150 wide whatever the new picture
    // measures. Half of that, 75, puts the particles at its centre.
    star->setWidth(150);
    star->setHeight(150);
    ParticleManager::i().getStar({star->x + 75, star->y + 75});
    // Every star earned turns the level music to a new chord.
    MusicHandler::levelMusicHandler().randomNewChord();
}

// For other characters this returns before setting the flag, so update calls it again each frame
// without effect.
void EndLevelAnimation::fillStar1() {
    auto& arena = ArenaState::i();
    if (arena.character != &Character::FIREBALL)
        return;
    _hasFilledStar1 = true;
    // With one star left in the arena's list, this slot fills and the second stays empty; with
    // none left, both fill.
    if (arena.stars().size() < 2) {
        fillStar(_star1);
        _star1Filled = true;
    }
}

void EndLevelAnimation::fillStar2() {
    // Set before the test, so the star is judged once, in the first frame past 0.8. Other
    // characters than FIREBALL earn it with no more shots than targets: 3 shots at 3 targets do, 4
    // do not.
    _hasFilledStar2 = true;
    auto& arena = ArenaState::i();
    const bool earned =
        arena.character == &Character::FIREBALL ? arena.stars().empty() : arena.numTargetsTotal() >= arena.numShots;
    if (!earned)
        return;
    if (!_star2->parent())
        _textCanvas->addChild(_star2);
    fillStar(_star2);
    _star2Filled = true;
}

void EndLevelAnimation::endAnimation(bool restart) {
    // The first call decides whether the level restarts; later calls are dropped, so the fade and
    // the departure are not started twice.
    if (_animationEnded)
        return;
    _animationEnded = true;
    // A star taken after the panel's save is stored before the level is left.
    GameState::i().saveLevelFinishStats();
    std::weak_ptr<EndLevelAnimation> weak = self<EndLevelAnimation>();
    EasingUtils::fadeOut(_textCanvas, 1000, true, false, [weak, restart] {
        if (auto flight = weak.lock())
            flight->leave(restart);
    });
    if (auto view = _arenaView.lock())
        EasingUtils::fadeOut(view->deck(), 500);
}

void EndLevelAnimation::leave(bool restart) {
    if (_cancelled)
        return;
    // A dialog opened over the flight may still take the player elsewhere: wait until it has closed.
    if (MenuManager::isShowingStageMenu()) {
        std::weak_ptr<EndLevelAnimation> weak = self<EndLevelAnimation>();
        UiServices::onNextFrame([weak, restart] {
            if (auto flight = weak.lock())
                flight->leave(restart);
        });
        return;
    }
    // Set before any level change, so that update and a repeated leave stop at their first check
    // from here on.
    _cancelled = true;
    auto* manager = MenuManager::i();
    const auto level = Level::i();
    if (!manager || !level)
        return;
    // Both outcomes need this record: it tells a restart how to load the level and nextLevel where
    // to go on from.
    const auto current = LoadedLevel::of(level);
    if (restart && !current.loadedFromWorkingDir) {
        MenuManager::playLevel(level->levelId, *level->character);
        return;
    }
    // A level of the working folder has no id to load by: it is read again from its file's document. Should that
    // fail, the player goes on rather than stay on a flight that has ended.
    if (restart) {
        if (auto again = SystemMenu::rereadWorkingLevel(current)) {
            MenuManager::finishPlayLevel(again);
            return;
        }
    }
    manager->nextLevel(current);
}
