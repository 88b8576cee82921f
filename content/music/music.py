"""Recipes of the music: the theme, the wind, each world's chord layers and its drum tracks.

The bake runs one recipe per file (bake/sounds.py), named by the file's path below the music folder without its
extension, and sets its level. Nothing here is started on a beat: a level's layers come in at any moment and a new
chord starts its file from the top while the old one fades, so every layer is a sustained pad of one loop length that
sounds right against the others at any offset, and the four chords of a world all come from one scale, so that any
may follow any other.

Every loop is made exactly periodic: pads are built in the spectrum of one loop, each partial spread over a few
neighbouring bins with random phases (which gives a slow, breathing ensemble), and the room is a circular
convolution; events that ring past the end are folded onto the start. The loops therefore join without a seam.
"""

import hashlib

import numpy as np

RATE = 44100
LAYER_LOOP = 8.0
THEME_LOOP = 24.0
WIND_LOOP = 12.0
LAYERS = ("bass", "low", "med", "high")

# Each world in a key and a timbre of its own: MIDI root of the key, then the four chords as semitones above it.
WORLDS = {
    1: {"root": 50, "timbre": "glass",  # D major, warm and clear
        "chords": [[0, 4, 7, 14], [5, 9, 12, 16], [-3, 0, 4, 7], [7, 11, 14, 21]]},
    2: {"root": 53, "timbre": "reed",  # F lydian, bright and bubbly
        "chords": [[0, 4, 7, 11], [2, 6, 9, 14], [-3, 0, 4, 7], [7, 11, 14, 18]]},
    3: {"root": 45, "timbre": "choir",  # A dorian, deep and watery
        "chords": [[0, 3, 7, 14], [5, 9, 12, 15], [-2, 2, 5, 9], [3, 7, 10, 14]]},
    4: {"root": 51, "timbre": "shimmer",  # E flat major, high and airy
        "chords": [[0, 4, 7, 11], [-4, 0, 3, 7], [-3, 0, 3, 7], [5, 9, 12, 14]]},
}

# Partial amplitudes by harmonic number (1 is the fundamental) for each timbre, and how wide (Hz) each partial's
# ensemble is spread.
TIMBRES = {
    "glass": {"partials": {1: 1.0, 2: 0.35, 3: 0.12, 4: 0.08, 6: 0.03}, "spread": 0.6, "bright": 2400},
    "reed": {"partials": {1: 1.0, 3: 0.45, 5: 0.22, 7: 0.1, 9: 0.05}, "spread": 0.9, "bright": 3200},
    "choir": {"partials": {1: 1.0, 2: 0.5, 3: 0.35, 4: 0.22, 5: 0.15, 6: 0.1, 8: 0.05}, "spread": 1.6,
              "bright": 1500},
    "shimmer": {"partials": {1: 1.0, 2.01: 0.3, 3.0: 0.2, 4.2: 0.12, 5.4: 0.06}, "spread": 1.2, "bright": 4200},
}


def seeded(name):
    return np.random.default_rng(int.from_bytes(hashlib.sha256(name.encode()).digest()[:8], "little"))


def hertz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


