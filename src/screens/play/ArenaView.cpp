/*
 * Draws the arena and turns mouse and key input into events for the controller. setUp stacks the
 * layers, whose order decides what covers what, and builds two decks: one for play and one for the
 * flight after the win. Each frame, update steps the fade, trails and skins and then asks for a
 * camera position by event; the actual move comes back later through moveScreen, moveScreenTo or
 * zoomScreen. The shell in ArenaState steers much of this, and the counters since launch and
 * explosion time the camera and the deck's fading. An unload may happen in the middle of a frame,
 * so update tests for it repeatedly.
 */
#include "screens/play/ArenaView.h"

#include "core/Config.h"
#include "core/cookies/GraphicsCookie.h"
#include "core/events/OptionsEvent.h"
#include "graphics/background/ForegroundAnimation.h"
#include "graphics/background/ParalaxBackground.h"
#include "graphics/background/ParalaxBackgroundLayer.h"
#include "graphics/meshes/BorderMesh.h"
#include "graphics/meshes/TriangleMesh.h"
#include "graphics/particles/ParticleManager.h"
#include "graphics/particles/Trail.h"
#include "graphics/pointers/RadarPointer.h"
#include "graphics/terrain/LevelGraphics.h"
#include "gui/input/InputDevices.h"
#include "gui/skins/Skin.h"
#include "gui/tweens/EasingUtils.h"
#include "gui/utils/DisplayUtils.h"
#include "platform/physics/Body.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TextField.h"
#include "screens/MenuManager.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/ArenaController.h"
#include "screens/play/EndLevelAnimation.h"
#include "screens/play/NextActionHint.h"
#include "sounds/LevelMusicHandler.h"
#include "sounds/MusicHandler.h"
#include "world/GameState.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/arena/abilities/Ability.h"
#include "world/arena/abilities/AbilityDeck.h"
#include "world/arena/replays/Replay.h"
#include "world/blocks/Block.h"
#include "world/blocks/Shell.h"
#include "world/blocks/Shockwave.h"
#include "world/blocks/decals/Decal.h"
#include "world/blocks/levelBlocks/Cannon.h"
#include "world/blocks/levelBlocks/ViscousBlock.h"
#include "world/blocks/levelBlocks/targets/Target.h"
#include "world/levels/Level.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::Vec2;

// Builds a test for skins whose object is a T. A skin without an object fails it, since
// dynamic_cast of a null pointer gives null.
template <class T>
SkinClassTest objectsOf() {
    return [](const Skin& skin) { return dynamic_cast<const T*>(skin.skinnable().get()) != nullptr; };
}

// The returned test keeps a string_view, not a copy, so the text must outlive it. The callers here
// pass string literals, which do.
SkinClassTest skinNamed(std::string_view name) {
    return [name](const Skin& skin) { return skin.skinnable() && skin.skinnable()->skinClass() == name; };
}

// A skin with no object, or with one that is not a PhysicsObject, counts as other and so is no
// level element.
ObjectKind kindOf(const Skin& skin) {
    const auto* object = dynamic_cast<const PhysicsObject*>(skin.skinnable().get());
    return object ? object->kind() : ObjectKind::other;
}

/// The cannons and the creature's mother tentacles keep their colour in every fade.
bool keepsColourAlways(const Skin& skin) {
    const auto name = skin.skinnable() ? skin.skinnable()->skinClass() : std::string_view{};
    return name == "CannonSkin" || name == "CannonDartSkin" || name == "TentaclesSkin";
}

// These kinds keep their colour when setGroundFade is told not to fade level elements.
bool isLevelElement(const Skin& skin) {
    switch (kindOf(skin)) {
    case ObjectKind::target:
    case ObjectKind::blueBrambles:
    case ObjectKind::star:
    case ObjectKind::blueFlames:
    case ObjectKind::bouncer:
    case ObjectKind::coin:
    case ObjectKind::rock: return true;
    default: return false;
    }
}

// Puts one value in all three colour bytes: 0.5 gives 127, hence 0x7F7F7F. Brightness must stay
// within 0 to 1, as a larger value would spill into the neighbouring byte; the fade methods cap
// theirs at 1.
std::uint32_t grey(double brightness) {
    const auto c = std::uint32_t(255 * brightness);
    return (c << 16) | (c << 8) | c;
}

Vec2 stageSize() {
    return Utils::getScreenSize();
}

// Walks the tree below the node depth first and appends each Mesh it meets. The node itself is not
// tested, and a mesh that is also a container still has its children searched.
template <class Mesh>
void collectMeshes(const platform::DisplayObject& node, std::vector<std::shared_ptr<TriangleMesh>>& found) {
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&node);
    if (!container)
        return;
    for (const auto& child : container->children()) {
        if (auto mesh = std::dynamic_pointer_cast<Mesh>(child))
            found.push_back(mesh);
        collectMeshes<Mesh>(*child, found);
    }
}

