/*
 * Loads the sound effects and finds them by name or by random choice among variants. Creating the
 * list walks the `entries` table once, making a wrapper for each row and storing it both in the
 * member the row points to and in `_soundz`, which is used to measure loading progress. The same
 * table later serves the lookup by name, so one row connects name, file and member. The variant
 * pickers only return an effect; playing it is left to the caller.
 */
#include "sounds/SoundList.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"

#include <algorithm>

namespace {

// Held by pointer so that `reset` can destroy the list and a later `i` can build it again.
std::unique_ptr<SoundList>& instance() {
    static std::unique_ptr<SoundList> list;
    return list;
}

} // namespace

SoundList& SoundList::i() {
    if (!instance())
        instance().reset(new SoundList());
    return *instance();
}

// Ends the life of the list, so references from `i` and pointers from `effect` must not be used
// afterwards. The next `i` loads every file again.
void SoundList::reset() {
    instance().reset();
}

SoundList::SoundList() {
    loadSounds();
}

// A fraction from 0 to 1, despite the name: 7 of the 35 effects loaded gives 0.2. An empty list
// counts as finished, which also avoids dividing by zero.
double SoundList::percentLoaded() const {
    if (_soundz.empty())
        return 1;
    const auto loaded = std::count_if(_soundz.begin(), _soundz.end(), [](const auto& s) { return s->isLoaded(); });
    return static_cast<double>(loaded) / static_cast<double>(_soundz.size());
}

SoundList::Effect SoundList::loadExternal(const std::string& filename) {
    auto effect =
        std::make_shared<SoundWrapper>(SoundWrapper::TYPE_SFX, Config::ASSETS_DIRECTORY + "sounds/" + filename);
    // Every call adds an entry to the progress count, even for a file that is already listed: the
    // third and fourth blips have separate wrappers and count as two.
    _soundz.push_back(effect);
    return effect;
}

namespace {

// The member pointer lets one loop fill or find any effect: applied to a list, the row named
// "fire" reaches its `fire` member. A new effect needs its member in the class and a row here.
struct Entry {
    const char* name;
    const char* file;
    SoundList::Effect SoundList::*field;
};

/// Every effect by the name its callers use, in the order the files start loading. The fourth blip shares the
/// third's file, so that one is heard in half of all presses.
constexpr Entry entries[] = {
    {"abilityBall", "abilityBall.mp3", &SoundList::abilityBall},
    {"abilityBallJump", "abilityBallJump.mp3", &SoundList::abilityBallJump},
    {"abilityBallLand", "abilityBallLand.mp3", &SoundList::abilityBallLand},
    {"abilityBrambleFlame", "abilityBrambleFlame.mp3", &SoundList::abilityBrambleFlame},
    {"activatePowerV1", "activatePowerV1.mp3", &SoundList::activatePowerV1},
    {"activatePowerV2", "activatePowerV2.mp3", &SoundList::activatePowerV2},
    {"activatePowerV3", "activatePowerV3.mp3", &SoundList::activatePowerV3},
    {"completeLevel", "completeLevel.mp3", &SoundList::completeLevel},
    {"hitBaddie", "hitBaddie.mp3", &SoundList::hitBaddie},
    {"hitBlowhole", "hitBlowhole.mp3", &SoundList::hitBlowhole},
    {"hitBrambleChrystal", "hitBrambleChrystal.mp3", &SoundList::hitBrambleChrystal},
    {"hitCoinHint", "hitCoinHint.mp3", &SoundList::hitCoinHint},
    {"hitRock", "hitRock.mp3", &SoundList::hitRock},
    {"hitTeenager", "hitTeenager.mp3", &SoundList::hitTeenager},
    {"menuBlipV1", "menuBlipV1.mp3", &SoundList::menuBlipV1},
    {"menuBlipV2", "menuBlipV2.mp3", &SoundList::menuBlipV2},
    {"menuBlipV3", "menuBlipV3.mp3", &SoundList::menuBlipV3},
    {"menuBlipV4", "menuBlipV3.mp3", &SoundList::menuBlipV4},
    {"motherJellyFlap", "motherJellyFlap.mp3", &SoundList::motherJellyFlap},
    {"explode", "explode.mp3", &SoundList::explode},
    {"explodeV2", "explodeV2.mp3", &SoundList::explodeV2},
    {"explodeV3", "explodeV3.mp3", &SoundList::explodeV3},
    {"bounce", "bounce.mp3", &SoundList::bounce},
    {"bounceV2", "bounceV2.mp3", &SoundList::bounceV2},
    {"bounceV3", "bounceV3.mp3", &SoundList::bounceV3},
    {"bounceV4", "bounceV4.mp3", &SoundList::bounceV4},
    {"getCoin", "getCoin.mp3", &SoundList::getCoin},
    {"burstTarget", "burstTarget.mp3", &SoundList::burstTarget},
    {"fire", "fire.mp3", &SoundList::fire},
    {"fireThrust", "fireThrust.mp3", &SoundList::fireThrust},
    {"fireRope", "fireRope.mp3", &SoundList::fireRope},
    {"thrustLetgo", "thrustLetgo.mp3", &SoundList::thrustLetgo},
    {"buttonClick", "buttonClick.mp3", &SoundList::buttonClick},
    {"mapClick", "mapClick.mp3", &SoundList::mapClick},
    {"mapArrive", "mapArrive.mp3", &SoundList::mapArrive},
};

} // namespace

// Meant to run once per list, from the constructor. A second run would replace the members but
// leave the old wrappers in `_soundz`.
void SoundList::loadSounds() {
    for (const auto& entry : entries)
        this->*entry.field = loadExternal(entry.file);
}

// Compares names exactly, including case, and returns null for an unknown one. The result points
// at the member itself, so it is valid only as long as the list.
const SoundList::Effect* SoundList::effect(std::string_view name) const {
    for (const auto& entry : entries)
        if (name == entry.name)
            return &(this->*entry.field);
    return nullptr;
}

// The result tells whether the name is known, not whether anything was heard. An unknown name is
// logged and otherwise harmless to the caller.
bool SoundList::play(std::string_view name) const {
    const auto* found = effect(name);
    if (!found) {
        LogUtils::logError("No sound effect named " + std::string(name));
        return false;
    }
    (*found)->play();
    return true;
}

const SoundList::Effect& SoundList::menuBlip() const {
    // The array is local but holds addresses of members, so the returned reference outlives it.
    // The index is not checked: the pick has to stay within 0 to 3, and the array must keep four
    // entries to match.
    const Effect* blips[] = {&menuBlipV1, &menuBlipV2, &menuBlipV3, &menuBlipV4};
    return *blips[pickOfFour(QuibUtils::random())];
}

const SoundList::Effect& SoundList::bounceAny() const {
    const Effect* bounces[] = {&bounce, &bounceV2, &bounceV3, &bounceV4};
    return *bounces[pickOfFour(QuibUtils::random())];
}

const SoundList::Effect& SoundList::activatePower() const {
    // Three variants here, so this goes with `pickOfThree`; adding a variant means changing the
    // picker as well as the array.
    const Effect* powers[] = {&activatePowerV1, &activatePowerV2, &activatePowerV3};
    return *powers[pickOfThree(QuibUtils::random())];
}

const SoundList::Effect& SoundList::explodeAny() const {
    // The first variant has no number in its name: `explode` comes before `explodeV2` and
    // `explodeV3`.
    const Effect* explosions[] = {&explode, &explodeV2, &explodeV3};
    return *explosions[pickOfThree(QuibUtils::random())];
}
