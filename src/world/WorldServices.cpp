/*
 * Forwards the simulation's requests to whichever hooks are plugged into one shared instance. The
 * forwarding calls test their hook first, because invoking an empty std::function throws. Those
 * that return a value supply a default for an empty hook, while the editing check reads the game
 * state and uses no hook.
 */
#include "world/WorldServices.h"

#include "world/GameState.h"

WorldServices& WorldServices::i() {
    static WorldServices services;
    return services;
}

void WorldServices::sound(const std::string& name) {
    if (i().playSound)
        i().playSound(name);
}

// The hook takes a weak pointer, so the conversion here gives it no share in the shell's lifetime.
void WorldServices::rocketThrust(const std::shared_ptr<PhysicsObject>& shell) {
    if (i().startRocketThrust)
        i().startRocketThrust(shell);
}

void WorldServices::rocketThrustEnded() {
    if (i().endRocketThrust)
        i().endRocketThrust();
}

void WorldServices::burst(const std::string& effect, platform::Vec2 position) {
    if (i().particlesAt)
        i().particlesAt(effect, position);
}

void WorldServices::musicCue(const std::string& cue) {
    if (i().playMusicCue)
        i().playMusicCue(cue);
}

void WorldServices::follow(const std::string& effect, const std::shared_ptr<PhysicsObject>& object) {
    if (i().particlesFollowing)
        i().particlesFollowing(effect, object);
}

bool WorldServices::withFullParticles() {
    // Without a hook the full set is allowed.
    return i().fullParticles ? i().fullParticles() : true;
}

void WorldServices::fireCannon(platform::Vec2 position, double angle) {
    if (i().cannonFired)
        i().cannonFired(position, angle);
}

void WorldServices::freeze(bool frozen) {
    if (i().freezeScheduler)
        i().freezeScheduler(frozen);
}

WorldServices::Player WorldServices::player() {
    return i().signedInPlayer ? i().signedInPlayer() : Player{};
}

bool WorldServices::isEditingLevel() {
    return GameState::i().editingLevel;
}
