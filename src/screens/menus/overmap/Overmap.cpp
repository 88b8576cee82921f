/*
 * Builds one world's map and turns clicks and keys into walks or screen changes. Setup settles the
 * character and world with the cookie, loads the world's drawing, wraps its clips in pips, and
 * stands the avatar on one of them. Input then meets in two methods: startMovingToPip sends the
 * avatar off, and startLevel picks the next screen from the pip's state. Both pips and avatar hold
 * the map weakly, and a walk is cancelled whenever the map starts to leave.
 */
#include "screens/menus/overmap/Overmap.h"

#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/events/MenuEvent.h"
#include "core/utils/Utils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibButton.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/StageModalMenu.h"
#include "screens/menus/overmap/Avatar.h"
#include "screens/menus/overmap/MapPip.h"
#include "world/levels/LevelList.h"

#include <cmath>
#include <numbers>
#include <string>

using platform::clips::SimpleButton;

namespace {
constexpr int KEY_ALT = 18;
constexpr int ISLANDS_PER_WORLD = 4;

template <std::size_t N>
bool matches(int keyCode, const std::array<int, N>& keys) {
    return std::find(keys.begin(), keys.end(), keyCode) != keys.end();
}
} // namespace

Overmap::Overmap(int worldId, const Character* character, bool fromLaterWorld, bool fromPreviousWorld)
    : StageMenu(ScreenClips::create("SprOvermap")), worldId(worldId), character(character),
      _fromLaterWorld(fromLaterWorld), _fromPreviousWorld(fromPreviousWorld) {}

void Overmap::setUp() {
    StageMenu::setUp();
    GameCookie& cookie = GameCookie::i();
    // Whatever the caller left out is read from the cookie, and whatever it gave is written there.
    // The character is settled first because the current world is stored per character.
    if (!character)
        character = &cookie.currentCharacter();
    else
        cookie.setCurrentCharacter(*character);
    if (worldId <= 0)
        worldId = cookie.getCurrentWorldId(*character);
    else
        cookie.setCurrentWorldId(worldId, *character);
    updateIslands();
    if (!_gfx)
        return;

    std::weak_ptr<Overmap> weak = self<Overmap>();
    QuibButton::replaceButton(
        _gfx->memberAs<SimpleButton>("backButton"),
        [weak] {
            // Refused while the map takes no input, so a press during a transition cannot ask for
            // another screen.
            if (auto map = weak.lock(); map && map->takesInput()) {
                MenuEvent e(MenuEvent::LOAD_MAIN);
                map->dispatchEvent(e);
            }
        },
        Utils::localize("GoBack"));

    // Any world id outside 1 to 3 gets the fourth drawing.
    const char* drawing = worldId == 1   ? "SprOvermapWorld1"
                          : worldId == 2 ? "SprOvermapWorld2"
                          : worldId == 3 ? "SprOvermapWorld3"
                                         : "SprOvermapWorld4";
    _worldGfx = ScreenClips::create(drawing);
    if (!_worldGfx)
        return;
    // Index 1 puts the drawing just above the lowest child and below the rest, such as the back
    // button if it lies higher. The min keeps the index valid when the clip has no children.
    _gfx->addChildAt(_worldGfx, std::min(1, _gfx->numChildren()));
    // The hint and the avatar both look up pips, so these must exist first.
    buildPips();
    if (worldId == 1)
        placeHint();

    if (auto figure = _gfx->member("avatar")) {
        // The figure moves from the menu clip into the world drawing, where the pips are, and
        // lands above the hint added before it.
        _avatar = platform::create<Avatar>(figure, weak);
        _worldGfx->addChild(figure);
    }
    // Coming back from a later world puts the avatar on the end pip, coming from the previous one
    // on the start pip; otherwise the saved index counts. With no pips the first case gives -1,
    // which is logged and set to 0, and the empty check below keeps that 0 from being used.
    int current = cookie.getCurrentPipIndex(worldId, *character);
    if (_fromLaterWorld)
        current = int(_pips.size()) - 1;
    else if (_fromPreviousWorld)
        current = 0;
    if (current < 0 || current >= int(_pips.size())) {
        Utils::logError("Invalid current pip:" + std::to_string(current));
        current = 0;
    }
    if (_avatar && !_pips.empty())
        _avatar->setCurrentPip(_pips[std::size_t(current)]);

    // Receives clicks that miss the pips, as a pip stops its own click from travelling up to here.
    _gfx->addEventListener("mouseUp", [weak](platform::Event&) {
        if (auto map = weak.lock(); map && map->_avatar && map->takesInput())
            map->_avatar->overmapClicked();
    });
}

