/*
 * Plays three scripted scenes by counting frames: each view's update advances its own counter,
 * compares it with the timeline constants, and derives the black cover's alpha, the music and the
 * cannon's start from it. The set-up methods run the base class's set-up first and then detach or
 * reorder interface parts, leaving the black cover on top. In the flight between worlds a Wave,
 * stepped once a frame, pushes the cannon's body and loosens the model's rotation correction. Each
 * scene hands over to MenuManager once, guarded by _endCalled.
 */
#include "screens/cutScenes/CutSceneViews.h"

#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "graphics/TextureList.h"
#include "graphics/background/ForegroundAnimation.h"
#include "graphics/background/ParalaxBackground.h"
#include "gui/tweens/EasingUtils.h"
#include "gui/utils/DisplayUtils.h"
#include "platform/physics/Body.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "screens/MenuManager.h"
#include "screens/cutScenes/ChapterVerse.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/NextActionHint.h"
#include "sounds/LevelMusicHandler.h"
#include "sounds/MusicHandler.h"
#include "world/GameState.h"
#include "world/WorldRandom.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaState.h"
#include "world/arena/tutorials/CutSceneModels.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/blocks/levelBlocks/targets/Target.h"
#include "world/levels/LevelList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

using platform::Vec2;

namespace {

// Lets a timeline ratio be used outside its span: with a start of 730 and a length of 90, frame
// 700 gives -0.33 and so 0, and frame 900 gives 1.89 and so 1.
double clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// Eased from 0 to 1 and back as t goes 0 to 1 (`twice`), or from 0 to 1 once.
double ease(double t, bool twice = false) {
    // With t = 0.5 a single ease gives 0.5, while `twice` gives its peak of 1 and falls back to 0
    // at t = 1.
    return (1 - std::cos((twice ? 2 : 1) * std::numbers::pi * t)) / 2;
}

Vec2 lerp(Vec2 from, Vec2 to, double f) {
    return from + (to - from) * f;
}

std::shared_ptr<ArenaModel> coreOf(const std::shared_ptr<ArenaModel>& model) {
    return model;
}

// Only detaches the object: the caller's pointer still holds it, so it can be configured and added
// again later, as the intro does with the deck.
void takeOff(const std::shared_ptr<platform::DisplayObject>& object) {
    if (object)
        object->removeFromParent();
}

struct SceneCard {
    int chapter = 0;
    int verse = 0;
    std::optional<std::string> chapterText;
    std::optional<std::string> verseText;
};

// Size is in world pixels, timeBetween in frames, and strength is the leftward impulse given on
// each frame of contact. needsDistance holds the first wave back until the cannon is past x = 900.
struct WaveKind {
    int size;
    int timeBetween;
    double strength;
    bool needsDistance;
};

SceneCard cardOf(int type) {
    switch (type) {
    case 0: return {1, 2, "INTRODUCTION", std::nullopt};
    case 1: return {2, 0, std::nullopt, ""};
    case 2: return {3, 0, std::nullopt, ""};
    case 3: return {4, 0, std::nullopt, ""};
    case 4: return {1, 2, "", ""};
    default: throw std::invalid_argument("BetweenWorldsType not recognised: " + std::to_string(type));
    }
}

// From type 0 to 3 the pause shrinks from 120 to 40 frames and the push grows from 7 to 12. Type
// 4, the flight to the outro, gets nullopt and therefore no wave.
std::optional<WaveKind> waveOf(int type) {
    switch (type) {
    case 0: return WaveKind{300, 120, 7, true};
    case 1: return WaveKind{300, 90, 8, true};
    case 2: return WaveKind{300, 60, 9, false};
    case 3: return WaveKind{300, 40, 12, false};
    default: return std::nullopt;
    }
}

} // namespace

// The intro.

void IntroView::setUp() {
    TutorialView::setUp();
    _overlays = {{"SprTutHitTheButton"}};
    _overlayIndex = -1;
    _fadeCount = -1;
    takeOff(_nextActionHint);
    takeOff(_hintArrows);
    // The deck leaves the screen but stays alive in its member, so it can be set up now and added
    // at GIVE_CONTROL.
    takeOff(_deck);
    _deck->cannonControlMode();
    setBackgroundFade(0);
    setGroundFade(0);
    // Starts fully black and is added last, so it covers the scene until the fade-in.
    _fadeScreenGraphic->alpha = 1;
    addChild(_fadeScreenGraphic);
}

