/*
 * Drives the front screen: setUp() prepares the drawn clip, puts buttons on it and makes two clip
 * controllers, one for the world carousel and one for the intro and outro of the whole screen.
 * _currentWorld changes at the key press or click, while the carousel turns after it and is
 * compared with it when it stops. Opening a world, a dialog or the other character's menu goes
 * through MenuManager. Callbacks that need the menu hold it weakly, because the menu itself owns
 * the controllers that hold some of those callbacks.
 */
#include "screens/menus/MainMenu.h"

#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/events/MenuEvent.h"
#include "core/utils/LogText.h"
#include "core/utils/Utils.h"
#include "gui/QuibUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/ClipController.h"
#include "gui/widgets/QuibButton.h"
#include "gui/widgets/QuibSelectBox.h"
#include "online/services/GameServerManager.h"
#include "platform/clips/TextField.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/menus/MenuSounds.h"
#include "world/levels/LevelList.h"

#include <string>

using platform::clips::Clip;
using platform::clips::SimpleButton;

namespace {
constexpr std::uint32_t SILHOUETTE = 0x252525;
constexpr double SECOND_CHARACTER_ALPHA = 0.8;

// Gives null for a missing parent, and also when the path ends at something that is not a
// SimpleButton, so a caller need not check the parent first.
std::shared_ptr<SimpleButton> buttonIn(const std::shared_ptr<Clip>& parent, std::string_view path) {
    return parent ? std::dynamic_pointer_cast<SimpleButton>(parent->find(path)) : nullptr;
}
} // namespace

// The character is kept as a reference and recognised by its address, so pass Character::DART or
// Character::FIREBALL itself; a copy of Dart would be treated as the other character.
MainMenu::MainMenu(const Character& character)
    : StageMenu(ScreenClips::create("SprMainMenu")), _currentCharacter(character) {}

void MainMenu::setUp() {
    StageMenu::setUp();
    GameCookie::i().setCurrentCharacter(_currentCharacter);
    if (!_gfx)
        return;
    if (auto splash = _gfx->member("splashLayer"))
        splash->removeFromParent();
    // The controller is made even if the carousel clip is missing, which is why later code tests
    // _worldSelect->clip as well as _worldSelect.
    _worldSelect = platform::create<ClipController>(_gfx->member("worldSelect"));
    _mainController = platform::create<ClipController>(_gfx);
    _gfx->gotoAndStop(1);

    auto ui = _gfx->member("uiLayer");
    const bool dart = &_currentCharacter == &Character::DART;
    // The Dart picture goes wherever Dart stands: in the large front slot when Dart is played,
    // otherwise in the smaller slot beside the front character.
    if (auto slot = dart ? _gfx->member("primaryCharacter") : (ui ? ui->member("secondaryCharacter") : nullptr)) {
        slot->removeChildren();
        if (auto picture = ScreenClips::create("SprMainMenuDart"))
            slot->addChild(picture);
    }
    lockSecondCharacter();
    buildButtons();
    setWorldAnimations();

    // A saved world outside the carousel is pulled to its nearest end: 0 becomes 1 and 7 becomes
    // 4. The label name built below relies on that range.
    _currentWorld = std::clamp(GameCookie::i().getCurrentWorldId(_currentCharacter), 1, WORLD_COUNT);
    if (_worldSelect && _worldSelect->clip)
        _worldSelect->gotoLabel("world" + std::to_string(_currentWorld));

    // The links are partly one-way: left from the options leads to the whale button, but the whale
    // gets no right neighbour, because buttonInput() uses left and right there to turn the
    // carousel.
    _firstButton = _whaleButton;
    if (_whaleButton && _optionsButton)
        buttonUpDownRelationship(_whaleButton, _optionsButton);
    if (_optionsButton && _whaleButton)
        _optionsButton->leftNeighbour = _whaleButton;
    if (_optionsButton && _creditsButton)
        buttonLeftRightRelationship(_optionsButton, _creditsButton);

    setVisibility();
    if (ui)
        if (auto version = ui->memberAs<platform::clips::TextField>("version"))
            version->setText("v" + logText::of(Config::VERSION));
    if (Config::DEBUG_MODE)
        buildDebugLevelSelect();
    if (Config::MOBILE_VERSION)
        _gfx->forEach([](Clip& clip) { clip.stop(); });
    // The listener is added after the carousel was placed on the saved world. It holds the menu
    // weakly, as a strong pointer would tie menu, controller and listener into a ring that is
    // never freed.
    if (_worldSelect) {
        std::weak_ptr<MainMenu> weak = self<MainMenu>();
        _worldSelect->addEventListener(ClipController::COMPLETE, [weak](platform::Event&) {
            if (auto menu = weak.lock())
                menu->carouselStopped();
        });
    }
}

