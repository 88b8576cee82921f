#include "sounds/SoundList.h"

#include "core/Config.h"
#include "core/utils/QuibUtils.h"

#include <algorithm>

namespace {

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

void SoundList::reset() {
    instance().reset();
}

SoundList::SoundList() {
    loadSounds();
}

double SoundList::percentLoaded() const {
    if (_soundz.empty())
        return 1;
    const auto loaded = std::count_if(_soundz.begin(), _soundz.end(), [](const auto& s) { return s->isLoaded(); });
    return static_cast<double>(loaded) / static_cast<double>(_soundz.size());
}

SoundList::Effect SoundList::loadExternal(const std::string& filename) {
    auto effect =
        std::make_shared<SoundWrapper>(SoundWrapper::TYPE_SFX, Config::ASSETS_DIRECTORY + "sounds/" + filename);
    _soundz.push_back(effect);
    return effect;
}

void SoundList::loadSounds() {
    abilityBall = loadExternal("abilityBall.mp3");
    abilityBallJump = loadExternal("abilityBallJump.mp3");
    abilityBallLand = loadExternal("abilityBallLand.mp3");
    abilityBrambleFlame = loadExternal("abilityBrambleFlame.mp3");
    activatePowerV1 = loadExternal("activatePowerV1.mp3");
    activatePowerV2 = loadExternal("activatePowerV2.mp3");
    activatePowerV3 = loadExternal("activatePowerV3.mp3");
    completeLevel = loadExternal("completeLevel.mp3");
    hitBaddie = loadExternal("hitBaddie.mp3");
    hitBlowhole = loadExternal("hitBlowhole.mp3");
    hitBrambleChrystal = loadExternal("hitBrambleChrystal.mp3");
    hitCoinHint = loadExternal("hitCoinHint.mp3");
    hitRock = loadExternal("hitRock.mp3");
    hitTeenager = loadExternal("hitTeenager.mp3");
    menuBlipV1 = loadExternal("menuBlipV1.mp3");
    menuBlipV2 = loadExternal("menuBlipV2.mp3");
    menuBlipV3 = loadExternal("menuBlipV3.mp3");
    // The fourth blip shares the third's file, so that one is heard in half of all presses.
    menuBlipV4 = loadExternal("menuBlipV3.mp3");
    motherJellyFlap = loadExternal("motherJellyFlap.mp3");
    explode = loadExternal("explode.mp3");
    explodeV2 = loadExternal("explodeV2.mp3");
    explodeV3 = loadExternal("explodeV3.mp3");
    bounce = loadExternal("bounce.mp3");
    bounceV2 = loadExternal("bounceV2.mp3");
    bounceV3 = loadExternal("bounceV3.mp3");
    bounceV4 = loadExternal("bounceV4.mp3");
    getCoin = loadExternal("getCoin.mp3");
    burstTarget = loadExternal("burstTarget.mp3");
    fire = loadExternal("fire.mp3");
    fireThrust = loadExternal("fireThrust.mp3");
    fireRope = loadExternal("fireRope.mp3");
    thrustLetgo = loadExternal("thrustLetgo.mp3");
    buttonClick = loadExternal("buttonClick.mp3");
    mapClick = loadExternal("mapClick.mp3");
    mapArrive = loadExternal("mapArrive.mp3");
}

const SoundList::Effect& SoundList::menuBlip() const {
    const Effect* blips[] = {&menuBlipV1, &menuBlipV2, &menuBlipV3, &menuBlipV4};
    return *blips[pickOfFour(QuibUtils::random())];
}

const SoundList::Effect& SoundList::bounceAny() const {
    const Effect* bounces[] = {&bounce, &bounceV2, &bounceV3, &bounceV4};
    return *bounces[pickOfFour(QuibUtils::random())];
}

const SoundList::Effect& SoundList::activatePower() const {
    const Effect* powers[] = {&activatePowerV1, &activatePowerV2, &activatePowerV3};
    return *powers[pickOfThree(QuibUtils::random())];
}

const SoundList::Effect& SoundList::explodeAny() const {
    const Effect* explosions[] = {&explode, &explodeV2, &explodeV3};
    return *explosions[pickOfThree(QuibUtils::random())];
}