// Shows one text at a time through the single _text pointer. Each text is hidden before the next
// one starts (130 before 190, 370 before 430), so an assignment never drops a clip that is still
// up.
void IntroView::doIntroText() {
    const int c = _frame;
    if (c == TITLE_TEXT_START) {
        _text = ChapterVerse::create(1, 1, "INTRODUCTION");
        SceneText::show(_text, 2000);
    } else if (c == TITLE_TEXT_TOTAL || c == FIRST_TEXT_TOTAL || c == SECOND_TEXT_TOTAL) {
        SceneText::hide(_text, 1000);
        // Cleared once hiding has been asked for, so unload only has a text to remove if the scene
        // is left while one is up.
        _text = nullptr;
    } else if (c == FIRST_TEXT_START) {
        _text = SceneText::show("SprIntroText1", 2000);
        MusicHandler::levelMusicHandler().startNewTrack(0);
    } else if (c == SECOND_TEXT_START) {
        _text = SceneText::show("SprIntroText2", 1000);
        MusicHandler::levelMusicHandler().startNewTrack(0);
    }
}

void IntroView::update() {
    if (_unloaded)
        return;
    // Holds a reference to the view itself, so that it outlives this call even if the handover to
    // the next screen or the base update releases it.
    const auto keep = self<IntroView>();
    const int c = ++_frame;
    doIntroText();
    // Black up to frame 730, half lit at 775, clear from 820.
    _fadeScreenGraphic->alpha = 1 - clamp01(double(c - FADE_IN_START) / FADE_IN_LENGTH);
    const int layers = _background ? int(_background->layers().size()) : 0;
    // Each layer starts 30 frames after the one before it: layer 2 begins at frame 910, is at 0.5
    // at 970 and full at 1030.
    for (int i = 0; i < layers; ++i)
        setBackgroundFade(double(c - BG_FADE_UP_START - BG_FADE_UP_STAGGER * i) / BG_FADE_UP_LENGTH, i);
    // Compared by address, so it relies on the arena holding the shared DART object itself. For
    // that character the ground is left at the 0 given in setUp, and no overlay or pause comes
    // with the controls.
    const bool dart = ArenaState::i().character == &Character::DART;
    if (!dart)
        setGroundFade(double(c - FOREGROUND_FADE_UP_START) / BG_FADE_UP_LENGTH);
    if (c == GIVE_CONTROL) {
        if (!dart) {
            incrementOverlay();
            ArenaEvent pause(ArenaEvent::TUTORIAL_PAUSE);
            dispatchEvent(pause);
        }
        addChild(_deck);
        // Added again after the deck, to lie above it: otherwise the buttons would stay visible
        // through the closing fade.
        addChild(_fadeScreenGraphic);
        EasingUtils::fadeIn(_deck, 1000);
        if (const auto core = arenaCore())
            core->startCannonMoving(false);
        hilightButton();
        MusicHandler::levelMusicHandler().startDrums();
    }
    const auto& cannon = ArenaState::i().cannon();
    // INT_MAX means that the fade-out has not begun. The start frame is taken once, when the
    // cannon first passes LEAVE_X, and later frames leave it alone.
    if (_fadeOutStart == INT_MAX && cannon && cannon->pos().x > LEAVE_X)
        _fadeOutStart = c;
    // Takes over from the fade-in, which has reached 0 by now. While the start is still INT_MAX
    // the difference is a large negative number, which clamps to 0 and keeps the screen clear.
    // With a start at frame 2000, alpha is 0.5 at 2030 and 1 at 2060.
    if (c > FADE_IN_TOTAL)
        _fadeScreenGraphic->alpha = clamp01(double(c - _fadeOutStart) / FADE_OUT_LENGTH);
    // Once the scene is lit the level's next layer joins the music. Asked once: every request adds a layer.
    if (c == FADE_IN_TOTAL + 1)
        MusicHandler::levelMusicHandler().startNewTrack(0);
    // The INT_MAX test has to come first, because adding the fade length to INT_MAX would overflow
    // a signed int.
    if (_fadeOutStart != INT_MAX && c > _fadeOutStart + FADE_OUT_LENGTH && !_endCalled) {
        _endCalled = true;
        MenuManager::playIntroPart2(*ArenaState::i().character);
    }
    TutorialView::update();
}

