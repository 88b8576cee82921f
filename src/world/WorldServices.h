#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Character;
class PhysicsObject;

/// What the simulation asks of the layers above it: sounds, particle effects, music, the display scheduler's
/// freeze, the terrain's sparkle, the leaderboards and achievements, and who is signed in. Every hook is silent (or
/// answers the plain-play value) until the application plugs one in, so a level runs headless on the very code the
/// player runs.
///
/// Effects and sounds are named as in the effect and sound tables; nothing here changes the simulation, so a run
/// with every hook empty plays exactly as one with every hook set.
struct WorldServices {
    /// One of the sound-effect table's entries.
    std::function<void(const std::string& name)> playSound;
    /// The flame of a rocket burst, which follows the shell and emits against its thrust, and the burst's end.
    std::function<void(std::weak_ptr<PhysicsObject> shell)> startRocketThrust;
    std::function<void()> endRocketThrust;
    /// A burst effect at a point, in world pixels.
    std::function<void(const std::string& effect, platform::Vec2 position)> particlesAt;
    /// An endless emitter that follows the object and stops by itself once the object is killed.
    std::function<void(const std::string& effect, std::weak_ptr<PhysicsObject> object)> particlesFollowing;
    /// The cannon's fire, at its position and along the launch angle in radians.
    std::function<void(platform::Vec2 position, double angle)> cannonFired;
    /// Whether the graphics options allow the full particle set (with this level's lowering counted).
    std::function<bool()> fullParticles;
    /// The level music hears of every destroyed target.
    std::function<void()> targetKilled;
    /// A cue of the level music, such as "hitStar" when a star is collected.
    std::function<void(const std::string& cue)> playMusicCue;
    /// Pulses the terrain's ground sparkles.
    std::function<void()> animateHappyWhales;
    /// Pauses (true) or resumes (false) the display's animation scheduler during a hit-stop.
    std::function<void(bool frozen)> freezeScheduler;
    /// A won level's new best time, for the world's leaderboard once every level of the world has a time.
    std::function<void(std::int32_t ticks, int levelId, const Character& character)> registerLevelTime;
    /// Unlocks an achievement where the platform offers them.
    std::function<void(const std::string& name)> unlockCheevo;

    /// The player signed in to the game server; id 0 when nobody is.
    struct Player {
        std::int64_t userId = 0;
        std::string displayName;
    };
    std::function<Player()> signedInPlayer;

    /// The hooks in use; tests and the application replace them whole.
    static WorldServices& i();

    // Callers go through these, which do nothing for an empty hook.
    static void sound(const std::string& name);
    static void rocketThrust(const std::shared_ptr<PhysicsObject>& shell);
    static void rocketThrustEnded();
    static void burst(const std::string& effect, platform::Vec2 position);
    static void musicCue(const std::string& cue);
    static void follow(const std::string& effect, const std::shared_ptr<PhysicsObject>& object);
    static bool withFullParticles();
    static void fireCannon(platform::Vec2 position, double angle);
    static void freeze(bool frozen);
    static Player player();
    /// Whether the arena runs inside the level editor, as the play state says.
    static bool isEditingLevel();
};