/// A velocity look-ahead: x by 25 l and y by 18 l, capped in length, scaled by the arena's speed.
Vec2 lookAhead(Vec2 velocity, double l, double cap) {
    Vec2 goal{velocity.x * 25 * l, velocity.y * 18 * l};
    const double length = std::hypot(goal.x, goal.y);
    // Scaling both parts by the same factor keeps the direction. With velocity (4, 0) and l of 0.5
    // the goal is (50, 0); a cap of 40 scales it by 0.8 to (40, 0). A zero velocity skips the
    // division.
    if (length > cap)
        goal = goal * (cap / length);
    // Applied after the cap, so slow motion also shortens a look-ahead that was capped.
    return goal * ArenaState::i().timeDilation;
}

bool isFadeFreeLevel(const Level& level) {
    if (level.character != &Character::FIREBALL)
        return false;
    // A lower-case copy makes the name searches below ignore case. The cast to unsigned char is
    // needed because tolower is undefined for negative values other than EOF.
    std::string name = level.levelFileName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return level.isFirstFewLevels() || name.find("outro") != std::string::npos ||
           name.find("firstball") != std::string::npos || name.find("jumpdamnit") != std::string::npos;
}

} // namespace

// The base is built before the members, so it receives copies of the model pointer before the last
// line moves that pointer into the member.
ArenaView::ArenaView(std::shared_ptr<ArenaModel> arenaModel, const std::shared_ptr<ArenaController>& arenaController)
    : SkinsView(arenaModel, arenaController, ArenaState::shared()), _arenaModel(std::move(arenaModel)),
      _arenaController(arenaController) {}

