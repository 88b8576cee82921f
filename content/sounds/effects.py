"""Recipes of the sound effects: soft, bubbly and bright, like the creatures that make them.

Each recipe takes a Synth (bake/sounds.py) and returns its samples; the level is set by the bake. Variants of one
effect share a recipe with a different pitch, so that repeats do not tire the ear.
"""

import numpy as np


def blip(s, pitch, length=0.09):
    body = s.tone(pitch, pitch * 1.5, length, "triangle") + 0.3 * s.tone(pitch * 2, pitch * 3, length)
    return s.shaped(body, 0.003, power=3)


def pop(s, pitch, length=0.16, sweep=0.45):
    body = s.tone(pitch, pitch * sweep, length) + 0.25 * s.shaped(s.noise(length, 1500, 7000), 0.001, 0.02)
    return s.shaped(body, 0.002, power=2.5)


def burst(s, length, cutoff, thump):
    rumble = s.shaped(s.noise(length, 40, cutoff), 0.004, power=1.6)
    crack = s.shaped(s.noise(0.12, 1800, 9000), 0.001, 0.1, power=3)
    drop = s.shaped(s.tone(thump, thump * 0.3, 0.35), 0.003, power=2)
    return s.mix(rumble, 0.6 * crack, 0.9 * drop)


def boing(s, pitch):
    t = s.time(0.42)
    wobble = np.sin(2 * np.pi * np.cumsum(pitch * (1 + 0.35 * np.exp(-t * 9) * np.sin(t * 70))) / 44100)
    return s.shaped(wobble + 0.2 * s.tone(pitch * 3, pitch * 2, 0.42), 0.004, power=2.2)


def whoosh(s, length, low, high, rise=True):
    sweep = s.noise(length, low, high)
    t = s.time(length) / length
    shape = np.sin(np.pi * (t ** (0.6 if rise else 1.6)))
    return sweep * shape


def chime(s, notes, gap, ring=0.5):
    total = gap * len(notes) + ring
    parts = [s.at(i * gap, s.shaped(s.tone(n, n, ring) + 0.3 * s.tone(n * 2.01, n * 2.01, ring), 0.003, power=3),
                  total) for i, n in enumerate(notes)]
    return s.mix(*parts)


def activate(s, pitch):
    return s.mix(s.shaped(s.tone(pitch, pitch * 2.2, 0.22, "triangle"), 0.01, power=2),
                 0.35 * s.shaped(whoosh(s, 0.22, 2000, 8000), 0.01))


EFFECTS = {
    "abilityBall": lambda s: s.mix(s.shaped(s.tone(300, 120, 0.25, "triangle"), 0.01),
                                   0.3 * whoosh(s, 0.25, 300, 2000)),
    "abilityBallJump": lambda s: boing(s, 260),
    "abilityBallLand": lambda s: pop(s, 150, 0.12, 0.5),
    "abilityBrambleFlame": lambda s: s.mix(whoosh(s, 0.6, 500, 5000), 0.4 * s.shaped(s.tone(880, 1320, 0.6), 0.05)),
    "activatePowerV1": lambda s: activate(s, 420),
    "activatePowerV2": lambda s: activate(s, 470),
    "activatePowerV3": lambda s: activate(s, 530),
    "completeLevel": lambda s: chime(s, [523.3, 659.3, 784.0, 1046.5], 0.11, 0.9),
    "hitBaddie": lambda s: s.mix(pop(s, 520, 0.2), 0.5 * pop(s, 780, 0.14)),
    "hitBlowhole": lambda s: s.mix(burst(s, 0.4, 900, 140), 0.5 * pop(s, 300, 0.3)),
    "hitBrambleChrystal": lambda s: chime(s, [1568.0, 2093.0, 1760.0], 0.04, 0.35),
    "hitCoinHint": lambda s: blip(s, 1320, 0.07),
    "hitRock": lambda s: s.mix(s.shaped(s.noise(0.25, 80, 1400), 0.002, power=3), 0.6 * pop(s, 110, 0.2, 0.7)),
    "hitTeenager": lambda s: s.mix(pop(s, 380, 0.25), 0.6 * pop(s, 620, 0.18), 0.3 * chime(s, [1174.7], 0.0, 0.3)),
    "menuBlipV1": lambda s: blip(s, 880),
    "menuBlipV2": lambda s: blip(s, 988),
    "menuBlipV3": lambda s: blip(s, 784),
    "motherJellyFlap": lambda s: s.mix(s.shaped(s.noise(0.35, 90, 700), 0.08, power=1.5),
                                       0.4 * s.shaped(s.tone(110, 80, 0.35), 0.06)),
    "explode": lambda s: burst(s, 0.7, 1600, 120),
    "explodeV2": lambda s: burst(s, 0.65, 1300, 100),
    "explodeV3": lambda s: burst(s, 0.75, 1900, 135),
    "bounce": lambda s: boing(s, 330),
    "bounceV2": lambda s: boing(s, 370),
    "bounceV3": lambda s: boing(s, 294),
    "bounceV4": lambda s: boing(s, 415),
    "getCoin": lambda s: chime(s, [1318.5, 1975.5], 0.07, 0.45),
    "burstTarget": lambda s: s.mix(pop(s, 640, 0.22), 0.4 * burst(s, 0.3, 2500, 200)),
    "fire": lambda s: s.mix(burst(s, 0.35, 700, 90), 0.5 * whoosh(s, 0.35, 600, 4000, rise=False)),
    "fireRope": lambda s: s.mix(whoosh(s, 0.2, 1500, 7000), 0.3 * s.shaped(s.tone(1800, 600, 0.2, "saw"), 0.002)),
    "fireThrust": lambda s: s.mix(whoosh(s, 0.45, 200, 3000), 0.3 * s.shaped(s.tone(90, 160, 0.45, "saw"), 0.02)),
    "thrustLetgo": lambda s: whoosh(s, 0.25, 200, 1800, rise=False),
    "buttonClick": lambda s: s.mix(pop(s, 700, 0.05, 0.8), 0.3 * s.shaped(s.noise(0.02, 2000, 9000), 0.0005)),
    "mapClick": lambda s: s.mix(blip(s, 660, 0.08), 0.6 * s.at(0.06, blip(s, 990, 0.08), 0.14)),
    "mapArrive": lambda s: chime(s, [784.0, 1174.7], 0.09, 0.5),
}

# Trims in dB below full level: interface sounds and small pickups sit under the big events of play.
LEVELS = {
    "menuBlipV1": -9.0, "menuBlipV2": -9.0, "menuBlipV3": -9.0, "buttonClick": -7.0, "mapClick": -6.0,
    "mapArrive": -4.0, "hitCoinHint": -6.0, "abilityBallLand": -3.0, "thrustLetgo": -4.0, "motherJellyFlap": -5.0,
    "bounce": -3.0, "bounceV2": -3.0, "bounceV3": -3.0, "bounceV4": -3.0,
}
