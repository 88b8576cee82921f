#pragma once

// A level in play for tests: a level document of a few lines, the arena model that plays it with the level's own
// deck, and presses given at chosen ticks. Both random streams are reseeded, so a run
// repeats exactly; wins are taken as the game controller takes them.

#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/events/GameEvent.h"
#include "platform/base/Singletons.h"
#include "platform/base/Xml.h"
#include "world/GameState.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaDeck.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaLevel.h"
#include "world/arena/ArenaModel.h"
#include "world/arena/ArenaState.h"
#include "world/arena/abilities/Ability.h"
#include "world/arena/abilities/AbilityDeck.h"
#include "world/arena/replays/Replay.h"
#include "world/blocks/Shell.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <memory>
#include <string>
#include <vector>

namespace arenatest {

/// The level's own deck over its cursor, which also tells when it is reset and disposed.
class Deck : public CursorDeck {
public:
    explicit Deck(AbilityDeck deck) : CursorDeck(std::move(deck)) {
        cursor.hooks.reset = [this] { ++resets; };
    }
    void dispose() override { disposed = true; }

    /// The index of the card the next press plays.
    int index() const { return cursor.deck().currentAbility; }

    int resets = 0;
    bool disposed = false;
};

class ModelRun {
public:
    /// `xml` is the level's content, without the root element.
    explicit ModelRun(const std::string& xml, const Character& character = Character::FIREBALL, int levelId = 20) {
        Config::resetVariables();
        WorldServices::i() = {};
        ArenaState::unload();
        ArenaLevel::source() = {};
        DecalFactory::reset();
        DecalFactory::addDecal("CoinLarge", 60, false, false, false, false);
        DecalFactory::addDecal("Bouncer", 60, false, false, false, false);
        level = platform::create<Level>(levelId, character);
        XmlParser::parseLevelXml(
            platform::Xml::parse("<level name=\"Test\" fileName=\"test\" levelStyleId=\"1\">" + xml + "</level>",
                                 "test level"),
            *level);
        WorldRandom::seeded().reseed(7);
        WorldRandom::reseedUnseeded(7);

        model = platform::create<ArenaModel>();
        deck = std::make_shared<Deck>(AbilityDeck::forLevel(*level));
        model->registerDeck(deck);

        for (const char* type :
             {ArenaEvent::SHELL_LAUNCHED, ArenaEvent::SHELL_EXPLODED, ArenaEvent::ABILITY_STARTED,
              ArenaEvent::ABILITY_ENDED, ArenaEvent::STAR_COLLECTED, ArenaEvent::SHAKE_SCREEN, "reset"})
            model->addEventListener(type, [this](platform::Event& event) { events.push_back(event.type()); });
        model->addEventListener(ArenaEvent::LEVEL_FINISHED, [this](platform::Event&) { takeWin(); });
        model->start();
    }
    ~ModelRun() {
        model->unload();
        ArenaState::unload();
        level->dispose();
        WorldServices::i() = {};
        platform::Singletons::destroyAll();
    }
    ModelRun(const ModelRun&) = delete;
    ModelRun& operator=(const ModelRun&) = delete;

    static ArenaState& arena() { return ArenaState::i(); }
    static GameState& game() { return GameState::i(); }

    void press() { model->startAction(); }
    void release() { model->endAction(); }
    void click() {
        press();
        release();
    }
    void tick(int n = 1) {
        for (int k = 0; k < n; ++k)
            model->update();
    }
    /// Ticks until the level is won, at most `limit`; whether it was.
    bool tickUntilWon(int limit) {
        for (int k = 0; k < limit && wins == 0; ++k)
            tick();
        return wins > 0;
    }
    /// Ticks while `tick` stands still (hit-stops), then once more.
    void tickToNextCount() {
        const int from = arena().tick;
        while (arena().tick == from)
            tick();
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<ArenaModel> model;
    std::shared_ptr<Deck> deck;
    std::vector<std::string> events;
    int wins = 0;

private:
    /// What the game controller does with the win, within the same event.
    void takeWin() {
        ++wins;
        GameState::i().saveLevelFinishStats();
        model->finishedLevel();
    }
};

} // namespace arenatest