void ArenaView::setUp() {
    _picturesOnShow.emplace();
    // Layers registered before the base set-up lie below the default skin layer.
    const auto decalsBehind = addSpecialtyCanvas(objectsOf<Decal>(), true);
    addSpecialtyCanvas(skinNamed("GrapplingHookSkin"));
    const auto decals = addSpecialtyCanvas(objectsOf<Decal>());
    SkinsView::setUp();

    const auto me = self<ArenaView>();
    _arenaModel->listen<&ArenaView::shellLaunched>(ArenaEvent::SHELL_LAUNCHED, me);
    _arenaModel->listen<&ArenaView::shellExploded>(ArenaEvent::SHELL_EXPLODED, me);
    _arenaModel->listen<&ArenaView::shakeScreen>(ArenaEvent::SHAKE_SCREEN, me);
    auto& options = GraphicsCookie::i();
    options.listen<&ArenaView::onWavingGrass>(OptionsEvent::WAVING_GRASS_CHANGED, me);
    options.listen<&ArenaView::onShowUi>(OptionsEvent::SHOW_UI_CHANGED, me);
    options.listen<&ArenaView::onShowTime>(OptionsEvent::SHOW_TIME_CHANGED, me);
    const bool showUiOption = options.getOption(GraphicsCookie::SHOW_UI);

    auto& particles = ParticleManager::i();
    _lowerParticleCanvas = particles.lowerParticleCanvas;
    // Each insertion pushes later children up. The lower particles enter at 2, the trails then
    // take 2 and the hints 3, which leaves the particles at 4, above both trail layers.
    _canvas->addChildAt(_lowerParticleCanvas, 2);
    _trailCanvas = platform::create<platform::Sprite>();
    _trailHintCanvas = platform::create<platform::Sprite>();
    _canvas->addChildAt(_trailCanvas, 2);
    _canvas->addChildAt(_trailHintCanvas, 3);

    _background = ParalaxBackground::shared();
    addChildAt(_background, 0);
    // The option decides only whether the cloud animations are attached. Both are created
    // regardless, because update steps them each frame and the option can be switched on during
    // play.
    const bool clouds = options.getOption(GraphicsCookie::WAVING_SHADER);
    // Style ids count from 1 here and the animations take an index from 0, so style 1 becomes
    // world 0.
    const int world = ArenaState::i().levelStyleId() - 1;
    _backgroundCloudsCanvas = platform::create<platform::Sprite>();
    _backgroundClouds = platform::create<ForegroundAnimation>(world);
    _backgroundClouds->speedMultiplier = 0.5;
    if (clouds)
        _backgroundCloudsCanvas->addChild(_backgroundClouds);
    // The backdrop and clouds are children of the view and not of _canvas, so camera moves of the
    // canvas do not carry them along.
    addChildAt(_backgroundCloudsCanvas, 1);

    addSpecialtyCanvas(objectsOf<ViscousBlock>(), true);
    addSpecialtyCanvas(objectsOf<Target>());
    addSpecialtyCanvas(skinNamed("CannonSkin"));
    addSpecialtyCanvas(skinNamed("CannonDartSkin"));

    _terrainCanvasBackground = platform::create<platform::Sprite>();
    _terrainCanvas = platform::create<platform::Sprite>();
    _canvas->addChild(_terrainCanvasBackground);
    _canvas->addChild(_terrainCanvas);
    // Added after the terrain canvases so that these decals are drawn over the ground.
    _canvas->addChild(decals);
    (void)decalsBehind;
    _middleParticleCanvas = particles.middleParticleCanvas;
    _highParticleCanvas = particles.highParticleCanvas;
    _canvas->addChild(_middleParticleCanvas);
    _canvas->addChild(_highParticleCanvas);

    _foregroundAnimation = platform::create<ForegroundAnimation>(world);
    _foregroundCanvas = platform::create<platform::Sprite>();
    _canvas->addChild(_foregroundCanvas);
    if (clouds)
        _foregroundCanvas->addChild(_foregroundAnimation);

    addSpecialtyCanvas(objectsOf<Shockwave>());
    _endlevelAnimationCanvas = platform::create<platform::Sprite>();
    _canvas->addChild(_endlevelAnimationCanvas);

    _nextActionHint = platform::create<NextActionHint>();
    _overlayCanvas = platform::create<platform::Sprite>();
    addChild(_overlayCanvas);
    addLevelOverlays();
    _hintArrows = platform::create<platform::Sprite>();
    // Levels whose file name contains "firstLevel" get no target pointers. Unlike the fade test
    // above, this search minds the case.
    if (Level::i()->levelFileName.find("firstLevel") == std::string::npos) {
        for (const auto& target : ArenaState::i().targets()) {
            auto skin = getSkin(*target);
            if (!skin)
                continue;
            // The last argument tells the pointer whether the level has overlays, so
            // addLevelOverlays has to run before this loop.
            auto pointer = platform::create<RadarPointer>(skin, target, _overlayCanvas->numChildren() > 0);
            _hintArrows->addChild(pointer);
            _targetPointers.push_back(pointer);
        }
    }

    const Vec2 stage = stageSize();
    // A stage 1920 wide gives a scale of 1, and one 960 wide gives 0.5. At 1920 by 1080 the deck
    // then sits at y = 1080 - 270 = 810.
    _uiScale = stage.x / 960 / 2;
    const auto level = Level::i();
    // Handed to the decks as a function, so they can ask for the current answer instead of keeping
    // the one from set-up.
    const auto isOutro = [] { return GameState::i().isOutro(); };
    const auto placeDeck = [&](const std::shared_ptr<AbilityDeckInterface>& deck) {
        deck->setScale(_uiScale);
        deck->x = -5;
        deck->y = stage.y - 270 * _uiScale;
    };
    _deck = platform::create<AbilityDeckInterface>(AbilityDeck::forLevel(*level), isOutro);
    _deck->onStarIconFilled = [](Vec2 at) { ParticleManager::i().getStarIcon(at); };
    placeDeck(_deck);
    if (showUiOption) {
        _canvas->addChild(_nextActionHint);
        addChild(_hintArrows);
        addChild(_deck);
    }
    // Registered even when the interface is hidden, because the model needs the deck to turn
    // presses into abilities.
    _arenaModel->registerDeck(_deck);

    // Prepared now but left off the screen until finishedLevel puts it in place of the first deck.
    _cannonDeck = platform::create<AbilityDeckInterface>(AbilityDeck::forLevel(*level), isOutro);
    _cannonDeck->cannonControlMode();
    placeDeck(_cannonDeck);

    particles.uiParticleCanvas = self<platform::Sprite>();

    _gameTime = platform::create<platform::TextField>(100, 100, "test", "MoolBoran", 40, 0xFFFFFF);
    _gameTime->y = -10;
    if (options.getOption(GraphicsCookie::SHOW_TIME))
        addChild(_gameTime);

    // Must come before the ground fade below, which colours the meshes that this call collects.
    drawLevel();

    // The quad reaches past the stage by 15 percent of its height above and below: on a stage 1000
    // high it runs from -150 to 1150.
    _fadeScreenGraphic = platform::create<platform::Quad>(stage.x, stage.y * 1.3, 0x000000);
    _fadeScreenGraphic->y = -stage.y * 0.15;
    if (!GameState::i().editingLevel)
        addChild(_fadeScreenGraphic);

    setBackgroundFade(1);
    // An amount of 0 brings the ground down to the minimum brightness, while targets, stars and
    // the other level elements keep their colour.
    if (ArenaState::i().character == &Character::DART)
        setGroundFade(0, false);

    // The flag only carries the result of the level test to the next line and ends up false; what
    // lasts is _fadeDeck, which lets the deck fade out after a launch.
    _pauseIfScreenPressed = isFadeFreeLevel(*level);
    _fadeDeck = Config::FADE_DECK && !_pauseIfScreenPressed;
    _pauseIfScreenPressed = false;
}

