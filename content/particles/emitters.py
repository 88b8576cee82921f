"""The particle emitters: one table of settings, each emitter a few changes from a common base.

Angles are in degrees, speeds in pixels per second, sizes in pixels, times in seconds. Colours are tints of the
pale particle images; blend factors are the GL enums (1 = ONE, 770 = SRC_ALPHA, 771 = ONE_MINUS_SRC_ALPHA), and
ONE over ONE_MINUS_SRC_ALPHA is premultiplied alpha, the default for the game's textures.
"""

import math

BASE = {
    "sourcePosition": (0.0, 0.0), "sourcePositionVariance": (0.0, 0.0),
    "speed": 60.0, "speedVariance": 20.0, "particleLifeSpan": 0.6, "particleLifespanVariance": 0.2,
    "angle": 270.0, "angleVariance": 180.0, "gravity": (0.0, 0.0),
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0, "tangentialAcceleration": 0.0,
    "tangentialAccelVariance": 0.0,
    "startColor": (1.0, 1.0, 1.0, 1.0), "startColorVariance": (0.0, 0.0, 0.0, 0.0),
    "finishColor": (1.0, 1.0, 1.0, 0.0), "finishColorVariance": (0.0, 0.0, 0.0, 0.0),
    "maxParticles": 40, "startParticleSize": 24.0, "startParticleSizeVariance": 8.0,
    "finishParticleSize": 6.0, "finishParticleSizeVariance": 2.0, "duration": -1.0, "emitterType": 0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "blendFuncSource": 1, "blendFuncDestination": 771,
    "rotationStart": 0.0, "rotationStartVariance": 180.0, "rotationEnd": 0.0, "rotationEndVariance": 180.0,
    "useSparks": 0, "scaleUpTime": 0.0, "rotationSlowRate": 0.0, "speedSlowRate": 0.0,
    "showRange": 0.0, "animationSpeed": 0.0, "frameCount": 1, "framesPerSecond": 0.0,
}

PEACH, ROSE, MINT, CYAN, GOLD, LILAC = (1.0, 0.8, 0.62), (1.0, 0.56, 0.82), (0.49, 1.0, 0.77), (0.5, 0.9, 1.0), \
    (1.0, 0.86, 0.45), (0.73, 0.63, 1.0)


def tint(rgb, alpha=1.0):
    return rgb + (alpha,)


# Glows add light (ONE, ONE) only where they are small and sparse; big smoke uses ordinary blending.
ADD = {"blendFuncSource": 1, "blendFuncDestination": 1}
SPIN = {"rotationEndVariance": 540.0}  # sprites turn from their start rotation to one far from it


def burst(count, life, seconds=1 / 15, **more):
    """Settings for a burst of about count particles living life seconds, emitted over the effect's emission time.
    A system emits maxParticles / particleLifeSpan particles a second, so a short burst needs a large maximum;
    with full particles off the game keeps a fifth of it, and the burst thins to a fifth."""
    return {"duration": seconds, "angleVariance": 180.0, "particleLifeSpan": life,
            "maxParticles": math.ceil(count * life / seconds), **more}


def rings(life, gap=0.05, **more):
    """A shock ring that stands still and swells: one particle born at once and, while the 1/15 s burst lasts,
    another every gap seconds, so that two rings chase each other out."""
    return {"duration": 1 / 15, "speed": 0.0, "speedVariance": 0.0, "particleLifeSpan": life,
            "particleLifespanVariance": 0.0, "maxParticles": math.ceil(life / gap), **more}


