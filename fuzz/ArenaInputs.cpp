#include "InputText.h"
#include "OutsideData.h"
#include "core/Character.h"
#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "platform/base/Singletons.h"
#include "platform/base/Xml.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaDeck.h"
#include "world/arena/ArenaLevel.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/arena/abilities/AbilityDeck.h"
#include "world/arena/replays/Replay.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace outsideData {
namespace {

/// Three seconds of play: long enough for the shell to leave the cannon, land and set blocks moving.
constexpr int TICKS_PLAYED = 90;

/// The small level that replays are played back on: one cannon, ground below it, a target to fly at.
constexpr std::string_view REPLAY_LEVEL = R"(<level name="Replays" fileName="replays" levelStyleId="1">
  <Ability angle="0" type="3"/>
  <StaticBox x="200" y="410" width="120" height="60" rotation="0"/>
  <StaticBox x="710" y="410" width="140" height="60" rotation="0"/>
  <Target x="710" y="300" width="35" height="35" rotation="0"/>
  <Cannon x="200" y="300" width="60" height="60" rotation="30"/>
</level>)";

std::optional<platform::Xml> parsed(std::span<const std::uint8_t> bytes, std::string_view source) {
    try {
        return platform::Xml::parse(textOf(bytes), source);
    } catch (const platform::XmlError&) {
        return std::nullopt;
    }
}

/// A level in the arena as the game starts it, with the level's own deck; the world's singletons end with it.
class ArenaPlay {
public:
    /// Throws `CorruptLevel` for a level the game would refuse to play.
    ArenaPlay(const platform::Xml& document, std::shared_ptr<Replay> replay) {
        Config::resetVariables();
        WorldServices::i() = {};
        ArenaState::unload();
        ArenaLevel::source() = {};
        DecalFactory::reset();
        DecalFactory::addDecal("CoinLarge", 60, false, false, false, false);
        _level = platform::create<Level>(-1, Character::FIREBALL);
        XmlParser::parseLevelXml(document, *_level);
        WorldRandom::seeded().reseed(7);
        WorldRandom::reseedUnseeded(7);
        _model = platform::create<ArenaModel>();
        _model->registerDeck(std::make_shared<CursorDeck>(AbilityDeck::forLevel(*_level)));
        if (replay) {
            replay->setState(Replay::PLAYING);
            ArenaState::i().setReplay(std::move(replay));
        }
        _model->start();
    }
    ~ArenaPlay() {
        if (_model)
            _model->unload();
        ArenaState::unload();
        if (_level)
            _level->dispose();
        WorldServices::i() = {};
        platform::Singletons::destroyAll();
    }
    ArenaPlay(const ArenaPlay&) = delete;
    ArenaPlay& operator=(const ArenaPlay&) = delete;

    void press() { _model->startAction(); }
    void release() { _model->endAction(); }
    void tick(int count) {
        for (int n = 0; n < count; ++n)
            _model->update();
    }

private:
    std::shared_ptr<Level> _level;
    std::shared_ptr<ArenaModel> _model;
};

/// Builds the arena, or says why the level was refused. The world's singletons are cleared either way.
std::unique_ptr<ArenaPlay> startArena(const platform::Xml& document, std::shared_ptr<Replay> replay = {}) {
    try {
        return std::make_unique<ArenaPlay>(document, std::move(replay));
    } catch (const CorruptLevel&) {
    } catch (const platform::XmlError&) {
    }
    ArenaState::unload();
    WorldServices::i() = {};
    platform::Singletons::destroyAll();
    return nullptr;
}

} // namespace

void playLevel(std::span<const std::uint8_t> bytes) {
    quietLog();
    const auto document = parsed(bytes, "fuzzed level");
    if (!document)
        return;
    const auto play = startArena(*document);
    if (!play)
        return;
    play->tick(2);
    play->press();
    play->tick(20);
    play->release();
    play->tick(TICKS_PLAYED);
}

void playReplay(std::span<const std::uint8_t> bytes) {
    quietLog();
    const auto document = parsed(bytes, "fuzzed replay");
    if (!document)
        return;
    auto replay = platform::create<Replay>(*document);
    (void)replay->toXML();
    (void)replay->timeFormatted();
    const auto play = startArena(platform::Xml::parse(REPLAY_LEVEL, "replay level"), replay);
    if (play)
        play->tick(TICKS_PLAYED);
}

} // namespace outsideData
