"""Recipes of the sound effects: soft, wet and chiming, like the jelly creatures that make them.

Each recipe takes a Synth (bake/sounds.py) and returns its samples; the bake brings every effect to one peak and
LEVELS then sets how loud it sits, by the loudness it has and by what it is for: the interface under the pickups, the
pickups under the big events of play. Every effect starts with a short rise and rings out in a little room to
silence, so that nothing clicks at either end. Variants of one event differ in contour as well as in pitch, so that
repeats do not tire the ear.
"""

import numpy as np

RATE = 44100


def seconds(samples):
    return len(samples) / RATE


def faded(samples, tail=0.25):
    """Lets a ringing part die to nothing over the last `tail` of its length instead of stopping with a click."""
    t = np.arange(len(samples)) / max(len(samples) - 1, 1)
    return samples * np.clip((1 - t) / tail, 0, 1) ** 2


def bell(s, pitch, length=0.6, bright=1.0, decay=0.25):
    """A struck glassy bell: inharmonic partials, the high ones dying first."""
    t = s.time(length)
    partials = ((1.0, 1.0, 1.0), (2.76, 0.35 * bright, 0.45), (5.40, 0.18 * bright, 0.25), (8.93, 0.08 * bright, 0.15))
    tone = sum(a * np.exp(-t / (decay * d)) * np.sin(2 * np.pi * pitch * r * t + s.random.uniform(0, 6.3))
               for r, a, d in partials if pitch * r < 16000)
    return faded(tone * np.clip(t / 0.002, 0, 1))


def wood(s, pitch, length=0.18):
    """A soft mallet on wood: the fundamental with its fourth and tenth partials, short."""
    t = s.time(length)
    tone = (np.sin(2 * np.pi * pitch * t) * np.exp(-t / 0.05) + 0.3 * np.sin(2 * np.pi * pitch * 3.9 * t)
            * np.exp(-t / 0.015) + 0.1 * np.sin(2 * np.pi * pitch * 9.8 * t) * np.exp(-t / 0.006))
    return faded(tone * np.clip(t / 0.0015, 0, 1))


def bubble(s, start, end, length=0.12, wobble=0.0):
    """A water drop: a sine that glides (up for a drop, down for a gulp) and dies away."""
    t = s.time(length)
    glide = start * (end / start) ** np.clip(t / (0.7 * length), 0, 1)
    glide *= 1 + wobble * np.exp(-t / (0.4 * length)) * np.sin(2 * np.pi * 14 * t)
    return np.sin(2 * np.pi * np.cumsum(glide) / RATE) * np.clip(t / 0.003, 0, 1) * (1 - t / length) ** 2


def breath(s, length, low, high, attack=0.05, power=2.0):
    """Soft filtered noise with a swell: air, not hiss."""
    return s.shaped(s.lowpass(s.noise(length, low, high), high), attack, power=power)


def bubbles(s, count, low, high, spread, length):
    """A scatter of drops over `spread` seconds, pitches drawn from [low, high]."""
    parts = []
    for _ in range(count):
        pitch = s.random.uniform(low, high)
        drop = bubble(s, pitch, pitch * s.random.uniform(1.3, 1.9), s.random.uniform(0.05, 0.11))
        parts.append(s.at(s.random.uniform(0, spread), s.random.uniform(0.4, 1.0) * drop, length))
    return s.mix(*parts)


def room(s, samples, size=0.35, wet=0.3, bright=4500):
    """A little wet room: a decaying, darkened noise tail; the sound rings out in it to silence."""
    tail = int(size * 1.6 * RATE)
    t = np.arange(tail) / RATE
    impulse = s.lowpass(s.random.normal(0, 1, tail), bright) * np.exp(-t / (size / 3))
    impulse[0] = 0
    from scipy import signal

    wetted = signal.fftconvolve(np.pad(samples, (0, tail)), impulse)[:len(samples) + tail]
    wetted *= np.sqrt(np.mean(samples ** 2)) / (np.sqrt(np.mean(wetted ** 2)) + 1e-12)
    dry = np.pad(samples, (0, tail))
    out = (1 - wet) * dry + wet * wetted
    fade = np.clip((len(out) - np.arange(len(out))) / (0.03 * RATE), 0, 1)
    return out * fade