// Brings each island's stored previous state up to its finish state, but only for states 1 and 2
// and only when they differ, so an unchanged island causes no write.
void Overmap::updateIslands() {
    GameCookie& cookie = GameCookie::i();
    for (int island = 0; island < ISLANDS_PER_WORLD; ++island) {
        const int state = cookie.getIslandFinishState(worldId, island, *character);
        if ((state == 2 || state == 1) && cookie.getIslandPreviousState(worldId, island, *character) != state)
            cookie.setIslandPreviousState(worldId, island, *character, state);
    }
}

// Keeps each pip's index equal to its place in _pips, which getPip and moveToward rely on. With
// clips pip1 to pip3 the start is 0, the levels are 1 to 3, and the end is 4. Clip k takes
// levels[k - 1], and the first missing clip name ends the run, so the names must have no gaps.
void Overmap::buildPips() {
    auto container = _worldGfx->member("pipContainer");
    if (!container) {
        Utils::logError("No pipContainer in the map of world " + std::to_string(worldId));
        return;
    }
    std::weak_ptr<Overmap> weak = self<Overmap>();
    const std::vector<int>& levels = LevelList::i().getLevelIds(worldId);
    _pips.push_back(
        platform::create<MapPip>(container->member("pipStart"), weak, 0, 0, *character, MapPip::STATE_START));
    int k = 1;
    for (; auto clip = container->member("pip" + std::to_string(k)); ++k) {
        int levelId = 0;
        // A clip with no level still becomes a pip, so the path stays whole, but its level id of 0
        // makes startLevel refuse it.
        if (int(levels.size()) < k)
            Utils::logError("Check LevelList: there are at least " + std::to_string(k) + " pips but only " +
                            std::to_string(levels.size()) + " levels.");
        else
            levelId = levels[std::size_t(k - 1)];
        _pips.push_back(platform::create<MapPip>(clip, weak, k, levelId, *character));
    }
    _pips.push_back(platform::create<MapPip>(container->member("pipEnd"), weak, k, 0, *character, MapPip::STATE_END));
}

void Overmap::placeHint() {
    std::shared_ptr<MapPip> target;
    // Skips the start and end pips: with five pips, i runs from 1 to 3. Writing i + 1 < size
    // rather than subtracting avoids unsigned wraparound on an empty list.
    for (std::size_t i = 1; i + 1 < _pips.size() && !target; ++i)
        if (_pips[i]->state() == MapPip::STATE_NEVER_WON)
            target = _pips[i];
    // With no unwon level left, the hint points at the end pip.
    if (!target && !_pips.empty())
        target = _pips.back();
    _levelToPlayHint = ScreenClips::create("SprPlayLevelHint");
    if (!_levelToPlayHint || !target)
        return;
    _levelToPlayHint->setPosition(target->pos());
    // Held still until start() plays it, so it does not run while the map is being set up.
    _levelToPlayHint->gotoAndStop(1);
    // The hint lies over its pip, so it must let the mouse through.
    _levelToPlayHint->setMouseEnabled(false);
    _levelToPlayHint->setMouseChildren(false);
    _worldGfx->addChild(_levelToPlayHint);
}

void Overmap::start() {
    StageMenu::start();
    if (_levelToPlayHint)
        _levelToPlayHint->play();
}

std::shared_ptr<MapPip> Overmap::getPip(int index) const {
    if (index < 0 || index >= int(_pips.size())) {
        Utils::logError("Couldn't fetch pip with index: " + std::to_string(index));
        return nullptr;
    }
    return _pips[std::size_t(index)];
}

// A pip the avatar already stands on starts at once, even when startOnArrival is false, since
// there is no walk to wait for.
void Overmap::startMovingToPip(const std::shared_ptr<MapPip>& pip, bool startOnArrival) {
    if (!_avatar || !pip)
        return;
    if (pip == _avatar->currentPip())
        startLevel(pip);
    else
        _avatar->moveTo(pip, startOnArrival);
}

