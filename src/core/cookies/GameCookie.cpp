/*
 * Keeps a character's progress as lists and single values whose keys are built from a name and
 * indexes. Level writes take a copy of the stored list, grow it, change one entry and save the
 * whole list again. Island and world states are not stored as results but worked out from the
 * level states on each call. That needs the level ids, so setLevelIds has to be called before
 * those queries.
 */
#include "core/cookies/GameCookie.h"

#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"

#include <type_traits>

namespace {

// Character index 0 turns "finishedLevels" into "finishedLevels0". The index is part of the saved
// format, so renumbering a character would detach it from its progress.
std::string key(const char* name, const Character& character) {
    return name + std::to_string(character.index());
}

// A missing list, a negative id and an id past the end give the same answer, so readers need no
// bounds check of their own.
std::optional<platform::ListEntry> entryAt(const std::optional<platform::StoredList>& list, int levelId) {
    if (!list || levelId < 0 || static_cast<std::size_t>(levelId) >= list->size())
        return std::nullopt;
    return (*list)[static_cast<std::size_t>(levelId)];
}

/// A stored time entry as a number of ticks; anything that is not a number reads as none.
std::int64_t ticksOf(const platform::ListEntry& entry) {
    return std::visit(
        [](const auto& value) -> std::int64_t {
            using T = std::decay_t<decltype(value)>;
            // The variant decides the branch at compile time. In the double branch, a NaN fails
            // the comparison with itself and becomes 0, since converting it to an integer would be
            // undefined.
            if constexpr (std::is_same_v<T, std::int64_t>)
                return value;
            else if constexpr (std::is_same_v<T, double>)
                return value == value ? static_cast<std::int64_t>(value) : 0;
            else
                return 0;
        },
        entry);
}

// World 1, island 2 and character 0 give "islandPreviousState120". Changing the order of the parts
// would leave existing saves unread.
std::string islandKey(int worldId, int islandIndex, const Character& character) {
    return "islandPreviousState" + std::to_string(worldId) + std::to_string(islandIndex) +
           std::to_string(character.index());
}

std::string worldKey(int worldId, const Character& character) {
    return "worldPreviousState" + std::to_string(worldId) + std::to_string(character.index());
}

std::string pipKey(int worldId, const Character& character) {
    return "currentPipIndex" + std::to_string(worldId) + "," + std::to_string(character.index());
}

// FIREBALL plays the normal game, and its world is kept under that name.
std::string currentWorldKey(const Character& character) {
    // The test is on the address, so it relies on callers passing the shared FIREBALL instance.
    return &character == &Character::FIREBALL ? "currentWorldIdNormal" : "currentWorldId";
}

} // namespace

// Returns a changed copy, or a fresh list where none is stored; nothing is kept until the caller
// saves it. The id must not be negative: for -1 the size sum wraps to 0, the list does not grow,
// and the caller's index would be out of range.
platform::StoredList GameCookie::grownList(const std::string& listKey, int levelId) const {
    auto list = values().getList(listKey).value_or(platform::StoredList{});
    if (list.size() < static_cast<std::size_t>(levelId) + 1)
        list.resize(static_cast<std::size_t>(levelId) + 1);
    return list;
}

void GameCookie::storeLevelFinished(int levelId, const Character& character, const std::string& state) {
    if (levelId < 0) {
        LogUtils::logError("Can't storeLevelFinished a negative level");
        return;
    }
    const auto listKey = key("finishedLevels", character);
    auto list = grownList(listKey, levelId);
    // Replaces the old state without comparing, so a caller that wants to keep a better result has
    // to check first.
    list[static_cast<std::size_t>(levelId)] = state;
    saveList(listKey, std::move(list));
}

std::string GameCookie::getFinishedState(int levelId, const Character& character) const {
    if (levelId < 0) {
        LogUtils::logError("Can't getFinishedState a negative level");
        return UNWON;
    }
    const auto entry = entryAt(values().getList(key("finishedLevels", character)), levelId);
    // The pointer looks into the local entry, which must therefore outlive it. An entry of another
    // type gives null and reads as unwon, like an empty text.
    const auto* state = entry ? std::get_if<std::string>(&*entry) : nullptr;
    return state == nullptr || QuibUtils::isEmpty(*state) ? std::string(UNWON) : *state;
}

std::optional<platform::StoredList> GameCookie::getFinishedTimes(const Character& character) const {
    return values().getList(key("finishedTime", character));
}

void GameCookie::setFinishedTime(int levelId, const Character& character, std::int32_t time) {
    if (levelId < 0) {
        LogUtils::logError("Can't setFinishedTime a negative level");
        return;
    }
    const auto timesKey = key("finishedTime", character);
    const auto uploadedKey = key("finishedTimeUploaded", character);
    auto times = grownList(timesKey, levelId);
    // Both lists are grown to the same level, so setFinishedTimeUploaded later finds an entry to
    // mark.
    auto uploaded = grownList(uploadedKey, levelId);
    // The explicit 64-bit type selects the integer form of the entry, which ticksOf returns
    // unchanged.
    times[static_cast<std::size_t>(levelId)] = std::int64_t{time};
    uploaded[static_cast<std::size_t>(levelId)] = false;
    saveList(timesKey, std::move(times));
    saveList(uploadedKey, std::move(uploaded));
}