// The scripted move has the last word up to frame 1540, since its requests come after the base's.
// From then on only the base camera acts, and only while the cannon is moving.
void IntroView::updateCamera() {
    const auto core = arenaCore();
    if (core && core->isCannonMoving())
        ArenaView::updateCamera();
    const double t = double(_frame - CAMERA_MOVE_START) / CAMERA_MOVE_LENGTH;
    if (t > 1)
        return;
    const double f = clamp01(t);
    requestCamera(lerp(CAMERA_START_POS, CAMERA_END_POS, ease(f)), 0);
    // Two zooms meet at frame 1140: the slow one from 1.2 ends at 1 just as the camera move starts
    // at 1, so there is no jump. The move then widens to 0.5 at frame 1340 and returns to 1 at
    // 1540.
    const double z = clamp01(double(_frame - INITIAL_ZOOM_START) / INITIAL_ZOOM_LENGTH);
    const double zoom = z < 1 ? INITIAL_ZOOM_INITIAL + (INITIAL_ZOOM_END - INITIAL_ZOOM_INITIAL) * ease(z)
                              : CAMERA_START_ZOOM + (CAMERA_MID_ZOOM - CAMERA_START_ZOOM) * ease(f, true);
    requestZoom(zoom, 0);
}

void IntroView::unload() {
    TutorialView::unload();
    SceneText::remove(_text);
    _text = nullptr;
}

// The wave.

namespace {

/// A whole number drawn uniformly from [low, high).
int wholeIn(int low, int high) {
    // A draw of 0.25 for [-10, 10) gives -10 + 5 = -5. Every call uses up one seeded draw, so
    // adding, dropping or reordering calls changes all later values of the flight.
    return low + static_cast<int>(std::floor(WorldRandom::seeded().next() * (high - low)));
}

double realIn(double low, double high) {
    return low + (high - low) * WorldRandom::seeded().next();
}

} // namespace

Wave::Wave(int size, int timeBetweenWaves, double strength)
    : _size(size), _timeBetweenWaves(timeBetweenWaves), _display(platform::create<platform::Sprite>()),
      strength(strength) {
    for (int i = 0; i < BODY_ELEMENTS; ++i) {
        // The draws run in a fixed order: picture size, speed, then the two pivots. For a wave of
        // 300 the pivots lie within 150 of the centre on each axis, and that offset is the radius
        // on which the blob circles.
        auto blob = element(wholeIn(100, 200), 0.3);
        blob.display->pivotX = wholeIn(-size / 2, size / 2);
        blob.display->pivotY = wholeIn(-size / 2, size / 2);
        _body.push_back(std::move(blob));
    }
    double along = size / 2.0;
    for (int i = 0; i < TAIL_ELEMENTS; ++i) {
        // Sizes fall with the square of f: for a wave of 300 they are 300, 243, 192 and so on down
        // to 3. Each blob is placed a quarter of the previous one's size further right, at 150,
        // 225, 285.75.
        const double f = 1 - i / 10.0;
        const double imageSize = size * f * f;
        auto blob = element(imageSize, 0.7);
        blob.display->x = along;
        // Keeps the lower edges level as the blobs shrink: y plus half the picture is always size
        // / 2 - 50, or 100 for a wave of 300, apart from the small random pivots set below.
        blob.display->y = (size - imageSize) / 2 - 50;
        along += imageSize / 4;
        blob.display->pivotX = wholeIn(-10, 10);
        blob.display->pivotY = wholeIn(-10, 10);
        _tail.push_back(std::move(blob));
    }
    _display->x = position.x;
    _display->y = position.y;
}

WaveElement Wave::element(double imageSize, double opacity) {
    WaveElement blob;
    blob.display = platform::create<platform::Sprite>();
    const auto& handle = TextureList::i().waveElement;
    blob.image = platform::create<platform::Image>(handle ? handle->texture : nullptr);
    // Measured in the picture's own space, so that the pivot is its middle and it turns about its
    // centre at whatever size it is then given.
    const auto local = blob.image->getBounds(blob.image.get());
    blob.image->pivotX = local.width / 2;
    blob.image->pivotY = local.height / 2;
    blob.image->setWidth(imageSize);
    blob.image->setHeight(imageSize);
    blob.image->alpha = opacity;
    blob.image->blendMode = platform::BlendMode::ADD;
    blob.speed = realIn(0.05, 0.15);
    blob.display->addChild(blob.image);
    _display->addChild(blob.display);
    return blob;
}

