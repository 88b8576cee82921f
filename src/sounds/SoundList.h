#pragma once

#include "sounds/SoundWrapper.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The game's named sound effects, one wrapper each, all loaded when the table is made. Effects are always played
/// as `play()` with no arguments, so that each play is at the player's sound volume and overlaps earlier ones.
/// Where an event has variants the caller picks one with the unseeded random source (see `pickOfFour` and
/// `pickOfThree`), never the level's seeded generator, so sound never changes play.
class SoundList {
public:
    using Effect = std::shared_ptr<SoundWrapper>;

    static SoundList& i();
    /// Loading began when the table was made; the start-up sequence calls this to make sure it exists.
    void load() {}
    /// The share of effects whose load has ended, broken files included: 0 to 1.
    double percentLoaded() const;

    /// Four-way and three-way variant choice from one uniform number in [0, 1).
    static int pickOfFour(double random) { return random > 0.75 ? 0 : random > 0.5 ? 1 : random > 0.25 ? 2 : 3; }
    static int pickOfThree(double random) { return random > 0.66 ? 0 : random > 0.33 ? 1 : 2; }
    /// A random one of the variants of a group, by the rules above.
    const Effect& menuBlip() const;
    const Effect& bounceAny() const;
    const Effect& activatePower() const;
    const Effect& explodeAny() const;

    Effect abilityBall, abilityBallJump, abilityBallLand, abilityBrambleFlame;
    Effect activatePowerV1, activatePowerV2, activatePowerV3;
    Effect completeLevel, hitBaddie, hitBlowhole, hitBrambleChrystal, hitCoinHint, hitRock, hitTeenager;
    Effect menuBlipV1, menuBlipV2, menuBlipV3, menuBlipV4;
    Effect motherJellyFlap;
    Effect explode, explodeV2, explodeV3;
    Effect bounce, bounceV2, bounceV3, bounceV4;
    Effect getCoin, burstTarget, fire, fireRope, fireThrust, thrustLetgo, buttonClick, mapClick, mapArrive;

    /// The effect of that field name, or none.
    const Effect* effect(std::string_view name) const;
    /// Plays the effect of that field name as `play()`; an unknown name is logged and plays nothing.
    bool play(std::string_view name) const;

    /// Every effect, for the loaded share.
    const std::vector<Effect>& soundz() const { return _soundz; }

    /// Forgets the table, so that a test can make it anew.
    static void reset();

private:
    SoundList();
    void loadSounds();
    Effect loadExternal(const std::string& filename);

    std::vector<Effect> _soundz;
};