// Can run again at any time: the old graphics are detached and unloaded before new ones are made.
// Without terrain the view is left with no ground and an empty mesh list.
void ArenaView::drawLevel() {
    _terrainCanvas->removeChildren();
    _terrainCanvasBackground->removeChildren();
    _groundGraphics.clear();
    if (_levelGraphics)
        _levelGraphics->unload();
    _levelGraphics = nullptr;
    const auto* terrain = ArenaState::i().terrain();
    if (!terrain)
        return;
    _levelGraphics = platform::create<LevelGraphics>(*terrain, Level::i()->islandSkins, GameState::i().editingLevel);
    _terrainCanvas->addChild(_levelGraphics->levelForeground);
    _terrainCanvasBackground->addChild(_levelGraphics->levelBackground);
    // All triangle meshes of the background take part in the ground fade, but of the foreground
    // only the border meshes do.
    collectMeshes<TriangleMesh>(*_levelGraphics->levelBackground, _groundGraphics);
    collectMeshes<BorderMesh>(*_levelGraphics->levelForeground, _groundGraphics);
}

void ArenaView::update() {
    if (_unloaded)
        return;
    // Keeps the view alive to the end of the frame, as the steps below may unload it and drop the
    // last outside reference.
    const auto keep = self<ArenaView>();
    ArenaState::i().screenPos = hackPos2();
    // The end animation is stepped here and again after the camera has been updated. Either step
    // may unload the view, hence the test after each.
    if (_endLevelAnimation)
        _endLevelAnimation->update();
    if (_unloaded)
        return;
    stepOpeningFade();
    const auto& flying = ArenaState::i().shell();
    for (std::size_t i = 0; i < _trails.size(); ++i) {
        // Only the newest trail follows the flying shell. Older ones, or all of them when no shell
        // flies, are updated without a new point.
        const bool newest = i + 1 == _trails.size();
        _trails[i]->update(newest && flying ? std::optional<Vec2>(flying->pos()) : std::nullopt);
    }
    stepDeckFadeBack();
    _backgroundClouds->update();
    _foregroundAnimation->update();
    // Loops over a copy, so the loop stays valid if a pointer's update leads to hideUi, which
    // clears the list.
    for (const auto& pointer : std::vector(_targetPointers))
        pointer->update(*_canvas);
    SkinsView::update();
    updateCamera();
    updateScreenShake();
    const auto& shell = ArenaState::i().shell();
    _nextActionHint->update(shell.get(), _deck.get());
    if (_endLevelAnimation)
        _endLevelAnimation->update();
    if (_unloaded)
        return;
    if (const auto replay = ArenaState::i().replay())
        _gameTime->text = replay->timeFormatted();
}

// Camera, shake and brightness.

void ArenaView::requestCamera(Vec2 goal, double easing, bool easeIn) {
    GameEvent event(GameEvent::MOVE_SCREEN_TO);
    event.delta = goal;
    event.easing = easing;
    event.easeIn = easeIn;
    dispatchEvent(event);
}

void ArenaView::requestZoom(double zoom, double easing) {
    GameEvent event(GameEvent::ZOOM_SCREEN_TO);
    event.zoomDelta = zoom;
    event.easing = easing;
    dispatchEvent(event);
}

void ArenaView::updateCamera() {
    auto& arena = ArenaState::i();
    if (tutorialPaused) {
        // Half a stage added to the corner position gives the centre of the present picture, so
        // the request holds the camera where it is.
        requestCamera(hackPos() + stageSize() / 2, 0);
        // Ends a linger that is still counting, so the first frame after the pause without a shell
        // goes straight back to the cannon.
        if (_cameraLingerTimer != -1)
            _cameraLingerTimer = 0;
        return;
    }
    if (const auto& shell = arena.shell()) {
        ++_timeSinceLaunch;
        const double l = std::clamp(_timeSinceLaunch / 30.0, 0.0, 1.0);
        const Vec2 velocity = shell->body() ? shell->body()->linearVelocity() : Vec2{};
        const Vec2 goal = lookAhead(velocity, l, LOOK_AHEAD_CAP) + shell->pos();
        // Over the first 30 updates of a flight the easing climbs from 3 to 5; at 15, l is 0.5 and
        // the easing 4. A recent bounce adds an extra amount that shrinks evenly to nothing over
        // the linger time.
        double easing = 5 * (0.4 * l + 0.6);
        if (shell->timeSinceBounce() < BOUNCE_CAMERA_LINGER_TIME)
            easing += BOUNCE_CAMERA_LINGER_AMOUNT * (1 - double(shell->timeSinceBounce()) / BOUNCE_CAMERA_LINGER_TIME);
        requestCamera(goal, easing);
        return;
    }
    // Fires once when the linger has run out. Below that the timer just counts on into the
    // negative and does not meet 0 again until an explosion or a tutorial pause sets it. After the
    // win the camera is left alone.
    if (_cameraLingerTimer == 0 && !_trailerFadingOut) {
        if (arena.cannon())
            requestCamera(arena.cannon()->pos(), 50);
        _cameraLingerTimer = -1;
        return;
    }
    --_cameraLingerTimer;
}

