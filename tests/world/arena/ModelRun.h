#pragma once

// A level in play for tests: a level document of a few lines, the arena model that plays it, a deck of plain cards
// built from the level's abilities, and presses given at chosen ticks. Both random streams are reseeded, so a run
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
#include "world/arena/replays/Replay.h"
#include "world/blocks/Shell.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <memory>
#include <string>
#include <vector>

namespace arenatest {

/// A card that does nothing of its own: the model's handling of it is what the tests watch.
class Card : public Ability {
public:
    Card(ArenaDeck::Card role, bool hold) : role(role), hold(hold) {}
    bool isHoldAndRelease() const override { return hold; }
    void startAbility(Shell& shell) override {
        Ability::startAbility(shell);
        ++starts;
    }
    void endAbility() override {
        if (running())
            ++ends;
        Ability::endAbility();
    }

    ArenaDeck::Card role;
    bool hold;
    int starts = 0;
    int ends = 0;
};

/// The deck's cursor: a press takes the card under it and moves on, staying on the last; a reset goes back.
class Deck : public ArenaDeck {
public:
    std::shared_ptr<Ability> doAction(bool pressed) override {
        ++actions;
        if (!pressed)
            return nullptr;
        auto card = cards[index];
        if (index + 1 < cards.size())
            ++index;
        return card;
    }
    void reset() override {
        index = 0;
        ++resets;
    }
    void dispose() override { disposed = true; }
    Card cardOf(const Ability& ability) const override { return static_cast<const arenatest::Card&>(ability).role; }

    std::vector<std::shared_ptr<arenatest::Card>> cards;
    std::size_t index = 0;
    int actions = 0;
    int resets = 0;
    bool disposed = false;
};

/// Hold kinds of the level files' ability types.
inline bool isHoldType(int type) {
    return type == 1 || type == 3 || type == 6 || type == 8 || type == 9 || type == 11;
}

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
        level = platform::create<Level>(levelId, character);
        XmlParser::parseLevelXml(
            platform::Xml::parse("<level name=\"Test\" fileName=\"test\" levelStyleId=\"1\">" + xml + "</level>",
                                 "test level"),
            *level);
        WorldRandom::seeded().reseed(7);
        WorldRandom::reseedUnseeded(7);

        model = platform::create<ArenaModel>();
        deck = std::make_shared<Deck>();
        deck->cards.push_back(std::make_shared<Card>(ArenaDeck::Card::launch, false));
        for (const auto& ability : level->abilities)
            deck->cards.push_back(std::make_shared<Card>(
                ability.type == 4 ? ArenaDeck::Card::launch : ArenaDeck::Card::shellAbility, isHoldType(ability.type)));
        deck->cards.push_back(std::make_shared<Card>(ArenaDeck::Card::explosion, false));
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