// Walks the labels and keeps the last one at or before the current frame. With world1 at frame 1
// and world2 at frame 20, frame 25 gives 2. The name must be "world" and a single character, as
// the digit is read from position 5. Without a timeline the chosen world is returned, so
// carouselStopped() sees no difference.
int MainMenu::shownWorld() const {
    if (!_worldSelect || !_worldSelect->clip || !_worldSelect->clip->timeline())
        return _currentWorld;
    int shown = 1;
    const int frame = _worldSelect->clip->currentFrame();
    for (const auto& label : _worldSelect->clip->timeline()->labels())
        if (label.frame <= frame && label.name.size() == 6 && label.name.starts_with("world"))
            shown = label.name[5] - '0';
    return shown;
}

// Runs at each stop, so a longer way is covered in steps. Two quick presses of next from world 1
// choose world 3; if the carousel stops at 2, then 2 < 3 sends it forwards again, and at 3 it
// rests.
void MainMenu::carouselStopped() {
    // A second press while the carousel turns has already moved the chosen world on: turn on to it.
    const int shown = shownWorld();
    if (shown < _currentWorld)
        _worldSelect->playForwards();
    else if (shown > _currentWorld)
        _worldSelect->playBackwards();
}

// The unlocked state is read once here and captured by the click listener, so a character unlocked
// later needs a newly set up menu. While locked, a click plays a sound and does nothing else.
void MainMenu::lockSecondCharacter() {
    auto ui = _gfx->member("uiLayer");
    auto second = ui ? ui->member("secondaryCharacter") : nullptr;
    if (!second)
        return;
    second->setAlpha(SECOND_CHARACTER_ALPHA);
    const bool unlocked = GameCookie::i().hasUnlockedDart();
    if (!unlocked) {
        // Multiplying the colours by 0 wipes the drawing, and the offset then paints what is left
        // in one flat grey; the alpha multiplier of 1 keeps the outline.
        platform::ColorTransform flat;
        flat.multiplier = {0, 0, 0, 1};
        // Reading the lowest byte is enough because all three channels are equal: 0x25 is 37, and
        // 37 / 255 is about 0.145.
        const float level = float((SILHOUETTE & 0xFF) / 255.0);
        flat.offset = {level, level, level, 0};
        second->setColorTransform(flat);
    }
    std::weak_ptr<MainMenu> weak = self<MainMenu>();
    second->addEventListener("click", [weak, unlocked](platform::Event&) {
        auto menu = weak.lock();
        if (!menu || !menu->takesInput())
            return;
        if (unlocked)
            menu->swapCharacters();
        else
            MenuSounds::play("buttonClick");
    });
    QuibButton::initCustomCursors(*second);
}