// Moves the body blobs only; their sizes and speeds, and the whole tail, stay as built. It takes
// two seeded draws for each blob.
void Wave::randomiseWave() {
    for (auto& blob : _body) {
        blob.display->pivotX = wholeIn(-_size / 2, _size / 2);
        blob.display->pivotY = wholeIn(-_size / 2, _size / 2);
    }
}

void Wave::update(double cannonX) {
    // The body's blobs circle the centre without turning themselves; the tail's spin where they are.
    for (auto& blob : _body) {
        blob.display->rotation += blob.speed;
        blob.image->rotation -= blob.speed;
    }
    for (auto& blob : _tail)
        blob.display->rotation += blob.speed;
    position.x -= 10;
    // A countdown of -1 means the wave is crossing, above 0 that it is waiting, and 0 that it may
    // return. A wave of 300 starting at 2500 moves 10 a frame and first lies beyond -300 on its
    // 281st update.
    if (position.x < -_size && _countdown == -1)
        _countdown = _timeBetweenWaves;
    if (_countdown > 0)
        --_countdown;
    // At 0 the wave stays away for as long as the cannon is at 1500 or further, and comes back on
    // the first frame that finds it short of that.
    if (_countdown == 0 && cannonX < 1500) {
        position.x = 2500;
        randomiseWave();
        _countdown = -1;
    }
    _display->x = position.x;
    _display->y = position.y;
}

bool Wave::isInside(Vec2 at) const {
    // The hit area is a circle around the body's centre, 270 in radius for a size of 300; the tail
    // does not count.
    return std::hypot(at.x - position.x, at.y - position.y) < 0.9 * _size;
}

// Between worlds.

void BetweenWorldsView::setUp() {
    TutorialView::setUp();
    // Read once, so the card, the wave and the ending all follow the same type. The discarded
    // cardOf call below serves for its throw: an unknown type fails here rather than at the title
    // frame.
    _type = GameState::i().bewteenWorldsType;
    (void)cardOf(_type);
    _fadeCount = -1;
    const Vec2 stage = Utils::getScreenSize();
    _letterbox = platform::create<platform::Sprite>();
    const auto bar = [&](double x, double y, double w, double h) {
        auto quad = platform::create<platform::Quad>(w, h, 0x000000);
        quad->x = x;
        quad->y = y;
        _letterbox->addChild(quad);
    };
    // The camera holds the window's middle at the centre of the stage, at a zoom that fits its width: no stage
    // of 960 pixels or wider shows more than its own height of world above or below that middle.
    const double middle = WINDOW.y + WINDOW.height / 2, sideHeight = 2 * (stage.y + 300);
    // On a stage of 960 by 640 the middle is 200 and the side bars run from -740 to 1140, while
    // the camera at zoom 0.5 shows -440 to 840.
    bar(0, WINDOW.y - 2000, 2 * stage.x, 2000);
    bar(0, WINDOW.bottom(), 2 * stage.x, 2000);
    bar(-2000, middle - sideHeight / 2, 2000, sideHeight);
    bar(WINDOW.right(), middle - sideHeight / 2, 2000, sideHeight);
    _canvas->addChild(_letterbox);
    streamClouds();
    addChild(_overlayCanvas);
    takeOff(_nextActionHint);
    takeOff(_hintArrows);
    _deck->cannonControlMode();
    addChild(_deck);
    _fadeScreenGraphic->alpha = 1;
    // Added after the deck, so that the black covers the buttons too.
    addChild(_fadeScreenGraphic);
    if (const auto core = arenaCore())
        core->startCannonMoving(false);
}

void BetweenWorldsView::streamClouds() {
    // The flight's own band of clouds over the top of the scene, in the look of the world ahead, shown whatever
    // the graphics options say.
    const platform::Rect band{-500, -250, 4000, 200};
    // Turns the style number, counted from 1, into an index from 0: style 3 gives 2, and both 0
    // and 1 give 0.
    const int world = std::max(0, ArenaState::i().levelStyleId() - 1);
    // The earlier clouds are detached before their pointers are replaced; otherwise they would go
    // on being drawn with no member left to reach them.
    takeOff(_backgroundClouds);
    takeOff(_foregroundAnimation);
    _backgroundClouds = platform::create<IntroForegroundAnimation>(world, band);
    _backgroundClouds->alpha = 0.7;
    _backgroundClouds->speedMultiplier = 0.5;
    _backgroundCloudsCanvas->addChild(_backgroundClouds);
    _foregroundAnimation = platform::create<IntroForegroundAnimation>(world, band);
    _foregroundAnimation->alpha = 0.6;
    _foregroundCanvas->addChild(_foregroundAnimation);
}