def arpeggio(s, notes, gap, length=0.7, bright=1.0, decay=0.3):
    total = gap * len(notes) + length
    return s.mix(*[s.at(i * gap, bell(s, n, length, bright, decay), total) for i, n in enumerate(notes)])


def thump(s, start, end, length=0.3):
    t = s.time(length)
    glide = end + (start - end) * np.exp(-t / 0.04)
    return faded(np.sin(2 * np.pi * np.cumsum(glide) / RATE) * np.exp(-t / (length / 3)) * np.clip(t / 0.003, 0, 1))


# Notes (Hz) of the game's bright key, so that chimes agree with each other.
C5, D5, E5, G5, A5 = 523.3, 587.3, 659.3, 784.0, 880.0
C6, D6, E6, G6, A6, B6 = 1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 1975.5
C7, E7 = 2093.0, 2637.0


def boing(s, pitch, contour):
    """A bouncer's spring: a wobbling tone whose pitch follows `contour` (ratios over its length)."""
    length = 0.45
    t = s.time(length)
    path = np.interp(t / length, np.linspace(0, 1, len(contour)), contour)
    glide = pitch * path * (1 + 0.12 * np.exp(-t * 7) * np.sin(2 * np.pi * 11 * t))
    tone = np.sin(2 * np.pi * np.cumsum(glide) / RATE)
    tone += 0.25 * np.sin(2 * np.pi * np.cumsum(2 * glide) / RATE) * np.exp(-t / 0.08)
    return room(s, faded(tone * np.exp(-t / 0.13) * np.clip(t / 0.004, 0, 1)), 0.3, 0.25)


def activate(s, notes, sparkle):
    """An ability wakes: a quick rising chime over a breath of air."""
    chime = arpeggio(s, notes, 0.045, 0.5, 0.9, 0.22)
    air = 0.25 * breath(s, 0.25, 1500, 6000, 0.08, 2.5)
    glint = sparkle * s.at(0.12, bell(s, notes[-1] * 2, 0.4, 0.5, 0.15), seconds(chime))
    return room(s, s.mix(chime, air, glint), 0.4, 0.35)


def explosion(s, boom, fall, drops, bright):
    """The shell bursts: a soft low boom, a splash of air and a scatter of drops, with a ring of chime."""
    low = thump(s, boom, boom * fall, 0.6)
    splash = 0.5 * breath(s, 0.55, 200, 2500 * bright, 0.004, 3.0)
    scatter = 0.35 * bubbles(s, drops, 500, 1400 * bright, 0.35, 0.6)
    ring = 0.15 * s.at(0.03, bell(s, C6 * bright, 0.55, 0.6, 0.3), 0.6)
    return room(s, s.mix(low, splash, scatter, ring), 0.6, 0.4, 3500)