// Chooses by state before looking at the level id, because the start and end pips carry level id 0
// and would otherwise be refused as pips without a level.
void Overmap::startLevel(const std::shared_ptr<MapPip>& pip) {
    if (!pip) {
        Utils::logError("Can't startLevel with a null pip in Overmap");
        return;
    }
    if (!takesInput())
        return;
    // The map is leaving: no walk may ask for a second screen.
    if (_avatar)
        _avatar->cancelWalk();
    const Character& who = *character;
    if (pip->state() == MapPip::STATE_END) {
        // The flags tell the next map where to stand the avatar. The end of world 2 loads world 3
        // on its start pip, and the start of world 3 loads world 2 on its end pip.
        if (worldId >= 1 && worldId <= 3)
            MenuManager::loadOvermap(worldId + 1, &who, false, true);
        else
            MenuManager::playOutro(who);
    } else if (pip->state() == MapPip::STATE_START) {
        if (worldId > 1)
            MenuManager::loadOvermap(worldId - 1, &who, true);
        else
            MenuManager::playIntro(who);
    } else if (pip->levelId() <= 0) {
        Utils::logError("Can't start level on this pip with no levelId");
    } else if (Config::DEBUG_MODE && UiServices::isKeyHeld(Config::keys::CONTROL)) {
        // Holding Control opens the level in the editor instead, in debug mode only.
        MenuManager::editLevel(pip->levelId());
    } else {
        MenuManager::playLevel(pip->levelId(), pip->character());
    }
}

void Overmap::keyDown(platform::KeyboardEvent& e) {
    // Keys belong to a dialog over the map, and the full-screen chords to the screen manager.
    if (dialogShowing() || !_avatar)
        return;
    const int key = int(e.keyCode);
    const bool shift = UiServices::isKeyHeld(Config::keys::SHIFT), alt = UiServices::isKeyHeld(KEY_ALT);
    if ((shift && (key == 70 || key == 76 || key == 13)) || (alt && key == 13))
        return;
    // The first matching key set wins. Directions are in screen coordinates, where y grows
    // downward, so down is {0, 1}.
    if (matches(key, Config::KEYS_GO_DOWN))
        moveToward({0, 1});
    else if (matches(key, Config::KEYS_GO_RIGHT))
        moveToward({1, 0});
    else if (matches(key, Config::KEYS_GO_LEFT))
        moveToward({-1, 0});
    else if (matches(key, Config::KEYS_GO_UP))
        moveToward({0, -1});
    else if (matches(key, Config::KEYS_START_LEVEL))
        startLevel(_avatar->currentPip());
    else if (matches(key, Config::KEYS_NEW_LEVEL) && shift) {
        MenuEvent event(MenuEvent::LOAD_EDITOR);
        dispatchEvent(event);
    }
}

// Looks for a modal menu among the manager's current stage menus; without a manager there can be
// none.
bool Overmap::dialogShowing() {
    auto* manager = MenuManager::i();
    if (!manager)
        return false;
    for (const auto& menu : manager->currentStageMenus())
        if (menu->kind() != ScreenKind::Notice && std::dynamic_pointer_cast<StageModalMenu>(menu))
            return true;
    return false;
}

// Steps to a neighbour on the path that lies less than 90 degrees off the pressed direction, and
// does nothing mid-walk. From (100, 100) with the next pip at (200, 150), right is about 27
// degrees off and passes, while left is about 153 off and fails. When both neighbours pass, the
// next one wins over the previous.
void Overmap::moveToward(platform::Vec2 direction) {
    if (!_avatar || _avatar->moving() || !_avatar->currentPip())
        return;
    const int i = _avatar->currentPip()->index();
    const platform::Vec2 at = _avatar->pos();
    auto passes = [&](int index) {
        if (index < 0 || index >= int(_pips.size()))
            return false;
        const platform::Vec2 p = _pips[std::size_t(index)]->pos();
        const platform::Vec2 toward{p.x - at.x, p.y - at.y};
        return std::abs(Utils::truncateAngle(Utils::angleBetween(direction, toward))) < std::numbers::pi / 2;
    };
    if (passes(i + 1))
        startMovingToPip(_pips[std::size_t(i) + 1]);
    else if (passes(i - 1))
        startMovingToPip(_pips[std::size_t(i - 1)]);
}

void Overmap::playOutro(const std::shared_ptr<Menu>& nextMenu) {
    // An arrival during the exit could start a level on a map that is already leaving.
    if (_avatar)
        _avatar->cancelWalk();
    StageMenu::playOutro(nextMenu);
}

void Overmap::unload() {
    if (_avatar)
        _avatar->dispose();
    StageMenu::unload();
    // The card and the highlight are static and outlive this map, so they are detached here; the
    // card itself is kept for the next map.
    MapPip::highlightedPip.reset();
    if (MapPip::fruitGfx)
        MapPip::fruitGfx->removeFromParent();
}
