#include "screens/play/LevelProgressDisplay.h"

#include "core/cookies/GameCookie.h"
#include "core/utils/Utils.h"
#include "graphics/TextureManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "world/levels/LevelList.h"

#include <algorithm>

namespace {

/// The marker picture of a finish state, as the world map rasterised it ("mapPip" and the state), or a dot of the
/// state's colour while the map has not made it.
std::shared_ptr<platform::DisplayObject> marker(const std::string& state, double size) {
    if (auto texture = TextureManager::i().getTexture("mapPip" + state)) {
        auto image = platform::create<platform::Image>(texture);
        image->pivotX = texture->width() / 2.0;
        image->pivotY = texture->width() / 2.0;
        image->setScale(size / std::max(1.0, double(texture->width())));
        return image;
    }
    std::uint32_t colour = 0x6b6478;
    if (state == "complete")
        colour = 0xffd45c;
    else if (state == "incomplete" || state == "oneStar")
        colour = 0xf07aa6;
    auto dot = platform::create<platform::Quad>(size * 0.6, size * 0.6, colour);
    dot->pivotX = size * 0.3;
    dot->pivotY = size * 0.3;
    return dot;
}

} // namespace

void LevelProgressDisplay::setUp() {
    platform::Sprite::setUp();
    double x = 0;
    bool afterCurrent = false;
    const auto& ids = LevelList::i().getLevelIds(_worldId);
    for (std::size_t j = 0; j < ids.size(); ++j) {
        const std::string state = GameCookie::i().getFinishedState(ids[j], *_character);
        auto pip = marker(state, PIP_SIZE);
        pip->x = x;
        pip->y = j % 2 == 0 ? 70 : 50;
        addChild(pip);
        x += DISTANCE_BETWEEN_PIPS;
        if (afterCurrent) {
            _toPip = pip;
            _pipDelta = platform::Vec2{pip->x, pip->y + 5} - *_fromPos;
            afterCurrent = false;
        }
        if (ids[j] == _currentLevelId) {
            _fromPip = pip;
            _fromPos = platform::Vec2{pip->x, pip->y + 5};
            x += GAP_AFTER_CURRENT;
            afterCurrent = true;
        }
    }
    if (auto texture = TextureManager::i().getTexture("mapAvatar")) {
        auto image = platform::create<platform::Image>(texture);
        image->pivotX = texture->width() / 2.0;
        image->pivotY = texture->height() / 2.0;
        image->setScale(AVATAR_SIZE / std::max(1.0, double(texture->width())));
        _avatar = image;
    } else {
        auto figure = platform::create<platform::Quad>(AVATAR_SIZE * 0.5, AVATAR_SIZE * 0.7, 0xffffff);
        figure->pivotX = AVATAR_SIZE * 0.25;
        figure->pivotY = AVATAR_SIZE * 0.35;
        _avatar = figure;
    }
    if (_fromPos) {
        _avatar->x = _fromPos->x;
        _avatar->y = _fromPos->y;
    }
    addChild(_avatar);
}

void LevelProgressDisplay::update(double progress) {
    progress = std::clamp(progress, 0.0, 1.0);
    if (!_avatar || !_fromPos) {
        Utils::log("End-Level SIGGRAPH error");
        return;
    }
    _avatar->x = _fromPos->x + progress * _pipDelta.x;
    _avatar->y = _fromPos->y + progress * _pipDelta.y;
}