void BetweenWorldsView::startAction() {
    TutorialView::startAction();
}

void BetweenWorldsView::update() {
    if (_unloaded)
        return;
    const auto keep = self<BetweenWorldsView>();
    const int c = ++_frame;
    if (c == START_WIND_SOUND)
        MusicHandler::setState("intro2");
    if (c == TITLE_TEXT_START) {
        const auto card = cardOf(_type);
        _title = ChapterVerse::create(card.chapter, card.verse, card.chapterText, card.verseText);
        SceneText::show(_title, 2000);
    } else if (c == TITLE_TEXT_TOTAL) {
        SceneText::hide(_title, 1000);
    }
    const auto core = arenaCore();
    if (c == START_MOVING && core)
        core->startCannonMoving(true);
    _fadeScreenGraphic->alpha = 1 - clamp01(double(c - FADE_IN_START) / FADE_IN_LENGTH);
    TutorialView::update();
    // The base update may have unloaded the view. The reference taken above keeps this check
    // valid, and the rest of the frame is skipped.
    if (_unloaded)
        return;
    if (c > FADE_IN_TOTAL)
        _fadeScreenGraphic->alpha = clamp01(double(c - _fadeOutStart) / FADE_OUT_LENGTH);
    const auto& cannon = ArenaState::i().cannon();
    // The flight ends on the right, just past the window's edge at 1920, or by falling below 500,
    // since y grows downwards. _finished also stops the wave from pushing the cannon during the
    // fade.
    if (cannon && !_finished && (cannon->pos().x > 2000 || cannon->pos().y > 500)) {
        _finished = true;
        _fadeOutStart = c;
        MusicHandler::setState("noMusic");
    }
    if (cannon && cannon->body()) {
        // Shifts the drawn skin off its turning point in proportion to the spin: an angular
        // velocity of 10 moves it by 0.3. The body itself is not touched.
        if (const auto skin = getSkin(*cannon))
            skin->pivotX = cannon->body()->angularVelocity() * 0.03;
    }
    // Tried on every frame from 277 until a wave exists. Types 0 and 1 also wait for the cannon to
    // pass 900, while types 2 and 3 start at once.
    if (!_wave && c > 276 && cannon) {
        const auto kind = waveOf(_type);
        if (kind && (!kind->needsDistance || cannon->pos().x > 900))
            startWave();
    }
    updateWave();
    if (_fadeOutStart != INT_MAX && c > _fadeOutStart + FADE_OUT_LENGTH && !_endCalled)
        finishedIntro();
}

void BetweenWorldsView::startWave() {
    const auto kind = waveOf(_type);
    if (!kind)
        return;
    _wave = std::make_unique<Wave>(kind->size, kind->timeBetween, kind->strength);
    // Beneath the letterbox, so that it enters and leaves the scene behind the black bars.
    _canvas->addChildAt(_wave->display(), _canvas->getChildIndex(*_letterbox));
}

void BetweenWorldsView::updateWave() {
    if (!_wave)
        return;
    const auto& cannon = ArenaState::i().cannon();
    // Without a cannon the distance counts as 0, so the wave keeps coming round.
    _wave->update(cannon ? cannon->pos().x : 0);
    const auto model = std::dynamic_pointer_cast<IntroModel>(arenaCore());
    if (!_finished && cannon && cannon->body() && _wave->isInside(cannon->pos())) {
        const auto& body = cannon->body();
        // Applied on every frame of contact, so the push adds up the longer the cannon stays
        // inside. It points left and slightly up, through the centre of mass, which leaves the
        // turning to the angular impulse.
        body->applyLinearImpulse({-_wave->strength, -3}, body->worldCenter());
        body->applyAngularImpulse(50);
        _spinCounter = 30;
    }
    if (!model)
        return;
    // After a hit the counter drops from 30 to 29 in the same frame and the correction speed
    // becomes 39, then falls by one a frame back to 10. While the cannon stays inside, the counter
    // is refilled and the value holds at 39.
    if (_spinCounter > 0) {
        --_spinCounter;
        model->correctRotationSpeed = 10 + _spinCounter;
    } else {
        model->correctRotationSpeed = 10;
    }
}

