"""The particle emitters: one table of settings, each emitter a few changes from a common base.

Angles are in degrees, speeds in pixels per second, sizes in pixels, times in seconds. Colours are tints of the
pale particle images; blend factors are the GL enums (1 = ONE, 770 = SRC_ALPHA, 771 = ONE_MINUS_SRC_ALPHA), and
ONE over ONE_MINUS_SRC_ALPHA is premultiplied alpha, the default for the game's textures.
"""

BASE = {
    "sourcePosition": (0.0, 0.0), "sourcePositionVariance": (0.0, 0.0),
    "speed": 60.0, "speedVariance": 20.0, "particleLifeSpan": 0.6, "particleLifespanVariance": 0.2,
    "angle": 270.0, "angleVariance": 180.0, "gravity": (0.0, 0.0),
    "radialAcceleration": 0.0, "radialAccelVariance": 0.0, "tangentialAcceleration": 0.0,
    "tangentialAccelVariance": 0.0,
    "startColor": (1.0, 1.0, 1.0, 1.0), "startColorVariance": (0.0, 0.0, 0.0, 0.0),
    "finishColor": (1.0, 1.0, 1.0, 0.0), "finishColorVariance": (0.0, 0.0, 0.0, 0.0),
    "maxParticles": 40, "startParticleSize": 24.0, "startParticleSizeVariance": 8.0,
    "finishParticleSize": 6.0, "FinishParticleSizeVariance": 2.0, "duration": -1.0, "emitterType": 0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "blendFuncSource": 1, "blendFuncDestination": 771,
    "rotationStart": 0.0, "rotationStartVariance": 180.0, "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "useSparks": 0, "scaleUpTime": 0.0, "rotationSlowRate": 0.0, "speedSlowRate": 0.0,
    "showRange": 0.0, "animationSpeed": 0.0,
}

PEACH, ROSE, MINT, CYAN, GOLD, LILAC = (1.0, 0.8, 0.62), (1.0, 0.56, 0.82), (0.49, 1.0, 0.77), (0.5, 0.9, 1.0), \
    (1.0, 0.86, 0.45), (0.73, 0.63, 1.0)


def tint(rgb, alpha=1.0):
    return rgb + (alpha,)


# Glows add light (ONE, ONE) only where they are small and sparse; big smoke uses ordinary blending.
ADD = {"blendFuncSource": 1, "blendFuncDestination": 1}
BURST = {"duration": 0.07, "angleVariance": 180.0}