void MainMenu::buildButtons() {
    std::weak_ptr<MainMenu> weak = self<MainMenu>();
    // Turns a method into a click function that does nothing once the menu is gone.
    auto act = [weak](void (MainMenu::*method)()) {
        return [weak, method] {
            if (auto menu = weak.lock())
                (menu.get()->*method)();
        };
    };
    auto ui = _gfx->member("uiLayer");
    QuibButton::replaceButton(buttonIn(ui, "containerWorldNext.worldNext"), act(&MainMenu::nextWorld), {}, {}, false);
    QuibButton::replaceButton(buttonIn(ui, "containerWorldPrev.worldPrev"), act(&MainMenu::prevWorld), {}, {}, false);
    _whaleButton = QuibButton::replaceButton(_gfx->memberAs<SimpleButton>("whaleDummyButton"),
                                             act(&MainMenu::startWorld), {}, {}, false);
    // The carousel's clips count from 0 and the worlds from 1, so startWorld0 opens world 1 and
    // startWorld3 opens world 4.
    if (auto carousel = _gfx->member("worldSelect"))
        for (int world = 1; world <= WORLD_COUNT; ++world)
            QuibButton::replaceButton(
                buttonIn(carousel, "startWorld" + std::to_string(world - 1) + ".button"),
                [weak, world] {
                    if (auto menu = weak.lock())
                        menu->openWorld(world);
                },
                {}, {}, false);
    _optionsButton = QuibButton::replaceButton(
        buttonIn(ui, "optionsButton.button"), [] { MenuManager::showOptionsMenu(); }, Utils::localize("Options"), {},
        false);
    _creditsButton = QuibButton::replaceButton(
        buttonIn(ui, "creditsButton.button"), [] { MenuManager::showCreditsMenu(); }, Utils::localize("Credits"), {},
        false);
    QuibButton::replaceButton(
        buttonIn(ui, "editorButton.button"),
        [weak] {
            if (auto menu = weak.lock()) {
                MenuEvent e(MenuEvent::LOAD_EDITOR);
                menu->dispatchEvent(e);
            }
        },
        Utils::localize("LevelEditor"), {}, false);
    auto scores = [] { GameServerManager::i().openAllHighScores(); };
    QuibButton::replaceButton(buttonIn(ui, "gameCenterButton"), scores, {}, {}, false);
    QuibButton::replaceButton(buttonIn(ui, "googlePlayButtonScores"), scores, {}, {}, false);
    QuibButton::replaceButton(
        buttonIn(ui, "googlePlayButtonCheevos"), [] { GameServerManager::i().openCheevos(); }, {}, {}, false);
}

// Copies a finish state of 1 or 2 into the saved previous state when the two differ. With any
// other state the previous one is left as it was.
void MainMenu::setWorldAnimations() {
    GameCookie& cookie = GameCookie::i();
    for (int world = 1; world <= WORLD_COUNT; ++world) {
        const int state = cookie.getWorldFinishState(world, _currentCharacter);
        if ((state == 2 || state == 1) && cookie.getWorldPreviousState(world, _currentCharacter) != state)
            cookie.setWorldPreviousState(world, _currentCharacter, state);
    }
}

// Removes what does not belong to this platform or build. On mobile the two game services are
// asked separately, so one can lose its buttons while the other keeps them.
void MainMenu::setVisibility() {
    auto ui = _gfx->member("uiLayer");
    auto drop = [](const std::shared_ptr<Clip>& parent, std::string_view name) {
        if (parent)
            if (auto child = parent->member(name))
                child->removeFromParent();
    };
    if (!Config::MOBILE_VERSION) {
        drop(_gfx, "logoNames_Mobile");
        for (const char* name : {"gameCenterButton", "googlePlayButtonScores", "googlePlayButtonCheevos"})
            drop(ui, name);
    } else {
        if (!GameServerManager::iosGameCenterSupported()) {
            Utils::log("MainMenu not supporting iosGameCenter");
            drop(ui, "gameCenterButton");
        }
        if (!GameServerManager::googleGamesSupported()) {
            Utils::log("MainMenu not supporting googleGames");
            drop(ui, "googlePlayButtonScores");
            drop(ui, "googlePlayButtonCheevos");
        }
    }
    if (!Config::DEBUG_MODE)
        for (const char* name : {"characterFireballButton", "characterDartButton", "editorButton"})
            drop(ui, name);
}

void MainMenu::buildDebugLevelSelect() {
    _debugLevelSelect = platform::create<QuibSelectBox>(ScreenClips::create("QuibSelectBoxGraphic"));
    const LevelList& list = LevelList::i();
    const int count = int(list.levelNames().size());
    // Counting starts at 1, so entry 0 of the level names is not offered, and an id without XML is
    // skipped. The id is stored with each label, so gaps in the list do not shift the choice.
    for (int id = 1; id < count; ++id) {
        auto xml = list.getLevelXml(id);
        if (!xml)
            continue;
        const auto& root = xml->root();
        _debugLevelSelect->addLabelValue(std::string(root.attribute("name").value()) + "(" + std::to_string(id) + ")" +
                                             root.attribute("fileName").value(),
                                         id);
    }
    _debugLevelSelect->setX(10);
    _debugLevelSelect->setY(0);
    _gfx->addChild(_debugLevelSelect);
    std::weak_ptr<MainMenu> weak = self<MainMenu>();
    _debugLevelSelect->addEventListener(QuibSelectBox::SELECTED_CHANGED_EVENT, [weak](platform::Event&) {
        if (auto menu = weak.lock())
            menu->levelSelectChanged();
    });
}