std::int32_t GameCookie::getFinishedTime(int levelId, const Character& character) const {
    if (levelId < 0) {
        LogUtils::logError("Can't getFinishedTime a negative level");
        return NO_TIME;
    }
    const auto entry = entryAt(getFinishedTimes(character), levelId);
    // Zero stands for no time here, so gaps in the list, non-numeric entries and a stored 0 come
    // out as NO_TIME. As the largest 32-bit value, that loses to a smaller time in a comparison.
    const std::int64_t ticks = entry ? ticksOf(*entry) : 0;
    return ticks == 0 ? NO_TIME : static_cast<std::int32_t>(ticks);
}

std::optional<platform::StoredList> GameCookie::getFinishedTimeUploaded(const Character& character) const {
    return values().getList(key("finishedTimeUploaded", character));
}

void GameCookie::setFinishedTimeUploaded(int levelId, const Character& character) {
    const auto uploadedKey = key("finishedTimeUploaded", character);
    auto uploaded = values().getList(uploadedKey);
    // With eleven entries, id 10 can be marked and id 11 cannot. The list is not grown here,
    // because a flag belongs to a time already set by setFinishedTime.
    if (!uploaded || levelId < 0 || static_cast<std::size_t>(levelId) >= uploaded->size()) {
        LogUtils::log("Error, level time not saved, can not be flagged as uploaded: " + std::to_string(levelId) + " " +
                      std::to_string(character.index()));
        return;
    }
    (*uploaded)[static_cast<std::size_t>(levelId)] = true;
    saveList(uploadedKey, std::move(*uploaded));
}

std::vector<int> GameCookie::levelIdsOf(int worldId) const {
    return _levelIds ? _levelIds(worldId) : std::vector<int>{};
}

// One unwon level settles the result at once, while any other state short of "complete" only rules
// out the starred result: "complete" with "oneStar" gives 1. An empty list gives
// STARRED_ALL_LEVELS, since nothing clears the flag.
int GameCookie::finishState(const std::vector<int>& levelIds, const Character& character) const {
    bool allComplete = true;
    for (int levelId : levelIds) {
        const auto state = getFinishedState(levelId, character);
        if (state == UNWON)
            return SOME_LEVELS_UNFINISHED;
        allComplete = allComplete && state == COMPLETE;
    }
    return allComplete ? STARRED_ALL_LEVELS : FINISHED_ALL_LEVELS;
}

int GameCookie::getIslandFinishState(int worldId, int islandIndex, const Character& character) const {
    const auto world = levelIdsOf(worldId);
    std::vector<int> island;
    // Island 1 covers positions 5 to 9 of the world's play order. Positions beyond the end are
    // skipped, so in a world of eight levels it is judged on positions 5, 6 and 7.
    for (int at = islandIndex * LEVELS_PER_ISLAND; at < (islandIndex + 1) * LEVELS_PER_ISLAND; ++at)
        if (at >= 0 && static_cast<std::size_t>(at) < world.size())
            island.push_back(world[static_cast<std::size_t>(at)]);
    return finishState(island, character);
}

int GameCookie::getWorldFinishState(int worldId, const Character& character) const {
    return finishState(levelIdsOf(worldId), character);
}

// This is the remembered value, not the computed one. It changes only through
// setIslandPreviousState, so a caller can compare it with getIslandFinishState to notice progress.
int GameCookie::getIslandPreviousState(int worldId, int islandIndex, const Character& character) const {
    return static_cast<int>(values().getInt(islandKey(worldId, islandIndex, character)));
}

void GameCookie::setIslandPreviousState(int worldId, int islandIndex, const Character& character, int value) {
    saveInt(islandKey(worldId, islandIndex, character), value);
}

int GameCookie::getWorldPreviousState(int worldId, const Character& character) const {
    return static_cast<int>(values().getInt(worldKey(worldId, character)));
}

void GameCookie::setWorldPreviousState(int worldId, const Character& character, int value) {
    saveInt(worldKey(worldId, character), value);
}

int GameCookie::getCurrentPipIndex(int worldId, const Character& character) const {
    return static_cast<int>(values().getInt(pipKey(worldId, character)));
}

void GameCookie::setCurrentPipIndex(int value, int worldId, const Character& character) {
    saveInt(pipKey(worldId, character), value);
}

int GameCookie::getCurrentWorldId(const Character& character) const {
    // World ids count from 1, so a character without a stored world starts in the first.
    return static_cast<int>(values().getInt(currentWorldKey(character), 1));
}

void GameCookie::setCurrentWorldId(int value, const Character& character) {
    saveInt(currentWorldKey(character), value);
}

const Character& GameCookie::currentCharacter() const {
    return Character::fromIndex(static_cast<std::int32_t>(values().getInt("currentCharacter")));
}

void GameCookie::setCurrentCharacter(const Character& character) {
    saveInt("currentCharacter", character.index());
}

bool GameCookie::getPlayedIntro(const Character& character) const {
    return values().getBool(key("playedIntro", character));
}

void GameCookie::setPlayedIntro(bool value, const Character& character) {
    saveBool(key("playedIntro", character), value);
}

bool GameCookie::hasUnlockedDart() const {
    // The bound is inclusive because worlds run from 1 to 4. A single level at "oneStar" makes its
    // world's state 1, which is enough to return false.
    for (int worldId = 1; worldId <= WORLD_COUNT; ++worldId)
        if (getWorldFinishState(worldId, Character::FIREBALL) != STARRED_ALL_LEVELS)
            return false;
    return true;
}