EMITTERS = {
    "rocketThrust": {"speed": 180.0, "angle": 90.0, "angleVariance": 12.0, "particleLifeSpan": 0.35,
                     "startColor": tint(GOLD), "finishColor": tint(ROSE, 0.0), "maxParticles": 80,
                     "startParticleSize": 28.0, "finishParticleSize": 48.0, "speedSlowRate": 0.05},
    "explosion": {**BURST, "speed": 220.0, "speedVariance": 90.0, "maxParticles": 60, "startColor": tint(PEACH),
                  "finishColor": tint(LILAC, 0.0), "startParticleSize": 60.0, "finishParticleSize": 110.0,
                  "speedSlowRate": 0.08, "scaleUpTime": 0.05},
    "gibEmit": {"speed": 20.0, "particleLifeSpan": 0.5, "maxParticles": 30, "startColor": tint(ROSE, 0.8),
                "startParticleSize": 14.0, "finishParticleSize": 2.0, **ADD},
    "tentacle": {"speed": 8.0, "particleLifeSpan": 0.4, "maxParticles": 20, "startColor": tint(CYAN, 0.7),
                 "startParticleSize": 10.0, "finishParticleSize": 2.0, **ADD},
    "killTarget": {**BURST, "speed": 0.0, "speedVariance": 0.0, "maxParticles": 2, "particleLifeSpan": 0.45,
                   "startColor": tint(ROSE), "startParticleSize": 30.0, "finishParticleSize": 150.0},
    "killTarget2": {**BURST, "speed": 260.0, "speedVariance": 80.0, "maxParticles": 24, "startColor": tint(GOLD),
                    "finishColor": tint(ROSE, 0.0), "startParticleSize": 22.0, "speedSlowRate": 0.06,
                    "rotatePerSecond": 180.0, **ADD},
    "killBlowHole": {**BURST, "speed": 0.0, "speedVariance": 0.0, "maxParticles": 3, "particleLifeSpan": 0.6,
                     "startColor": tint(MINT), "startParticleSize": 40.0, "finishParticleSize": 200.0},
    "killTeenager": {**BURST, "speed": 0.0, "speedVariance": 0.0, "maxParticles": 2, "particleLifeSpan": 0.5,
                     "startColor": tint(CYAN), "startParticleSize": 30.0, "finishParticleSize": 170.0},
    "doorOpen": {**BURST, "speed": 140.0, "maxParticles": 30, "startColor": tint(MINT),
                 "finishColor": tint(CYAN, 0.0), "startParticleSize": 18.0, "speedSlowRate": 0.05, **ADD},
    "doorOpenFuse": {"speed": 30.0, "particleLifeSpan": 0.3, "maxParticles": 30, "startColor": tint(GOLD),
                     "finishColor": tint(ROSE, 0.0), "startParticleSize": 12.0, "gravity": (0.0, 120.0), **ADD},
    "targetEmit": {"speed": 12.0, "particleLifeSpan": 1.2, "maxParticles": 16, "startColor": tint(ROSE, 0.6),
                   "startParticleSize": 16.0, "finishParticleSize": 4.0, "gravity": (0.0, -20.0), **ADD},
    "blowHoleEmit": {"speed": 40.0, "angleVariance": 20.0, "particleLifeSpan": 1.0, "maxParticles": 24,
                     "startColor": tint(MINT, 0.7), "startParticleSize": 18.0, "finishParticleSize": 30.0},
    "teenagerEmit": {"speed": 14.0, "particleLifeSpan": 1.4, "maxParticles": 14, "startColor": tint(CYAN, 0.6),
                     "startParticleSize": 10.0, "finishParticleSize": 4.0, "gravity": (0.0, -24.0)},
    "getStar": {**BURST, "speed": 200.0, "speedVariance": 60.0, "maxParticles": 30, "startColor": tint(GOLD),
                "finishColor": tint(PEACH, 0.0), "startParticleSize": 26.0, "rotatePerSecond": 240.0,
                "speedSlowRate": 0.06, **ADD},
    "fireCannon": {**BURST, "speed": 260.0, "angleVariance": 25.0, "maxParticles": 30, "startColor": tint(PEACH),
                   "finishColor": tint(LILAC, 0.0), "startParticleSize": 40.0, "finishParticleSize": 80.0,
                   "speedSlowRate": 0.08},
    "getStarIcon": {**BURST, "speed": 90.0, "maxParticles": 16, "startColor": tint(GOLD),
                    "finishColor": tint(PEACH, 0.0), "startParticleSize": 16.0, "particleLifeSpan": 0.4, **ADD},
    "smallCoinCollect": {"duration": 0.15, "speed": 80.0, "maxParticles": 12, "startColor": tint(GOLD),
                         "startParticleSize": 12.0, "particleLifeSpan": 0.35, **ADD},
    "rockBreak": {**BURST, "speed": 160.0, "speedVariance": 60.0, "maxParticles": 16,
                  "startColor": (0.62, 0.5, 0.78, 1.0), "finishColor": (0.62, 0.5, 0.78, 0.0),
                  "startParticleSize": 12.0, "finishParticleSize": 8.0, "gravity": (0.0, 500.0),
                  "rotatePerSecond": 360.0, "rotatePerSecondVariance": 180.0},
    "spark": {"duration": 0.15, "speed": 240.0, "maxParticles": 20, "startColor": tint(GOLD),
              "startParticleSize": 20.0, "finishParticleSize": 20.0, "useSparks": 1, "showRange": 0.3,
              "animationSpeed": 2.0, **ADD},
    "activatePower": {**BURST, "speed": 0.0, "speedVariance": 0.0, "maxParticles": 2, "particleLifeSpan": 0.35,
                      "startColor": tint(PEACH), "startParticleSize": 30.0, "finishParticleSize": 110.0},
    "bouncerHit": {**BURST, "speed": 0.0, "speedVariance": 0.0, "maxParticles": 2, "particleLifeSpan": 0.3,
                   "startColor": tint(MINT), "startParticleSize": 24.0, "finishParticleSize": 90.0},
    "bramblePower": {**BURST, "speed": 150.0, "maxParticles": 24, "startColor": tint(CYAN),
                     "finishColor": (0.3, 0.5, 1.0, 0.0), "startParticleSize": 20.0, "rotatePerSecond": 200.0, **ADD},
    "tentacleExplode": {"duration": 0.25, "speed": 120.0, "maxParticles": 20, "startColor": tint(CYAN, 0.9),
                        "startParticleSize": 14.0, "finishParticleSize": 4.0, "gravity": (0.0, 300.0)},
    "fireball": {"speed": 10.0, "particleLifeSpan": 0.5, "maxParticles": 30, "startColor": tint(PEACH),
                 "startParticleSize": 30.0, "finishParticleSize": 8.0, **ADD},
    "fireballTrail": {"speed": 6.0, "speedVariance": 4.0, "particleLifeSpan": 0.7, "maxParticles": 120,
                      "startColor": tint(PEACH), "finishColor": tint(ROSE, 0.0), "startParticleSize": 22.0,
                      "finishParticleSize": 4.0, **ADD},
}


def settings(name):
    unknown = set(EMITTERS[name]) - set(BASE)
    if unknown:
        raise KeyError(f"unknown settings {sorted(unknown)}")
    return {**BASE, **EMITTERS[name]}