// Shakes on every second update while the strength is at least 3. The counter counts shakes, not
// frames, and holds the strength until it reaches 0; then each shake multiplies it by 0.6. An
// explosion starts at 120 with a count of 0, so its shakes use 72, 43.2, 25.9 and so on, and the
// eighth, at about 2, is the last.
void ArenaView::updateScreenShake() {
    if (_screenShakeAmount < 3)
        return;
    if (--frameOff > 0)
        return;
    frameOff = 2;
    if (_screenShakeCounter <= 0)
        _screenShakeAmount *= 0.6;
    --_screenShakeCounter;
    std::uniform_real_distribution<double> offset(-_screenShakeAmount / 2, _screenShakeAmount / 2);
    // Moves the canvas alone, from wherever it now stands, so the backdrop stays still during a
    // shake.
    _canvas->x += offset(_shakeRandom);
    _canvas->y += offset(_shakeRandom);
}

void ArenaView::startScreenShake(double amount, int length) {
    _screenShakeAmount = amount;
    _screenShakeCounter = length;
}

void ArenaView::shakeScreen(platform::Event& event) {
    // A missing amount becomes 0, which is under the shake threshold and so also ends a shake in
    // progress.
    if (auto* arena = dynamic_cast<ArenaEvent*>(&event))
        startScreenShake(arena->amount.value_or(0), arena->length);
}

// Negative amounts count as 0, the minimum brightness is added, and the sum is capped at 1. A
// negative index colours all layers; otherwise only the layer with that index changes.
void ArenaView::setBackgroundFade(double amount, int index) {
    const double a = std::min(std::max(amount, 0.0) + backgroundFadeMinimum(), 1.0);
    _backgroundBrightness = a;
    if (!_background)
        return;
    const auto& layers = _background->layers();
    for (std::size_t n = 0; n < layers.size(); ++n) {
        if (index >= 0 && std::size_t(index) != n)
            continue;
        // The first layer uses the square and so darkens faster: at 0.5 it gets 0.25, a grey of
        // 63, while the others get 127.
        const std::uint32_t colour = grey(n == 0 ? a * a : a);
        for (const auto& image : layers[n]->images())
            image->setColor(colour);
    }
}

void ArenaView::setGroundFade(double amount, bool fadeLevelElements) {
    const double a = std::min(std::max(amount, 0.0) + backgroundFadeMinimum(), 1.0);
    // At the lowest brightness the blue part is doubled, so fully dimmed ground looks bluish
    // instead of plain grey. With a minimum of 0.1, red and green would be 0.1 and blue 0.2.
    const double b = a <= backgroundFadeMinimum() ? 2 * backgroundFadeMinimum() : a;
    _groundBrightness = a;
    for (const auto& mesh : _groundGraphics) {
        mesh->colour.multiplier.r = a;
        mesh->colour.multiplier.g = a;
        mesh->colour.multiplier.b = b;
    }
    for (const auto& [object, skin] : _skins) {
        // Skipped skins keep the colour they have now; they are not set back to full brightness.
        if (keepsColourAlways(*skin) || (!fadeLevelElements && isLevelElement(*skin)))
            continue;
        skin->setColour(grey(a));
    }
}

// The backdrop follows every move and zoom of the camera, each of its layers at its own depth.

void ArenaView::moveScreen(Vec2 delta) {
    SkinsView::moveScreen(delta);
    if (_background)
        _background->move(delta);
}
void ArenaView::moveScreenTo(Vec2 pos) {
    SkinsView::moveScreenTo(pos);
    if (_background)
        _background->moveTo(pos);
}
void ArenaView::zoomScreen(double factor) {
    SkinsView::zoomScreen(factor);
    if (_background)
        _background->zoom(factor);
}

// Input.