EFFECTS = {
    # The ball: it swells up, springs off walls and lands softly.
    "abilityBall": lambda s: room(s, s.mix(bubble(s, 220, 560, 0.28), 0.4 * s.at(0.2, bell(s, A5, 0.4), 0.6)),
                                  0.35, 0.3),
    "abilityBallJump": lambda s: boing(s, 300, [0.8, 1.6, 1.9, 1.7]),
    "abilityBallLand": lambda s: room(s, s.mix(thump(s, 200, 110, 0.18), 0.3 * bubble(s, 260, 190, 0.1)),
                                      0.25, 0.2, 2500),
    "abilityBrambleFlame": lambda s: room(s, s.mix(breath(s, 0.7, 600, 4000, 0.25, 1.5),
                                                   0.3 * arpeggio(s, [E6, B6, E7], 0.08, 0.5, 0.6)), 0.5, 0.4),
    # Three ways an ability wakes: up a triad, up by fourths with a glint, and a rising drop into a chime.
    "activatePowerV1": lambda s: activate(s, [C6, E6, G6], 0.0),
    "activatePowerV2": lambda s: activate(s, [D6, G6, C7], 0.6),
    "activatePowerV3": lambda s: room(s, s.mix(bubble(s, 400, 1300, 0.16), 0.6 * s.at(0.1, bell(s, E6, 0.5), 0.6)),
                                      0.4, 0.35),
    "completeLevel": lambda s: room(s, s.mix(arpeggio(s, [C6, E6, G6, C7], 0.12, 1.0, 0.8, 0.4),
                                             0.3 * s.at(0.36, bell(s, C5, 1.2, 0.3, 0.6), 1.6)), 0.8, 0.45),
    # Targets: a baddie pops, a blowhole gurgles, a teenager chirps as it goes.
    "hitBaddie": lambda s: room(s, s.mix(bubble(s, 700, 260, 0.16), 0.3 * breath(s, 0.1, 400, 3000, 0.002, 3),
                                         0.3 * s.at(0.04, bell(s, G6, 0.35), 0.4)), 0.35, 0.35),
    "hitBlowhole": lambda s: room(s, s.mix(*[s.at(0.07 * i, bubble(s, p, p * 0.6, 0.12), 0.45)
                                            for i, p in enumerate([520, 430, 360, 300])],
                                           0.3 * breath(s, 0.35, 200, 1800, 0.01, 2)), 0.45, 0.4, 3000),
    "hitBrambleChrystal": lambda s: room(s, s.mix(*[s.at(0.05 * i, s.random.uniform(0.5, 1) *
                                                         bell(s, n, 0.5, 0.7, 0.2), 0.8)
                                                   for i, n in enumerate([G6, D6, B6, E6, A6, C7])]), 0.5, 0.4),
    "hitCoinHint": lambda s: room(s, bell(s, C7, 0.3, 0.5, 0.12), 0.3, 0.3),
    "hitRock": lambda s: room(s, s.mix(thump(s, 150, 70, 0.22),
                                       *[s.at(s.random.uniform(0, 0.15), 0.3 * breath(s, 0.05, 300, 1600, 0.002, 3),
                                              0.3) for _ in range(6)]), 0.3, 0.25, 2500),
    "hitTeenager": lambda s: room(s, s.mix(bubble(s, 600, 280, 0.14), 0.7 * s.at(0.08, bubble(s, 500, 900, 0.1), 0.3),
                                           0.3 * s.at(0.12, bell(s, D6, 0.4), 0.52)), 0.35, 0.35),
    # The interface: three small, distinct taps.
    "menuBlipV1": lambda s: room(s, bell(s, G5, 0.25, 0.4, 0.1), 0.2, 0.2),
    "menuBlipV2": lambda s: room(s, s.mix(bell(s, A5, 0.22, 0.3, 0.08), 0.4 * bubble(s, A5, A5 * 1.3, 0.05)), 0.2, 0.2),
    "menuBlipV3": lambda s: room(s, wood(s, E5), 0.2, 0.2),
    "motherJellyFlap": lambda s: room(s, s.mix(breath(s, 0.4, 120, 900, 0.12, 1.6), 0.6 * bubble(s, 90, 150, 0.3)),
                                      0.4, 0.3, 2000),
    "explode": lambda s: explosion(s, 95, 0.45, 9, 1.0),
    "explodeV2": lambda s: explosion(s, 75, 0.3, 5, 0.8),
    "explodeV3": lambda s: explosion(s, 110, 0.5, 14, 1.3),
    # Bouncers: up, up and down, twice, and low with a wobble.
    "bounce": lambda s: boing(s, 330, [0.7, 1.5, 1.6]),
    "bounceV2": lambda s: boing(s, 370, [0.8, 1.7, 1.1]),
    "bounceV3": lambda s: boing(s, 294, [0.8, 1.5, 0.9, 1.6, 1.2]),
    "bounceV4": lambda s: boing(s, 220, [1.0, 1.3, 1.25, 1.3]),
    "getCoin": lambda s: room(s, s.mix(arpeggio(s, [E6, B6], 0.07, 0.7, 0.8, 0.3),
                                       0.2 * s.at(0.14, arpeggio(s, [E7, C7, E7], 0.05, 0.3, 0.4, 0.1), 0.8)), 0.6,
                              0.45),
    "burstTarget": lambda s: room(s, s.mix(bubble(s, 800, 300, 0.15), 0.3 * bubbles(s, 5, 600, 1500, 0.15, 0.3)), 0.4,
                                  0.35),
    # The cannon's soft thoomp, the hook's zip, the rocket's breath and its sigh as it lets go.
    "fire": lambda s: room(s, s.mix(thump(s, 160, 55, 0.4), 0.4 * breath(s, 0.3, 150, 1500, 0.005, 2.5),
                                    0.3 * s.at(0.1, bubble(s, 300, 500, 0.15), 0.4)), 0.45, 0.3, 2500),
    "fireRope": lambda s: room(s, s.mix(0.7 * faded(s.noise(0.18, 800, 4000) * np.linspace(0.3, 1, int(0.18 * RATE))
                                                    * np.clip(s.time(0.18) / 0.01, 0, 1), 0.35),
                                        0.5 * bubble(s, 500, 1500, 0.18), 0.3 * s.at(0.15, bell(s, A6, 0.3, 0.4), 0.45)),
                               0.3, 0.25),
    "fireThrust": lambda s: room(s, s.mix(breath(s, 0.5, 250, 2500, 0.06, 1.3),
                                          0.4 * s.shaped(s.tone(80, 120, 0.5) * (1 + 0.4 * np.sin(2 * np.pi * 18
                                                         * s.time(0.5))), 0.04, power=1.5)), 0.35, 0.25, 3000),
    "thrustLetgo": lambda s: room(s, s.mix(breath(s, 0.3, 200, 1500, 0.02, 2.5), 0.4 * bubble(s, 300, 180, 0.15)), 0.3,
                                  0.25, 2500),
    "buttonClick": lambda s: room(s, wood(s, 660, 0.12), 0.15, 0.15),
    "mapClick": lambda s: room(s, s.mix(bell(s, G5, 0.3, 0.4, 0.1), 0.7 * s.at(0.07, bell(s, D6, 0.3, 0.4, 0.1), 0.4)),
                               0.3, 0.25),
    "mapArrive": lambda s: room(s, arpeggio(s, [D6, A5, G5], 0.09, 0.7, 0.5, 0.3), 0.5, 0.4),
}