void BetweenWorldsView::finishedIntro() {
    _endCalled = true;
    const Character& character = GameCookie::i().currentCharacter();
    // The last flight has no next world, so it branches off before any level list is looked up.
    if (_type == GameState::OUTRO) {
        MenuManager::playOutro(character);
        return;
    }
    const auto& levels = LevelList::i().getLevelIds(GameCookie::i().getCurrentWorldId(character));
    if (!levels.empty())
        MenuManager::playLevel(levels.front(), *ArenaState::i().character);
}

void BetweenWorldsView::updateCamera() {
    // A fixed view centred on (960, 200) that does not follow the cannon. The zoom fits 1920 world
    // pixels to the stage's width: 960 wide gives 0.5.
    requestCamera({WINDOW.x + WINDOW.width / 2, WINDOW.y + WINDOW.height / 2}, 0);
    requestZoom(Utils::getScreenSize().x / 960 / 2, 0);
}

void BetweenWorldsView::unload() {
    TutorialView::unload();
    // _title is still held after it was hidden at frame 130, so it is passed on here whether or
    // not it is showing.
    SceneText::remove(_title);
    _title = nullptr;
}

// The outro.

void OutroView::setUp() {
    ArenaView::setUp();
    _fadeCount = -1;
    takeOff(_nextActionHint);
    takeOff(_hintArrows);
    takeOff(_deck);
    _fadeScreenGraphic->alpha = 1;
    addChild(_fadeScreenGraphic);
    if (ArenaState::i().character == &Character::DART)
        setGroundFade(0, false);
    // All targets start dimmed; the first one is lit again at BRING_BACK_TARGET.
    for (const auto& target : ArenaState::i().targets())
        target->lowLight();
}

void OutroView::update() {
    if (_unloaded)
        return;
    const auto keep = self<OutroView>();
    const int c = ++_frame;
    if (c == START_MUSIC)
        MusicHandler::setState("intro");
    _fadeScreenGraphic->alpha = 1 - clamp01(double(c - FADE_IN_START) / FADE_IN_LENGTH);
    const auto core = coreOf(_arenaModel);
    if (c == START_JELLY_MOVING && core)
        core->startCannonMoving(false);
    // The counter has to exceed 40, so a flap comes every 41 frames, first at frame 691. It goes
    // straight to the model because this view's own startAction is empty, which keeps the player's
    // input out.
    if (c > START_JELLY_MOVING && !_flappingStopped && ++_flapCounter > FLAP_SPEED) {
        _flapCounter = 0;
        _arenaModel->startAction();
    }
    auto& arena = ArenaState::i();
    if (c == REMOVE_JELLY) {
        // Copies the pointer, so the cannon stays alive while the arena removes it.
        if (const auto cannon = arena.cannon())
            arena.remove(cannon);
        _flappingStopped = true;
    }
    if (c == BRING_BACK_TARGET && !arena.targets().empty())
        arena.targets().front()->relight();
    if (c > FADE_OUT_START)
        _fadeScreenGraphic->alpha = clamp01(double(c - FADE_OUT_START) / FADE_OUT_LENGTH);
    // Leaves 80 frames of black after the fade ends at 1480. The return keeps the base update from
    // running once the main menu has been asked for.
    if (c > END_OUTRO && !_endCalled) {
        _endCalled = true;
        MenuManager::showMain(&GameCookie::i().currentCharacter());
        return;
    }
    ArenaView::update();
}

void OutroView::updateCamera() {
    const double t = double(_frame - CAMERA_MOVE_START) / CAMERA_MOVE_LENGTH;
    if (t > 1)
        return;
    const double f = clamp01(t);
    Vec2 goal = lerp(CAMERA_START_POS, CAMERA_END_POS, ease(f));
    // Bends the straight path into an arc: halfway, at frame 420, the line is at (850, 300) and
    // the lift of 400 puts the camera at (850, -100), just as the zoom is at its widest, 0.75.
    // Both ends of the path are unaffected.
    goal.y -= 400 * clamp01(ease(f, true));
    requestCamera(goal, 0);
    requestZoom(CAMERA_START_ZOOM + (CAMERA_MID_ZOOM - CAMERA_START_ZOOM) * ease(f, true), 0);
}