void ArenaView::mouseDown(MouseEvent& event) {
    if (!GameState::i().running || !Level::i()->levelOptions.startStop || !event.pos)
        return;
    // The pause is lifted before the press is handled, so even a press in the ignored corner below
    // ends it.
    if (tutorialPaused)
        unPause();
    const Vec2 pos = *event.pos;
    const Vec2 stage = stageSize();
    // The square at the lower left, 320 pixels wide on a 1920 stage, is the deck's and is tested
    // first. It therefore wins over the ignored top right corner should the two overlap on a small
    // stage.
    const double corner = std::floor(320 * _uiScale);
    if (pos.x < corner && pos.y > stage.y - corner) {
        startAction();
        return;
    }
    if (pos.x > stage.x - CORNER && pos.y < CORNER)
        return;
    startAction();
}

// The position is not looked at, so a release ends the action wherever the pointer has gone.
void ArenaView::mouseUp(MouseEvent&) {
    if (!GameState::i().running || !Level::i()->levelOptions.startStop)
        return;
    endAction();
}

void ArenaView::keyDown(platform::KeyboardEvent& event) {
    // Comes before the running test, so any key lifts a tutorial pause even while the game is not
    // running.
    if (tutorialPaused)
        unPause();
    if (!GameState::i().running)
        return;
    const int key = int(event.keyCode);
    if (InputDevices::compareKeys(key, Config::KEYS_DO_ACTION))
        startAction();
    if (!Config::DEBUG_MODE)
        return;
    auto& music = MusicHandler::levelMusicHandler();
    if (key == 'C') {
        _arenaModel->startCannonMoving(false);
    } else if (key == 'F') {
        finishedLevel(true);
    } else if (key == 'R') {
        ParticleManager::i().killAllParticles();
        clearTrails();
        MenuManager::playLevel(15, Character::FIREBALL);
    } else if (key >= '1' && key <= '4') {
        // Key 1 gives chord 0 and key 4 gives chord 3.
        music.changeChord(key - '1');
    } else if (key == 'N') {
        music.startNewTrack();
    }
}

void ArenaView::keyUp(platform::KeyboardEvent& event) {
    if (!GameState::i().running)
        return;
    if (InputDevices::compareKeys(int(event.keyCode), Config::KEYS_DO_ACTION))
        endAction();
}

void ArenaView::startAction() {
    const double paused = GameState::i().paused;
    // Presses are refused while a pause is well under way but not in a hit-stop, where the factor
    // is exactly 0. Just after a pause begins the factor is 0.99, so presses still count until it
    // has eased below 0.5.
    if (_inputDisabled || (paused > 0 && paused < 0.5) || MenuManager::isShowingStageMenu())
        return;
    _actionButtonDown = true;
    _deck->animateButtonPress();
    if (_endLevelAnimation)
        _endLevelAnimation->deckTriggered();
    if (_deck->highlightAbility()) {
        // Sent before START_ACTION: the controller answers by lifting the pause and dropping the
        // highlight, and then the press itself is passed on.
        ArenaEvent hide(ArenaEvent::STOP_HILIGHTING_BUTTON);
        dispatchEvent(hide);
    }
    ArenaEvent event(ArenaEvent::START_ACTION);
    dispatchEvent(event);
}

void ArenaView::endAction() {
    // Cleared even while input is disabled, so the button does not stay marked as held when the
    // release comes during that time.
    _actionButtonDown = false;
    if (_inputDisabled)
        return;
    ArenaEvent event(ArenaEvent::END_ACTION);
    dispatchEvent(event);
}

void ArenaView::pause() {
    ArenaEvent event(ArenaEvent::PAUSE);
    dispatchEvent(event);
}

void ArenaView::unPause() {
    tutorialPaused = false;
    ArenaEvent event(ArenaEvent::UN_PAUSE);
    dispatchEvent(event);
}

void ArenaView::hilightButton() {
    _deck->setHighlightAbility(true);
}
void ArenaView::stopHilightButton() {
    _deck->setHighlightAbility(false);
}
void ArenaView::starCollected() {
    _deck->starCollected();
}
void ArenaView::abilityStarted(const std::shared_ptr<Ability>& ability) {
    // The state goes to the newest trail, which belongs to the latest launch. Before the first
    // launch there is none to change.
    if (_trails.empty() || !ability)
        return;
    switch (ability->id()) {
    case Ability::EXPLODE: _trails.back()->setState(Trail::EXPLODE); break;
    case Ability::GRAPPLING_HOOK: _trails.back()->setState(Trail::GRAPPLE); break;
    case Ability::DIRECTIONAL_ROCKET_CLICK:
    case Ability::FORWARD_ROCKET_CLICK: _trails.back()->setState(Trail::THRUSTING); break;
    case Ability::BALL_ABILITY_HOLD: _trails.back()->setState(Trail::BALL); break;
    default: break;
    }
}

void ArenaView::abilityEnded() {
    if (!_trails.empty())
        _trails.back()->setState(Trail::NORMAL);
}

