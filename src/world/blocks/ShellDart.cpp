/*
 * Attaches a particle trail at set-up when full particles are on, and adds one burst to the
 * explosion.
 */
#include "world/blocks/ShellDart.h"

#include "world/WorldServices.h"

void ShellDart::setUp() {
    Shell::setUp();
    if (WorldServices::withFullParticles())
        WorldServices::follow("tentacleParticle", self<PhysicsObject>());
}

void ShellDart::kill() {
    if (isKilled())
        return;
    Shell::kill();
    WorldServices::burst("tentacleExplode", *_pos);
}