# Trims in dB below full level, set so that the loudest tenth of a second of each effect lands on its class:
# the big events of play (explosions, the cannon, the finished level) at -10.5 dB, the rest of play at -13, small
# pickups and arrivals at -16 and the interface at -19.
LEVELS = {
    "abilityBall": -6.2, "abilityBallJump": -5.9, "abilityBallLand": -3.8, "abilityBrambleFlame": -2.4,
    "activatePowerV1": -3.5, "activatePowerV2": -2.9, "activatePowerV3": -1.0, "completeLevel": -0.3,
    "hitBaddie": -4.1, "hitBlowhole": -0.2, "hitBrambleChrystal": -1.8, "hitCoinHint": -9.1, "hitRock": -5.4,
    "hitTeenager": -4.1, "menuBlipV1": -10.1, "menuBlipV2": -10.4, "menuBlipV3": -8.2, "motherJellyFlap": -6.1,
    "explode": -2.8, "explodeV2": -2.8, "explodeV3": -0.4, "bounce": -5.4, "bounceV2": -3.7, "bounceV3": -5.4,
    "bounceV4": -4.6, "getCoin": -2.6, "burstTarget": -3.0, "fire": -2.5, "fireRope": -2.8, "fireThrust": -3.3,
    "thrustLetgo": -3.8, "buttonClick": -6.2, "mapClick": -10.4, "mapArrive": -7.4,
}