void ArenaView::clearTrails() {
    for (const auto& trail : _trails)
        trail->clear();
    _trails.clear();
    _trailCanvas->removeChildren();
    _trailHintCanvas->removeChildren();
}
void ArenaView::changeDeck() {
    // Refills the same deck object, so the model's registration of it stays valid.
    _deck->setupDeck(AbilityDeck::forLevel(*Level::i()));
}

// The opening fade, the deck's fading and the trail hooks.

void ArenaView::stepOpeningFade() {
    // True only until the count drops, so the camera jumps to the cannon once, with no easing, at
    // the start of the fade.
    if (_fadeCount == FADE_IN_LENGTH) {
        if (const auto& cannon = ArenaState::i().cannon())
            requestCamera(cannon->pos(), 0);
    }
    if (_fadeCount > 0) {
        --_fadeCount;
        _fadeScreenGraphic->alpha = std::clamp(double(_fadeCount) / FADE_IN_LENGTH, 0.0, 1.0);
    } else if (_fadeCount == 0) {
        _fadeScreenGraphic->removeFromParent();
        // The value -1 matches neither branch, so the finished fade costs nothing in later frames.
        _fadeCount = -1;
    }
}

void ArenaView::stepDeckFadeBack() {
    if (ArenaState::i().shell())
        return;
    // Testing for exactly 90 starts the fade once per explosion, after 90 updates without a shell.
    // The count is raised whether or not the deck needs fading.
    if (++_timeSinceExploded == 90 && _deck->alpha < 1)
        EasingUtils::fadeIn(_deck, 1000);
}

void ArenaView::shellLaunched(platform::Event&) {
    if (const auto& cannon = ArenaState::i().cannon())
        requestCamera(cannon->pos(), 2);
    // Restarts the look-ahead ramp, so the camera begins on the shell itself and leans ahead
    // gradually.
    _timeSinceLaunch = 0;
    if (const auto& shell = ArenaState::i().shell()) {
        auto trail = platform::create<Trail>(ParticleManager::i().scheduler);
        trail->addPoint(shell->pos());
        _trailCanvas->addChild(trail);
        _trailHintCanvas->addChild(trail->hintCanvas);
        _trails.push_back(trail);
    }
    // Only a fully visible deck starts to fade, so a launch during a running fade does not start
    // another.
    if (_deck->alpha == 1 && _fadeDeck)
        EasingUtils::fadeOut(_deck, 3000);
    _nextActionHint->shellLaunched();
}

void ArenaView::shellExploded(platform::Event&) {
    if (const auto& shell = ArenaState::i().shell()) {
        const double l = std::clamp(_timeSinceLaunch / 30.0, 0.0, 1.0);
        // Uses the velocity from before the explosion, so the camera drifts on the way the shell
        // was heading. The easing is 30 times that of the flight, from 90 to 150 before any bounce
        // extra.
        const Vec2 goal = lookAhead(shell->previousVelocity(), l, EXPLOSION_LOOK_AHEAD_CAP) + shell->pos();
        double easing = 5 * (0.4 * l + 0.6) * 30;
        if (shell->timeSinceBounce() < BOUNCE_CAMERA_LINGER_TIME)
            easing += BOUNCE_CAMERA_LINGER_AMOUNT * (1 - double(shell->timeSinceBounce()) / BOUNCE_CAMERA_LINGER_TIME);
        requestCamera(goal, easing, false);
    }
    if (!_trails.empty()) {
        if (const auto& shell = ArenaState::i().shell())
            _trails.back()->addPoint(shell->pos());
    }
    // The previous shot's trail stays for comparison during the next flight and goes when that
    // shell explodes. After the second explosion the list thus holds only the second trail.
    if (_trails.size() > 1) {
        const auto oldest = _trails.front();
        oldest->clear();
        oldest->removeFromParent();
        oldest->hintCanvas->removeFromParent();
        _trails.erase(_trails.begin());
    }
    _cameraLingerTimer = Config::CAMERA_LINGER_TIME;
    startScreenShake(120, 0);
    _timeSinceExploded = 0;
    _nextActionHint->shellExploded();
}

// The end of the level.

void ArenaView::finishedLevel(bool trailerFadeOut) {
    _trailerFadingOut = true;
    EasingUtils::fadeOut(_deck, 300, true);
    if (GraphicsCookie::i().getOption(GraphicsCookie::SHOW_UI)) {
        addChild(_cannonDeck);
        EasingUtils::fadeIn(_cannonDeck, 300);
    }
    // Done even with the interface hidden, since presses in the final flight must reach the cannon
    // deck.
    _arenaModel->registerDeck(_cannonDeck);
    // From here on button presses, visibility and option changes act on the cannon deck.
    _deck = _cannonDeck;
    // A flight already under way is cancelled first, so two animations do not steer the same view.
    if (_endLevelAnimation)
        _endLevelAnimation->cancel();
    _endLevelAnimation = platform::create<EndLevelAnimation>(self<ArenaView>(), _arenaModel, trailerFadeOut);
}

