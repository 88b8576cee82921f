/*
 * Keeps track of the one current level and answers a few questions about a level's names. Creating
 * a level publishes it through `setUp` and `setI`, which first disposes the previous one;
 * `dispose` in turn works only on the level that is current. All of this goes through the single
 * pointer held in `current`, so the order in which it is cleared and replaced matters.
 */
#include "world/levels/Level.h"

#include "core/Character.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

std::string lowered(std::string text) {
    // The character goes in as unsigned because `std::tolower` is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

Level::Level(int levelId, const Character& character) : levelId(levelId), character(&character) {}

void Level::setUp() {
    EventDispatcher::setUp();
    setI(self<Level>());
}

std::shared_ptr<Level>& Level::current() {
    static std::shared_ptr<Level> level;
    return level;
}

std::shared_ptr<Level> Level::i() {
    if (!current()) {
        LogUtils::log("Failed to fetch level, generating a dummy one.");
        // The result is not needed: `setUp` has already stored the new level as the current one,
        // which is returned below.
        platform::create<Level>(-1, Character::FIREBALL);
    }
    return current();
}

void Level::setI(std::shared_ptr<Level> level) {
    if (level && level == current()) {
        LogUtils::log("Setting Level.i to itself");
        return;
    }
    // The local copy keeps the old level alive while its `dispose` clears the shared pointer,
    // which may be the last other reference. Disposal has to precede the assignment, or the old
    // level would no longer be current and would refuse. A null `level` just clears.
    if (auto previous = current())
        previous->dispose();
    current() = std::move(level);
}

bool Level::isSet() {
    return current() != nullptr;
}

void Level::dispose() {
    if (current().get() != this) {
        LogUtils::logError("Disposing level that isn't the current one.");
        return;
    }
    current().reset();
}

std::string Level::toString() const {
    return "Level[l=" + platform::NumberText::format(levelId) + "]";
}

bool Level::isIntro() const {
    return lowered(levelName).find("intro") != std::string::npos;
}

bool Level::isFirstFewLevels() const {
    const std::string name = lowered(levelFileName);
    // Matched anywhere in the lowered file name, so these entries must be lower case.
    constexpr std::array<std::string_view, 5> early = {"intro", "firstlevel", "fselector", "upthehump", "rocks"};
    return std::any_of(early.begin(), early.end(),
                       [&name](std::string_view part) { return name.find(part) != std::string::npos; });
}

std::string Level::itemName() const {
    // An empty replay name counts as none and falls through to the creature's.
    if (replayName && !QuibUtils::isEmpty(*replayName))
        return *replayName;
    if (!QuibUtils::isEmpty(creatureName))
        return creatureName;
    if (!QuibUtils::isEmpty(levelName))
        return levelName;
    return "Marrowick";
}
