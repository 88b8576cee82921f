#pragma once

#include "platform/base/Geometry.h"

#include <functional>
#include <memory>
#include <string>

class PhysicsObject;

/// What the simulation asks of the layers above it: sounds, particle effects, music, the display scheduler's
/// freeze, the terrain's sparkle and the editor's play state. Every hook is silent (or answers the plain-play value)
/// until the application plugs one in, so a level runs headless on the very code the player runs.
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
    /// True while a level is played inside the level editor.
    std::function<bool()> editingLevel;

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
    static bool isEditingLevel();
};