// Options.

void ArenaView::onWavingGrass(platform::Event& event) {
    if (auto* options = dynamic_cast<OptionsEvent*>(&event))
        changeForegroundOption(options->newVal);
}

void ArenaView::onShowUi(platform::Event& event) {
    if (auto* options = dynamic_cast<OptionsEvent*>(&event))
        showUiChanged(options->newVal);
}

void ArenaView::onShowTime(platform::Event& event) {
    if (auto* options = dynamic_cast<OptionsEvent*>(&event))
        showTimeChanged(options->newVal);
}

void ArenaView::changeForegroundOption(bool on) {
    if (!_foregroundAnimation)
        return;
    if (on) {
        _foregroundCanvas->addChild(_foregroundAnimation);
        _backgroundCloudsCanvas->addChild(_backgroundClouds);
    } else if (_foregroundAnimation->parent()) {
        _foregroundAnimation->removeFromParent();
        _backgroundClouds->removeFromParent();
    }
}

void ArenaView::showUiChanged(bool on) {
    if (on) {
        _canvas->addChild(_nextActionHint);
        addChild(_hintArrows);
        // Turning the option off acts only when all three parts are on screen.
        addChild(_deck);
    } else if (_nextActionHint->parent() && _hintArrows->parent() && _deck->parent()) {
        _nextActionHint->removeFromParent();
        _hintArrows->removeFromParent();
        _deck->removeFromParent();
    }
}

void ArenaView::showTimeChanged(bool on) {
    if (on)
        addChild(_gameTime);
    else
        _gameTime->removeFromParent();
}

void ArenaView::showUi() {
    _deck->visible = true;
}

void ArenaView::hideUi() {
    // The arrows stop following their targets for good, as showUi does not refill this list.
    _targetPointers.clear();
    _deck->visible = false;
    _nextActionHint->shellExploded();
}

void ArenaView::reset() {
    SkinsView::reset();
    clearTrails();
    _endlevelAnimationCanvas->removeChildren();
}

// Takes the terrain off the screen but keeps _levelGraphics, which the next drawLevel or the
// unload releases.
void ArenaView::clear() {
    reset();
    _terrainCanvas->removeChildren();
    _terrainCanvasBackground->removeChildren();
    ParticleManager::i().killAllParticles();
}

void ArenaView::unload() {
    if (_unloaded)
        return;
    // Set first, so an update in progress stops at its next test and a second call does nothing.
    _unloaded = true;
    SkinsView::unload();
    // These canvases come from the shared ParticleManager and outlive the view, so they are
    // detached here and not thrown away.
    _lowerParticleCanvas->removeFromParent();
    _middleParticleCanvas->removeFromParent();
    _highParticleCanvas->removeFromParent();
    auto& particles = ParticleManager::i();
    // Cleared only if it is still this view, because a newer one may already have put itself
    // there.
    if (particles.uiParticleCanvas.get() == this)
        particles.uiParticleCanvas = nullptr;
    // The backdrop is shared as well, so it is reset before being let go. The null pointer then
    // makes later camera moves and fades pass it by.
    _background->reset();
    particles.killAllParticles();
    clearTrails();
    _background->removeFromParent();
    _background = nullptr;
    if (_levelGraphics)
        _levelGraphics->unload();
    _picturesOnShow.reset();
    const auto me = self<ArenaView>();
    _arenaModel->unlisten<&ArenaView::shellLaunched>(ArenaEvent::SHELL_LAUNCHED, me);
    _arenaModel->unlisten<&ArenaView::shellExploded>(ArenaEvent::SHELL_EXPLODED, me);
    _arenaModel->unlisten<&ArenaView::shakeScreen>(ArenaEvent::SHAKE_SCREEN, me);
    // The options object lives on after the level; without these calls a changed option would
    // still reach an unloaded view.
    auto& options = GraphicsCookie::i();
    options.unlisten<&ArenaView::onWavingGrass>(OptionsEvent::WAVING_GRASS_CHANGED, me);
    options.unlisten<&ArenaView::onShowUi>(OptionsEvent::SHOW_UI_CHANGED, me);
    options.unlisten<&ArenaView::onShowTime>(OptionsEvent::SHOW_TIME_CHANGED, me);
    _deck->removeEventListeners();
    // Cancelled before the pointer is dropped, because others may still hold the animation.
    if (_endLevelAnimation)
        _endLevelAnimation->cancel();
    _endLevelAnimation.reset();
    // The view and its controller hold each other while the level plays; an unloaded level lets go.
    _arenaController.reset();
}