EMITTERS = {
    # Rocket exhaust, following the shell and aimed against its thrust: a hot core swelling into rosy smoke.
    "rocketThrust": {"speed": 240.0, "speedVariance": 60.0, "angle": 90.0, "angleVariance": 14.0,
                     "particleLifeSpan": 0.38, "particleLifespanVariance": 0.1, "startColor": (1.0, 0.95, 0.7, 1.0),
                     "finishColor": tint(ROSE, 0.0), "maxParticles": 90, "startParticleSize": 32.0,
                     "finishParticleSize": 64.0, "scaleUpTime": 0.03, "speedSlowRate": 0.06},
    "explosion": burst(40, 0.6, 0.5, speed=260.0, speedVariance=110.0, startColor=tint(PEACH),
                       finishColor=tint(LILAC, 0.0), startParticleSize=60.0, finishParticleSize=120.0,
                       speedSlowRate=0.08, scaleUpTime=0.05),
    "gibEmit": {"speed": 20.0, "particleLifeSpan": 0.5, "maxParticles": 30, "startColor": tint(ROSE, 0.8),
                "startParticleSize": 14.0, "finishParticleSize": 2.0, **ADD},
    "tentacle": {"speed": 8.0, "particleLifeSpan": 0.4, "maxParticles": 20, "startColor": tint(CYAN, 0.7),
                 "startParticleSize": 10.0, "finishParticleSize": 2.0, **ADD},
    # A burst target: two quick shock rings (this) under a spray of spinning gold sparkles (killTarget2).
    "killTarget": rings(0.45, startColor=tint(ROSE),
                        startParticleSize=40.0, finishParticleSize=230.0, **ADD),
    "killTarget2": burst(26, 0.55, speed=320.0, speedVariance=130.0, particleLifespanVariance=0.2,
                         startColor=tint(GOLD, 0.7), finishColor=tint(ROSE, 0.0), startParticleSize=40.0,
                         finishParticleSize=8.0, speedSlowRate=0.07, **SPIN, **ADD),
    "killBlowHole": rings(0.6, startColor=tint(MINT),
                          startParticleSize=50.0, finishParticleSize=260.0, **ADD),
    "killTeenager": rings(0.5, startColor=tint(CYAN),
                          startParticleSize=40.0, finishParticleSize=230.0, **ADD),
    "doorOpen": burst(24, 0.6, speed=170.0, speedVariance=60.0, startColor=tint(MINT), finishColor=tint(CYAN, 0.0),
                      startParticleSize=26.0, finishParticleSize=6.0, speedSlowRate=0.05, **ADD),
    "doorOpenFuse": {"speed": 30.0, "particleLifeSpan": 0.3, "maxParticles": 30, "startColor": tint(GOLD),
                     "finishColor": tint(ROSE, 0.0), "startParticleSize": 12.0, "gravity": (0.0, 120.0), **ADD},
    "targetEmit": {"speed": 12.0, "particleLifeSpan": 1.2, "maxParticles": 24, "sourcePositionVariance": (40.0, 30.0),
                   "startColor": tint(ROSE, 0.75), "startParticleSize": 20.0, "finishParticleSize": 5.0,
                   "gravity": (0.0, -30.0), **ADD},
    # A resting target's emitter points along angle pi whatever the document says, so the ambient effects rise by
    # gravity rather than by their angle: the blow hole breathes a spout of mint mist straight up.
    "blowHoleEmit": {"speed": 14.0, "speedVariance": 8.0, "particleLifeSpan": 1.1, "maxParticles": 28,
                     "sourcePositionVariance": (10.0, 2.0), "gravity": (0.0, -110.0),
                     "startColor": tint(MINT, 0.7), "finishColor": tint(CYAN, 0.0), "startParticleSize": 16.0,
                     "finishParticleSize": 40.0},
    "teenagerEmit": {"speed": 14.0, "particleLifeSpan": 1.4, "maxParticles": 20, "sourcePositionVariance": (30.0, 20.0),
                     "startColor": tint(CYAN, 0.7), "startParticleSize": 16.0, "finishParticleSize": 5.0,
                     "gravity": (0.0, -30.0)},
    # Drawn over, not added: added gold on a bright sky burns to white, and a star's burst must stay gold.
    "getStar": burst(28, 0.65, speed=280.0, speedVariance=100.0, particleLifespanVariance=0.2,
                     startColor=tint(GOLD), finishColor=tint(PEACH, 0.0), startParticleSize=44.0,
                     finishParticleSize=10.0, speedSlowRate=0.06, **SPIN),
    # The launch: a cone of warm smoke out of the cannon's mouth, along the given angle.
    "fireCannon": burst(26, 0.55, speed=400.0, speedVariance=160.0, angleVariance=20.0,
                        particleLifespanVariance=0.15, startColor=tint(PEACH, 0.9), finishColor=tint(LILAC, 0.0),
                        startParticleSize=44.0, finishParticleSize=120.0, speedSlowRate=0.06, scaleUpTime=0.04),
    "getStarIcon": burst(18, 0.4, speed=110.0, speedVariance=40.0, startColor=tint(GOLD),
                         finishColor=tint(PEACH, 0.0), startParticleSize=24.0, finishParticleSize=4.0,
                         speedSlowRate=0.05, **SPIN, **ADD),
    "smallCoinCollect": burst(16, 0.35, 0.15, speed=90.0, speedVariance=30.0, startColor=tint(GOLD),
                              startParticleSize=16.0, finishParticleSize=2.0, **ADD),
    "rockBreak": burst(18, 0.7, speed=200.0, speedVariance=80.0, particleLifespanVariance=0.2,
                       startColor=(0.62, 0.5, 0.78, 1.0), finishColor=(0.62, 0.5, 0.78, 0.0),
                       startParticleSize=20.0, finishParticleSize=12.0, gravity=(0.0, 600.0), **SPIN),
    "spark": burst(16, 0.6, 0.15, speed=240.0, startColor=tint(GOLD), startParticleSize=20.0,
                   finishParticleSize=20.0, useSparks=1, showRange=0.3, animationSpeed=2.0, **ADD),
    "activatePower": rings(0.35, 1.0, startColor=tint(PEACH),
                           startParticleSize=30.0, finishParticleSize=130.0, **ADD),
    "bouncerHit": rings(0.3, 1.0, startColor=tint(MINT), startParticleSize=24.0,
                        finishParticleSize=110.0, **ADD),
    "bramblePower": burst(22, 0.6, speed=170.0, speedVariance=60.0, startColor=tint(CYAN),
                          finishColor=(0.3, 0.5, 1.0, 0.0), startParticleSize=24.0, finishParticleSize=6.0,
                          speedSlowRate=0.04, **SPIN, **ADD),
    "tentacleExplode": burst(20, 0.6, 0.25, speed=130.0, speedVariance=50.0, startColor=tint(CYAN, 0.9),
                             startParticleSize=16.0, finishParticleSize=4.0, gravity=(0.0, 300.0)),
    "fireball": {"speed": 10.0, "particleLifeSpan": 0.5, "maxParticles": 30, "startColor": tint(PEACH),
                 "startParticleSize": 30.0, "finishParticleSize": 8.0, **ADD},
    # The flight trail: beads dropped along the shell's path that stay until the next flight is over, so that
    # the player can aim by the last shot. Each bead keeps the frame of the trail's state when it was dropped
    # (the trail picture and its four state frames); the system itself adds a bead only every few seconds.
    # With full particles the beads are sparks, which show only the texels whose alpha lies in a band: over an
    # hour's life a band that followed the age alone would stay at the top and show nothing, so it sweeps on its
    # own, and each bead glints from its heart outward every couple of seconds, a wave running down the path.
    "fireballTrail": {"speed": 0.0, "speedVariance": 0.0, "particleLifeSpan": 3600.0, "particleLifespanVariance": 0.0,
                      "maxParticles": 600, "startColor": (1.0, 0.93, 0.8, 0.95), "finishColor": (1.0, 0.93, 0.8, 0.95),
                      "startParticleSize": 18.0, "finishParticleSize": 18.0, "frameCount": 5,
                      "rotationStartVariance": 0.0, "rotationEndVariance": 0.0, "showRange": 0.45,
                      "animationSpeed": 0.6},
}


def settings(name):
    unknown = set(EMITTERS[name]) - set(BASE)
    if unknown:
        raise KeyError(f"unknown settings {sorted(unknown)}")
    return {**BASE, **EMITTERS[name]}