// Holding Control opens the chosen level in the editor. Otherwise it is played as Fireball,
// whichever character this menu shows.
void MainMenu::levelSelectChanged() {
    const auto& data = _debugLevelSelect->selectedData();
    if (!data || !data->value)
        return;
    const int id = *data->value;
    Utils::log("Starting level from debug dropdown: " + std::to_string(id));
    if (UiServices::isKeyHeld(Config::keys::CONTROL))
        MenuManager::editLevel(id);
    else
        MenuManager::playLevel(id, Character::FIREBALL);
}

// Goes back to frame 1 first, so the intro plays from its beginning at every start.
void MainMenu::start() {
    StageMenu::start();
    if (_mainController && _mainController->clip) {
        _mainController->clip->gotoAndStop(1);
        _mainController->playForwards();
    }
}

// With no button selected yet, the keys count as being on the carousel, so left and right turn it
// at once. Up, down and forward go on to the base menu even there.
void MainMenu::buttonInput(int button) {
    if (!takesInput())
        return;
    const bool onCarousel = !_selectedButton || _selectedButton == _whaleButton;
    if (onCarousel && button == MenuManager::BUTTON_LEFT)
        prevWorld();
    else if (onCarousel && button == MenuManager::BUTTON_RIGHT)
        nextWorld();
    else
        StageMenu::buttonInput(button);
}

// The number stops at the last world and does not wrap round: next in world 4 leaves it at 4. It
// changes before the turn ends, so startWorld() in mid-turn opens the world being turned to.
void MainMenu::nextWorld() {
    if (!_worldSelect)
        return;
    _currentWorld = std::min(_currentWorld + 1, WORLD_COUNT);
    _worldSelect->playForwards();
}

void MainMenu::prevWorld() {
    if (!_worldSelect)
        return;
    _currentWorld = std::max(_currentWorld - 1, 1);
    _worldSelect->playBackwards();
}

void MainMenu::startWorld() {
    openWorld(_currentWorld);
}

// Both the whale button and the drawn world buttons come through here, so this one test keeps them
// from opening a map while the menu takes no input.
void MainMenu::openWorld(int world) {
    if (!takesInput())
        return;
    MenuManager::loadOvermap(world, &_currentCharacter);
}

// Asks for a new main menu, since the character is a reference and cannot be changed in this one.
void MainMenu::swapCharacters() {
    if (&_currentCharacter == &Character::DART) {
        Utils::log("load Fireball character");
        MenuManager::showMain(&Character::FIREBALL);
    } else {
        Utils::log("load Dart character");
        MenuManager::showMain(&Character::DART);
    }
}

// Input stops first, so nothing else can be chosen while the outro plays. Without a clip, or with
// an outro already running, it finishes at once. A null next menu gets the same outro as any
// screen other than the map.
void MainMenu::playOutro(const std::shared_ptr<Menu>& nextMenu) {
    stopInput();
    if (!_mainController || !_mainController->clip || _outroing) {
        finishedPlayOutro();
        return;
    }
    _outroing = true;
    const bool toMap = nextMenu && nextMenu->kind() == ScreenKind::Overmap;
    _mainController->gotoLabel(toMap ? "toOvermapOutro" : "toMainOutro");
    std::weak_ptr<MainMenu> weak = self<MainMenu>();
    _mainController->addEventListener(ClipController::COMPLETE, [weak](platform::Event&) {
        // The flag is cleared before finishing, so one outro is reported once even if the
        // controller completes again.
        if (auto menu = weak.lock(); menu && menu->_outroing) {
            menu->_outroing = false;
            menu->finishedPlayOutro();
        }
    });
    _mainController->playForwards();
}

// Listeners and flag go before the base class unloads, so a late completion cannot report an outro
// for a menu that has already left.
void MainMenu::unload() {
    if (_mainController)
        _mainController->removeEventListeners();
    if (_worldSelect)
        _worldSelect->removeEventListeners();
    _outroing = false;
    StageMenu::unload();
}
