/*
 * Turns a won level into saved records. saveLevelFinishStats() reads the old record, saves a
 * faster time, then grades the win with finishState() and stores it if improves() allows. Time and
 * state are judged apart, so a faster run with a worse state still saves its time. Achievements
 * are looked at only after a better FIREBALL result.
 */
#include "world/GameState.h"

#include "core/cookies/GameCookie.h"
#include "core/utils/LogUtils.h"
#include "platform/base/Singletons.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"
#include "world/levels/Level.h"

#include <string>

namespace {

constexpr int WORLD_COUNT = 4;

/// Whether a state may replace the one on record: "complete" is final and "oneStar" outranks "incomplete".
bool improves(const std::string& recorded, const std::string& won) {
    if (won == recorded || recorded == GameCookie::COMPLETE)
        return false;
    return !(won == GameCookie::INCOMPLETE && recorded == GameCookie::ONE_STAR);
}

std::string finishState(const ArenaState& arena) {
    // DART is graded by shots: with 5 targets, 5 shots are complete and 6 are incomplete. Other
    // characters are graded by the size of stars(), where 2 or more is incomplete.
    if (arena.character == &Character::DART)
        return arena.numTargetsTotal() >= arena.numShots ? GameCookie::COMPLETE : GameCookie::INCOMPLETE;
    switch (arena.stars().size()) {
    case 0: return GameCookie::COMPLETE;
    case 1: return GameCookie::ONE_STAR;
    default: return GameCookie::INCOMPLETE;
    }
}

void unlock(const std::string& name) {
    LogUtils::log("doing cheevo: " + name);
    if (WorldServices::i().unlockCheevo)
        WorldServices::i().unlockCheevo(name);
}

} // namespace

GameState& GameState::i() {
    static std::shared_ptr<GameState> instance;
    if (!instance) {
        instance = std::make_shared<GameState>(Key{});
        // Once this callback has run, the next call of i() makes a new instance with its flags at
        // their defaults.
        platform::Singletons::adopt(instance, [] { instance.reset(); });
    }
    return *instance;
}

void GameState::saveLevelFinishStats() {
    const auto& arena = ArenaState::i();
    const auto& character = *arena.character;
    const int levelId = Level::i()->levelId;
    auto& cookie = GameCookie::i();

    const std::string recorded = cookie.getFinishedState(levelId, character);
    // The replay's finish time is the round timer: the ticks from the first shot to the win.
    const int time = arena.roundTimer;
    // Read before the new time is stored, so that `previousBestTime` keeps the record this run was
    // up against.
    const int best = cookie.getFinishedTime(levelId, character);
    previousBestTime = best;

    // A level with nothing to destroy is won before a shot is fired; that proves nothing worth keeping.
    if (arena.numTargetsTotal() == 0) {
        LogUtils::logError("Won a level without targets; nothing saved", levelId);
        return;
    }
    if (time < best) {
        cookie.setFinishedTime(levelId, character, time);
        if (WorldServices::i().registerLevelTime)
            WorldServices::i().registerLevelTime(time, levelId, character);
    }
    const std::string won = finishState(arena);
    if (!improves(recorded, won))
        return;
    if (levelId != -1)
        cookie.storeLevelFinished(levelId, character, won);
    // Must follow storeLevelFinished(), because the world states are read back from the cookie.
    if (&character == &Character::FIREBALL)
        unlockWorldAchievements();
}

void GameState::unlockWorldAchievements() const {
    const auto& fireball = Character::FIREBALL;
    auto& cookie = GameCookie::i();
    const int worldId = cookie.getCurrentWorldId(fireball);
    // This can unlock the same world again when a level in a finished world improves.
    if (cookie.getWorldFinishState(worldId, fireball) != GameCookie::SOME_LEVELS_UNFINISHED)
        unlock("finishWorld" + std::to_string(worldId));
    // One world short of all its stars is enough to end the check.
    for (int world = 1; world <= WORLD_COUNT; ++world)
        if (cookie.getWorldFinishState(world, fireball) != GameCookie::STARRED_ALL_LEVELS)
            return;
    unlock("starNormalLevels");
}

void GameState::clear() {
    running = false;
    editingLevel = false;
    resetTimer = 0;
    paused = 1;
}
