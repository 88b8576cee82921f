/*
 * Lays out the markers once, then slides an avatar between two of them. setUp records the current
 * marker's position and the step to the next one, and update interpolates from those two values,
 * so it moves nothing until setUp has run. Pictures are taken from TextureManager by name and
 * drawn only when it has none.
 */
#include "screens/play/LevelProgressDisplay.h"

#include "core/cookies/GameCookie.h"
#include "core/utils/Utils.h"
#include "graphics/TextureManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "screens/ScreenClips.h"
#include "world/levels/LevelList.h"

#include <algorithm>
#include <map>

namespace {

/// The map pip's marker of a finish state, drawn once a run under "mapPip" and the state.
std::shared_ptr<platform::Texture> markerPicture(const std::string& state, double width) {
    auto& textures = TextureManager::i();
    const std::string name = "mapPip" + state;
    if (auto texture = textures.getTexture(name))
        return texture;
    auto pip = ScreenClips::create("SprPipInner");
    if (!pip)
        return nullptr;
    // ONE_STAR shares the INCOMPLETE marker, and any state other than these and COMPLETE falls
    // back to UNWON. The texture name keeps the original state, so ONE_STAR and INCOMPLETE are
    // stored separately though they show the same marker.
    const bool won = state == GameCookie::INCOMPLETE || state == GameCookie::ONE_STAR;
    const std::string shown = state == GameCookie::COMPLETE ? GameCookie::COMPLETE
                              : won                         ? GameCookie::INCOMPLETE
                                                            : GameCookie::UNWON;
    // The clip carries several markers at once, so those not wanted are taken out before it is
    // rendered.
    for (const char* marker : {GameCookie::UNWON, GameCookie::INCOMPLETE, GameCookie::COMPLETE})
        if (marker != shown)
            if (auto drawn = pip->member(marker))
                drawn->removeFromParent();
    return textures.textureFromSprite(name, *pip, false, true, std::nullopt, int(width));
}

/// The world map's figure, drawn once a run under "mapAvatar".
std::shared_ptr<platform::Texture> avatarPicture(double width) {
    auto& textures = TextureManager::i();
    if (auto texture = textures.getTexture("mapAvatar"))
        return texture;
    auto map = ScreenClips::create("SprOvermap");
    auto figure = map ? map->member("avatar") : nullptr;
    if (!figure)
        return nullptr;
    return textures.textureFromSprite("mapAvatar", *figure, false, true, std::nullopt, int(width));
}

/// A centred image `size` wide; a plain square of the state's colour when the drawing is missing.
std::shared_ptr<platform::DisplayObject> centredPicture(const std::shared_ptr<platform::Texture>& texture, double size,
                                                        std::uint32_t standIn) {
    if (texture) {
        auto image = platform::create<platform::Image>(texture);
        image->pivotX = texture->width() / 2.0;
        image->pivotY = texture->height() / 2.0;
        // A texture 40 wide shown at size 20 gets scale 0.5, and its height follows. The minimum
        // of 1 keeps a zero width from dividing by zero.
        image->setScale(size / std::max(1.0, double(texture->width())));
        return image;
    }
    auto square = platform::create<platform::Quad>(size * 0.6, size * 0.6, standIn);
    square->pivotX = size * 0.3;
    square->pivotY = size * 0.3;
    return square;
}

std::uint32_t stateColour(const std::string& state) {
    if (state == GameCookie::COMPLETE)
        return 0xffd45c;
    if (state == GameCookie::INCOMPLETE || state == GameCookie::ONE_STAR)
        return 0xf07aa6;
    return 0x6b6478;
}

} // namespace

void LevelProgressDisplay::setUp() {
    platform::Sprite::setUp();
    double x = 0;
    bool afterCurrent = false;
    const auto& ids = LevelList::i().getLevelIds(_worldId);
    // Each state's drawing is looked for once, even when it is missing.
    std::map<std::string, std::shared_ptr<platform::Texture>> pictures;
    for (std::size_t j = 0; j < ids.size(); ++j) {
        const std::string state = GameCookie::i().getFinishedState(ids[j], *_character);
        if (!pictures.contains(state))
            pictures[state] = markerPicture(state, PIP_SIZE);
        auto pip = centredPicture(pictures[state], PIP_SIZE, stateColour(state));
        pip->x = x;
        pip->y = j % 2 == 0 ? 70 : 50;
        addChild(pip);
        x += DISTANCE_BETWEEN_PIPS;
        // Tested before the current level is looked for, so the flag set below acts on the next
        // marker; the other way round the step would run from a marker to itself. After the last
        // level no marker follows: _toPip stays null and _pipDelta keeps its default.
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
    _avatar = centredPicture(avatarPicture(AVATAR_SIZE), AVATAR_SIZE, 0xffffff);
    if (_fromPos) {
        _avatar->x = _fromPos->x;
        _avatar->y = _fromPos->y;
    }
    addChild(_avatar);
}

void LevelProgressDisplay::update(double progress) {
    progress = std::clamp(progress, 0.0, 1.0);
    // _fromPos stays empty when the current level is not in the world's list.
    if (!_avatar || !_fromPos) {
        Utils::log("End-Level SIGGRAPH error");
        return;
    }
    // With the second of three levels current, the markers stand at (0, 70), (20, 50) and (100,
    // 70). The avatar starts at (20, 55) with a step of (80, 20), so progress 0.5 puts it at (60,
    // 65).
    _avatar->x = _fromPos->x + progress * _pipDelta.x;
    _avatar->y = _fromPos->y + progress * _pipDelta.y;
}