class Loop:
    """The spectrum of one loop of `seconds`; bin k is k / seconds Hz, so whatever is put in it repeats exactly."""

    def __init__(self, seconds, random):
        self.frames = int(round(seconds * RATE))
        self.seconds = self.frames / RATE
        self.spectrum = np.zeros(self.frames // 2 + 1, dtype=np.complex128)
        self.random = random

    def partial(self, frequency, amplitude, spread):
        """A partial as a little band of bins with random phases: a soft chorus that drifts slowly."""
        centre = frequency * self.seconds
        width = max(spread * self.seconds, 1.0)
        bins = np.arange(int(centre - 3 * width), int(centre + 3 * width) + 1)
        bins = bins[(bins > 0) & (bins < len(self.spectrum))]
        weights = np.exp(-0.5 * ((bins - centre) / width) ** 2)
        weights *= amplitude / np.sqrt(np.sum(weights ** 2) + 1e-12)
        phases = self.random.uniform(0, 2 * np.pi, len(bins))
        self.spectrum[bins] += weights * np.exp(1j * phases)

    def noise(self, low, high, amplitude):
        """Band-limited noise with a smooth band edge, as loopable as the rest."""
        f = np.arange(len(self.spectrum)) / self.seconds
        shape = 1 / (1 + (low / np.maximum(f, 1e-3)) ** 4) / (1 + (f / high) ** 4)
        phases = self.random.uniform(0, 2 * np.pi, len(f))
        self.spectrum += amplitude * shape * np.exp(1j * phases) / np.sqrt(np.sum(shape ** 2) + 1e-12)

    def samples(self):
        return np.fft.irfft(self.spectrum, self.frames)


def room(samples, seconds, decay, random, wet=0.35, brightness=5000):
    """A small room as a circular convolution, so that the loop's tail rings on into its own start."""
    length = len(samples)
    t = np.arange(int(seconds * RATE)) / RATE
    impulse = random.normal(0, 1, len(t)) * np.exp(-t / decay)
    spectrum = np.fft.rfft(impulse, length)
    f = np.fft.rfftfreq(length, 1 / RATE)
    spectrum /= 1 + (f / brightness) ** 2
    wetted = np.fft.irfft(np.fft.rfft(samples) * spectrum, length)
    wetted *= np.std(samples) / (np.std(wetted) + 1e-12)
    return (1 - wet) * samples + wet * wetted


def swell(frames, seconds, cycles, depth, random):
    """A slow rise and fall of whole cycles per loop, so that the loop stays seamless."""
    t = np.arange(frames) / RATE / seconds
    curve = sum(np.sin(2 * np.pi * (c * t + random.uniform())) / c for c in cycles)
    return 1 - depth * (0.5 + 0.5 * curve / sum(1 / c for c in cycles))


def voice(loop, midi, timbre, amplitude, brightness=None):
    tone = TIMBRES[timbre]
    bright = brightness or tone["bright"]
    for harmonic, level in tone["partials"].items():
        frequency = hertz(midi) * harmonic
        if frequency < RATE / 2 - 500:
            loop.partial(frequency, amplitude * level / (1 + (frequency / bright) ** 2), tone["spread"])


# Where each layer sits and what of the chord it plays.
LAYER_PARTS = {
    "bass": {"octave": -12, "notes": lambda chord: [chord[0]], "timbre": None, "bright": 500, "wet": 0.2},
    "low": {"octave": 0, "notes": lambda chord: [chord[0], chord[0] + 7], "timbre": None, "bright": 1200,
            "wet": 0.3},
    "med": {"octave": 12, "notes": lambda chord: chord[:3], "timbre": None, "bright": None, "wet": 0.4},
    "high": {"octave": 24, "notes": lambda chord: chord[1:], "timbre": "shimmer", "bright": 6000, "wet": 0.55},
}


def layer(world, chord, part):
    name = f"synth/world{world}/ch{chord}_{part}"
    random = seeded(name)
    setting, placing = WORLDS[world], LAYER_PARTS[part]
    loop = Loop(LAYER_LOOP, random)
    timbre = placing["timbre"] or setting["timbre"]
    for note in placing["notes"](setting["chords"][chord - 1]):
        midi = setting["root"] + placing["octave"] + note
        voice(loop, midi, timbre, 1.0, placing["bright"])
    if part == "bass":
        loop.partial(hertz(setting["root"] - 12 + setting["chords"][chord - 1][0]) / 2, 0.25, 0.3)
    if setting["timbre"] == "choir" and part in ("med", "high"):
        loop.noise(300, 2500, 0.08)
    samples = loop.samples()
    samples *= swell(loop.frames, loop.seconds, (1, 2), 0.35, random)
    return room(samples, 2.5, 0.7, random, placing["wet"])


def folded(total, events):
    """Adds (start frame, samples) events into a loop of `total` frames, folding what rings past its end."""
    track = np.zeros(total)
    for start, samples in events:
        index = (start + np.arange(len(samples))) % total
        np.add.at(track, index, samples)
    return track


def bell(midi, length, random):
    t = np.arange(int(length * RATE)) / RATE
    f = hertz(midi)
    partials = ((1, 1.0, 1.6), (2.0, 0.4, 0.9), (3.01, 0.18, 0.5), (4.2, 0.1, 0.3), (5.43, 0.05, 0.2))
    tone = sum(a * np.exp(-t / d) * np.sin(2 * np.pi * f * r * t + random.uniform(0, 6.3)) for r, a, d in partials)
    return tone * np.clip(t / 0.012, 0, 1)


def theme():
    """The main theme: a D major pad through four chords, a soft bell tune over it, in one room."""
    random = seeded("synth/Brackenloom2")
    total = int(THEME_LOOP * RATE)
    chords = [[0, 4, 7, 14], [-3, 0, 4, 7], [5, 9, 12, 16], [7, 11, 14, 19]]
    pads = []
    for chord in chords:
        loop = Loop(THEME_LOOP, random)
        for note in chord:
            voice(loop, 50 + note, "glass", 1.0, 1800)
        voice(loop, 38 + chord[0], "glass", 1.2, 400)
        pads.append(loop.samples())
    # Each chord holds for a quarter of the loop and cross-fades into the next; the windows sum to one all round.
    t = np.arange(total) / total
    windows = [np.clip(np.cos(np.pi * (((t - i / 4 + 0.5) % 1) - 0.5) * 2) * 0.5 + 0.5, 0, 1) ** 2
               for i in range(4)]
    windows = [w / sum(windows) for w in windows]
    pad = sum(p * w for p, w in zip(pads, windows))
    tune = [(0.0, 74), (1.5, 78), (3.0, 76), (4.5, 71), (6.0, 69), (7.5, 73), (9.0, 76), (10.5, 81),
            (12.0, 77 - 1), (13.5, 74), (15.0, 72 - 1), (16.5, 69), (18.0, 74), (19.5, 78), (21.0, 79), (22.5, 78)]
    notes = folded(total, [(int((at + 0.25) * RATE), bell(midi, 4.0, random)) for at, midi in tune])
    mixed = pad / np.std(pad) + 0.9 * notes / np.std(notes)
    return room(mixed, 3.0, 0.9, random, 0.45)


def wind():
    """Wind between the worlds: two bands of breath whose gusts rise and fall in whole cycles of the loop."""
    random = seeded("wind")
    low, high = Loop(WIND_LOOP, random), Loop(WIND_LOOP, random)
    low.noise(120, 700, 1.0)
    high.noise(900, 3200, 0.5)
    frames = low.frames
    return (low.samples() * swell(frames, low.seconds, (1, 3, 5), 0.8, random) +
            high.samples() * swell(frames, high.seconds, (2, 3, 7), 0.9, random))


DRUM_TEMPOS = {1: (70, (1, 2, 4, 5, 6)), 2: (100, (1, 2, 3, 4, 5, 6, 7)), 3: (80, (1, 2, 3, 4)), 4: (90, (2, 3, 4))}


def kick(random):
    t = np.arange(int(0.45 * RATE)) / RATE
    phase = 2 * np.pi * np.cumsum(48 + 70 * np.exp(-t / 0.04)) / RATE
    return np.sin(phase) * np.exp(-t / 0.16) * np.clip(t / 0.002, 0, 1)


def noise_hit(random, length, low, high, decay, attack=0.001):
    loop = Loop(length, random)
    loop.noise(low, high, 1.0)
    samples = loop.samples()
    samples /= np.std(samples) + 1e-12
    t = np.arange(len(samples)) / RATE
    return samples * np.exp(-t / decay) * np.clip(t / attack, 0, 1)


def brush(random):
    body = np.sin(2 * np.pi * 190 * np.arange(int(0.2 * RATE)) / RATE) * np.exp(-np.arange(int(0.2 * RATE)) / RATE / 0.05)
    return 0.35 * noise_hit(random, 0.3, 1200, 6000, 0.07, 0.003) + 0.25 * np.pad(body, (0, int(0.1 * RATE)))


def drop(random, midi):
    t = np.arange(int(0.3 * RATE)) / RATE
    phase = 2 * np.pi * np.cumsum(hertz(midi) * (1 + 0.6 * (1 - np.exp(-t / 0.05)))) / RATE
    return np.sin(phase) * np.exp(-t / 0.07) * np.clip(t / 0.003, 0, 1)


def drums(world, track):
    """A soft kit at the world's tempo, four bars and a ringing tail, one groove per track number."""
    tempo = DRUM_TEMPOS[world][0]
    random = seeded(f"drums/{tempo}bpm_track{track}")
    step = 60 / tempo / 4
    bars = 4
    lead = int(0.02 * RATE)  # a breath of silence before the first beat, so that the file starts from nothing
    total = lead + int((bars * 16 * step + 2.0) * RATE)
    sounds = {"kick": kick(random), "brush": brush(random), "shaker": 0.12 * noise_hit(random, 0.08, 5000, 14000, 0.018),
              "tick": 0.18 * noise_hit(random, 0.06, 1500, 3000, 0.012)}
    half_time = track % 2 == 0
    events = []
    for bar in range(bars):
        for s in range(16):
            at = lead + int((bar * 16 + s) * step * RATE)
            if s == 0 or (s == 10 and not half_time) or (s == 7 and random.uniform() < 0.3):
                events.append((at, 0.9 * sounds["kick"]))
            if (s in (4, 12) and not half_time) or (s == 8 and half_time):
                events.append((at, sounds["brush"]))
            if s % 2 == 0 or random.uniform() < 0.25:
                events.append((at, (1.0 if s % 4 == 2 else 0.55) * sounds["shaker"]))
            if random.uniform() < 0.12:
                events.append((at, sounds["tick"]))
            if track >= 3 and s in (14, 15) and bar == bars - 1:
                events.append((at, 0.3 * drop(random, 62 + 3 * (s - 14) + world)))
    track_samples = np.zeros(total)
    for start, samples in events:
        end = min(total, start + len(samples))
        track_samples[start:end] += samples[:end - start]
    track_samples = room(track_samples, 1.2, 0.3, random, 0.25)
    t = np.arange(total) / RATE
    return track_samples * np.clip((total / RATE - t) / 0.5, 0, 1)


EFFECTS = {"synth/Brackenloom2": lambda s: theme(), "wind": lambda s: wind()}
for _world in WORLDS:
    for _chord in range(1, 5):
        for _part in LAYERS:
            EFFECTS[f"synth/world{_world}/ch{_chord}_{_part}"] = (
                lambda s, w=_world, c=_chord, p=_part: layer(w, c, p))
for _world, (_tempo, _tracks) in DRUM_TEMPOS.items():
    for _track in _tracks:
        EFFECTS[f"drums/{_tempo}bpm_track{_track}"] = lambda s, w=_world, t=_track: drums(w, t)

# What is played round and round: everything but the drums, which play once.
LOOPS = {name for name in EFFECTS if not name.startswith("drums/")}

# Trims in dB: the four layers of a world add up under full level, and the drums sit under the pads.
LEVELS = {name: {"bass": -9.0, "low": -11.0, "med": -12.0, "high": -14.0}[name.rsplit("_", 1)[1]]
          for name in EFFECTS if name.startswith("synth/world")}
LEVELS.update({name: -7.0 for name in EFFECTS if name.startswith("drums/")})
LEVELS.update({"synth/Brackenloom2": -4.0, "wind": -8.0})
