/*
 * Ties one clip on the map to the state it shows, its hover card and its clicks. Setup caches the
 * clip's position, puts a QuibButton in its place, settles the state and only then listens for the
 * mouse. Hovering fills a single card shared by all pips and hangs it on the map drawing, while a
 * weak static remembers which pip owns it. Clicks are not acted on here beyond a sound: they go to
 * the Overmap, which is held weakly and checked at each use.
 */
#include "screens/menus/overmap/MapPip.h"

#include "core/cookies/GameCookie.h"
#include "core/utils/Utils.h"
#include "gui/QuibUtils.h"
#include "gui/widgets/QuibButton.h"
#include "platform/clips/TextField.h"
#include "screens/ScreenClips.h"
#include "screens/menus/MenuSounds.h"
#include "screens/menus/overmap/Overmap.h"
#include "world/levels/LevelList.h"

#include <algorithm>

using platform::clips::Clip;
using platform::clips::PointerEvent;
using platform::clips::SimpleButton;

std::weak_ptr<MapPip> MapPip::highlightedPip;
std::shared_ptr<Clip> MapPip::fruitGfx;

namespace {
constexpr double CARD_SHIFT = 50;
constexpr double CARD_HALF_WIDTH = 100;
} // namespace

MapPip::MapPip(std::shared_ptr<Clip> gfx, std::weak_ptr<Overmap> overmap, int index, int levelId,
               const Character& character, std::string fixedState)
    : _gfx(std::move(gfx)), _overmap(std::move(overmap)), _index(index), _levelId(levelId), _character(character),
      _fixedState(std::move(fixedState)) {}

// Without a clip the pip stays inert: its state is empty, its position unset, and nothing listens.
void MapPip::setUp() {
    Object::setUp();
    if (!_gfx)
        return;
    _pos = {_gfx->x(), _gfx->y()};
    // Has to come before setState, which strips markers from this button's original clips and
    // returns early when there is no button.
    _button = QuibButton::replaceButton(_gfx->memberAs<SimpleButton>("inner"), {}, {}, {}, false);
    setState(_fixedState.empty() ? GameCookie::i().getFinishedState(_levelId, _character) : _fixedState);
    // The pip owns the clip and the clip holds these listeners, so capturing a strong pointer
    // would form a cycle and keep both alive.
    std::weak_ptr<MapPip> weak = self<MapPip>();
    _gfx->addEventListener("mouseUp", [weak](platform::Event& e) {
        if (auto pip = weak.lock())
            if (auto* pointer = dynamic_cast<PointerEvent*>(&e))
                pip->click(*pointer);
    });
    _gfx->addEventListener("rollOver", [weak](platform::Event&) {
        if (auto pip = weak.lock())
            pip->rollOver();
    });
    _gfx->addEventListener("rollOut", [weak](platform::Event&) {
        if (auto pip = weak.lock())
            pip->rollOut();
    });
}

// Shows a state by removing the markers that do not fit, so "oneStar" keeps "incomplete" and loses
// "unwon" and "complete". Removal is one-way: a later call with another state cannot bring a
// removed marker back.
void MapPip::setState(const std::string& state) {
    _state = state;
    if (state == STATE_START || state == STATE_END || state == STATE_SANDBOX || !_button)
        return;
    const bool unwon = state == STATE_NEVER_WON;
    const bool incomplete = state == STATE_WON_NO_STARS || state == STATE_WON_ONE_STARS;
    const bool complete = state == STATE_WON_ALL_STARS;
    for (const auto& original : _button->originalButtons())
        for (const auto& inner : QuibUtils::buttonClasses(original, QuibUtils::isSymbol("SprPipInner")))
            for (const auto& [name, keep] :
                 {std::pair{"unwon", unwon}, std::pair{"incomplete", incomplete}, std::pair{"complete", complete}})
                if (!keep)
                    if (auto marker = inner->member(name))
                        marker->removeFromParent();
}

void MapPip::rollOver() {
    auto overmap = _overmap.lock();
    if (!overmap || !_gfx)
        return;
    // Created on the first hover and then kept for every later pip and map.
    if (!fruitGfx)
        fruitGfx = ScreenClips::create("SprPipFruit");
    if (!fruitGfx)
        return;
    const int world = overmap->worldId;
    std::string name;
    if (_state == STATE_END)
        name = world == 4 ? "The End" : "Next Chapter";
    else if (_state == STATE_START)
        name = world == 1 ? "Introduction" : "Previous Chapter";
    else if (const auto names = LevelList::i().levelNames(); _levelId >= 0 && _levelId < int(names.size()))
        name = names[std::size_t(_levelId)];
    const std::int32_t best = GameCookie::i().getFinishedTime(_levelId, _character);
    if (auto field = fruitGfx->memberAs<platform::clips::TextField>("levelName"))
        field->setText(name);
    if (auto field = fruitGfx->memberAs<platform::clips::TextField>("levelTime"))
        field->setText(best == GameCookie::NO_TIME ? std::string() : Utils::formatTicksToTime(best));
    // The card must not catch the pointer, or it could take the hover and the click from the pip
    // beneath it.
    fruitGfx->setMouseEnabled(false);
    fruitGfx->setMouseChildren(false);
    // The start card leans right and the end card left. An end pip at x 930 gives 880, which the
    // clamp lowers to 860; a start pip at 30 gives 80, raised to 100.
    const double shift = _state == STATE_END ? -CARD_SHIFT : _state == STATE_START ? CARD_SHIFT : 0;
    // The card stays whole on the map: near an edge it slides inward, keeping its place above the pip.
    const double x = std::clamp(_pos.x + shift, CARD_HALF_WIDTH, 960 - CARD_HALF_WIDTH);
    fruitGfx->setPosition({x, _pos.y});
    if (auto container = _gfx->parent())
        if (auto drawing = container->parent())
            drawing->addChild(fruitGfx);
    highlightedPip = self<MapPip>();
}

// Only the pip that owns the card may take it down. If the next pip's rollOver arrives before this
// rollOut, the card already belongs to that pip and stays.
void MapPip::rollOut() {
    if (highlightedPip.lock().get() != this)
        return;
    highlightedPip.reset();
    if (fruitGfx)
        fruitGfx->removeFromParent();
}

void MapPip::click(PointerEvent& e) {
    // Stopped even when the click is then refused, since the map's own mouseUp listener would
    // otherwise also pass it to the avatar.
    e.stopPropagation();
    auto overmap = _overmap.lock();
    if (!overmap || !overmap->takesInput())
        return;
    auto me = self<MapPip>();
    if (_state == STATE_SANDBOX) {
        MenuSounds::play("mapArrive");
        overmap->startLevel(me);
    } else {
        MenuSounds::play("mapClick");
        overmap->startMovingToPip(me, true);
    }
}
