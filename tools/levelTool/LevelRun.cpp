/*
 * Plays a level shot by shot without the game's controller and reports what each shot did. The
 * constructor resets the shared state, parses the document and starts the model; play then drives
 * it tick by tick, and the remaining methods read the result from the arena. Configuration,
 * services and arena state are shared by the whole program, so only one run may exist at a time,
 * and its destructor clears them for the next.
 */
#include "LevelRun.h"

#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "platform/base/Singletons.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaDeck.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaLevel.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/arena/abilities/Ability.h"
#include "world/arena/abilities/AbilityDeck.h"
#include "world/blocks/Shell.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/blocks/levelBlocks/targets/Target.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <optional>

namespace {

// A press or release of the action button, at an absolute arena tick.
struct Edge {
    int tick;
    bool press;
};

} // namespace

// Callers set the path through this reference before they build a run; while it is empty, no
// configuration is loaded.
std::filesystem::path& LevelRun::configFile() {
    static std::filesystem::path file;
    return file;
}

LevelRun::LevelRun(const LevelDocument& document, const Character& character, const RunSettings& settings)
    : _character(&character) {
    Config::resetVariables();
    // The configuration is a singleton that the last run's end destroyed.
    if (!configFile().empty() && !ExternalConfig::i().loaded()) {
        ExternalConfig::i().load(configFile());
        DecalFactory::registerKinds(ExternalConfig::i().decalKinds());
    }
    // Clearing comes before the particle override, which it would otherwise wipe out.
    WorldServices::i() = {};
    if (!settings.gibs)
        WorldServices::i().fullParticles = [] { return false; };
    ArenaState::unload();
    ArenaLevel::source() = {};
    _level = platform::create<Level>(document.levelId, character);
    _level->levelXml = document.xml;
    XmlParser::parseLevelXml(*document.xml, *_level, document.fileName);
    // This must follow parsing, which fills the abilities, and precede the deck, which is built
    // from them.
    if (settings.withoutCards)
        _level->abilities.clear();
    // Both random streams are seeded before the model exists, so that nothing in its start draws
    // from the last run's state.
    WorldRandom::seeded().reseed(settings.seededSeed);
    WorldRandom::reseedUnseeded(settings.unseededSeed);

    _model = platform::create<ArenaModel>();
    _deck = std::make_shared<CursorDeck>(AbilityDeck::forLevel(*_level));
    _model->registerDeck(_deck);
    // What the game's controller does with a win, within the same event.
    _model->addEventListener(ArenaEvent::LEVEL_FINISHED, [this](platform::Event&) {
        _won = true;
        _model->finishedLevel();
    });
    // Started last, with the deck and the win listener already in place.
    _model->start();
}

LevelRun::~LevelRun() {
    // The model goes first, while the arena state and level it works on still stand.
    _model->unload();
    ArenaState::unload();
    _level->dispose();
    WorldServices::i() = {};
    platform::Singletons::destroyAll();
}

ShotOutcome LevelRun::play(const ShotTiming& shot, std::vector<platform::Vec2>* path) {
    auto& arena = ArenaState::i();
    const int launchTick = arena.tick;
    std::vector<Edge> edges;
    // Card times count from the launch: a press at 10 and release at 25, launched at tick 100,
    // give edges at 110 and 125. The edges are not sorted, so cards must come in time order.
    for (const CardTiming& card : shot.cards) {
        edges.push_back({launchTick + card.press, true});
        edges.push_back({launchTick + card.release, false});
    }

    ShotOutcome outcome;
    // This press and release is the launch itself. Its tick is the first of the limit, so the loop
    // counts from 1.
    _model->startAction();
    _model->endAction();
    tick();
    std::size_t next = 0;
    std::optional<int> goneAt;
    for (int n = 1; n < SHOT_TICK_LIMIT && !_won; ++n) {
        // Notes the first tick without a shell; the arena then runs on for SETTLE_TICKS, so that
        // late hits still count.
        if (!goneAt && !arena.shell())
            goneAt = arena.tick;
        if (goneAt && arena.tick >= *goneAt + SETTLE_TICKS)
            break;
        // Once the shell is gone, the next press would play the launch: the shot's later cards never come.
        while (!goneAt && next < edges.size() && edges[next].tick <= arena.tick) {
            // An edge whose tick has already passed is still played, and edges due together are
            // played in list order.
            edges[next].press ? _model->startAction() : _model->endAction();
            ++next;
        }
        if (path && arena.shell())
            path->push_back(arena.shell()->pos());
        tick();
    }
    // Only presses left over count as unplayed; a release left over does not.
    for (; next < edges.size(); ++next)
        if (edges[next].press)
            outcome.allPressesPlayed = false;
    outcome.destroyedTargets = destroyedTargets();
    outcome.starsLeft = starsLeft();
    outcome.won = _won;
    outcome.ticks = arena.tick - launchTick;
    return outcome;
}

void LevelRun::tick() {
    _model->update();
}

// Bit i stands for target i, so targets 0 and 2 give 5. Targets from the 65th on are left out,
// since a 64-bit value has no bit for them.
std::uint64_t LevelRun::destroyedTargets() const {
    std::uint64_t mask = 0;
    const auto& targets = ArenaState::i().targets();
    for (std::size_t i = 0; i < targets.size() && i < 64; ++i)
        if (targets[i]->targetActivated())
            mask |= std::uint64_t{1} << i;
    return mask;
}

int LevelRun::shots() const {
    return ArenaState::i().numShots;
}

int LevelRun::targetCount() const {
    return ArenaState::i().numTargetsTotal();
}

int LevelRun::starsLeft() const {
    return static_cast<int>(ArenaState::i().stars().size());
}

std::string LevelRun::finishState() const {
    if (!_won)
        return GameCookie::UNWON;
    // As the game saves a win: DART by a direct hit with every shot, FIREBALL by the stars it took.
    if (_character == &Character::DART)
        return targetCount() >= shots() ? GameCookie::COMPLETE : GameCookie::INCOMPLETE;
    // With no stars left the win is complete, with one left it is ONE_STAR, with more it is
    // incomplete.
    switch (starsLeft()) {
    case 0: return GameCookie::COMPLETE;
    case 1: return GameCookie::ONE_STAR;
    default: return GameCookie::INCOMPLETE;
    }
}

// The deck's first entry is not counted as a card, so card 0 is entry 1. Adding to the index,
// rather than subtracting from the size, keeps an empty deck from wrapping around.
bool LevelRun::isHoldCard(std::size_t index) const {
    const auto& cards = _deck->cursor.deck().abilities;
    return index + 1 < cards.size() && cards[index + 1]->isHoldAndRelease();
}

std::size_t LevelRun::cardCount() const {
    const auto& cards = _deck->cursor.deck().abilities;
    // Three entries make two cards; the check for empty keeps the unsigned size from wrapping
    // below zero.
    return cards.empty() ? 0 : cards.size() - 1;
}
