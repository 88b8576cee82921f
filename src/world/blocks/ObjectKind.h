#pragma once

/// The kinds of world object that others tell apart in their contact handlers and in the contact filter. A kind
/// answers it through `PhysicsObject::kind`; the many kinds that nobody singles out are `other`.
enum class ObjectKind {
    other,
    shell,
    tentacles,
    tentacleArmSegment,
    cannon,
    gib,
    shockwave,
    target,
    bouncer,
    coin,
    star,
    wind,
    ballSpinner,
    blueFlames,
    blueBrambles,
    rock,
    littleGuy,
    water,
    door,
    barrier,
};
