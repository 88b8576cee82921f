"""Sound effects: synthesised from a table of recipes into 16-bit mono WAV, then encoded to MP3 by lame.

lame writes its encoder-delay tag into the first frame, which is what lets the player cut the MP3's padding and
loop or chain effects without a gap. A recipe is a function of a `Synth`, which hands out seeded noise and the
few building blocks below; it returns a numpy array of samples (normalised to a common peak). A recipe table may
also hold LEVELS, a trim in dB per effect, so that a menu blip sits below an explosion, and LOOPS, the names of
recipes that are played round and round.
"""

import hashlib
import subprocess
import wave
from pathlib import Path

import numpy as np
from scipy import signal

from . import BakeError, pictures

RATE = 44100
PEAK = 0.89  # -1 dBFS, so that lame's rounding never clips


class Synth:
    def __init__(self, name):
        seed = int.from_bytes(hashlib.sha256(name.encode()).digest()[:8], "little")
        self.random = np.random.default_rng(seed)

    @staticmethod
    def time(duration):
        return np.arange(int(duration * RATE)) / RATE

    def tone(self, start, end, duration, shape="sine", curve="exp"):
        """A tone gliding from start to end Hz; exponential glides sound even to the ear."""
        t = self.time(duration)
        if curve == "exp" and start > 0 and end > 0:
            frequency = start * (end / start) ** (t / duration)
        else:
            frequency = start + (end - start) * t / duration
        phase = 2 * np.pi * np.cumsum(frequency) / RATE
        if shape == "square":
            return np.tanh(4 * np.sin(phase))
        if shape == "triangle":
            return 2 / np.pi * np.arcsin(np.sin(phase))
        if shape == "saw":
            return 2 * (phase / (2 * np.pi) % 1) - 1
        return np.sin(phase)

    def noise(self, duration, low=None, high=None):
        """White noise, band-limited when low and/or high (Hz) are given."""
        samples = self.random.uniform(-1, 1, int(duration * RATE))
        if low and high:
            sos = signal.butter(4, [low, high], "bandpass", fs=RATE, output="sos")
        elif high:
            sos = signal.butter(4, high, "lowpass", fs=RATE, output="sos")
        elif low:
            sos = signal.butter(4, low, "highpass", fs=RATE, output="sos")
        else:
            return samples
        return signal.sosfilt(sos, samples)

    @staticmethod
    def envelope(length, attack, decay, sustain=0.0, power=2.0):
        """Rises linearly over attack seconds, then falls as a power curve to sustain by the end."""
        t = np.arange(length) / RATE
        duration = length / RATE
        rise = np.clip(t / max(attack, 1e-4), 0, 1)
        fall = np.clip((t - attack) / max(decay, 1e-4), 0, 1)
        body = sustain + (1 - sustain) * (1 - fall) ** power
        tail = np.clip((duration - t) / 0.004, 0, 1)  # never end on a click
        return rise * body * tail

    def shaped(self, samples, attack, decay=None, sustain=0.0, power=2.0):
        decay = decay if decay is not None else len(samples) / RATE - attack
        return samples * self.envelope(len(samples), attack, decay, sustain, power)

    @staticmethod
    def lowpass(samples, cutoff):
        return signal.sosfilt(signal.butter(2, cutoff, "lowpass", fs=RATE, output="sos"), samples)

    @staticmethod
    def at(offset, samples, total):
        """Places samples offset seconds into a silent track of total seconds."""
        track = np.zeros(int(total * RATE))
        begin = int(offset * RATE)
        end = min(len(track), begin + len(samples))
        track[begin:end] += samples[:end - begin]
        return track

    @staticmethod
    def mix(*tracks):
        length = max(len(t) for t in tracks)
        return sum(np.pad(t, (0, length - len(t))) for t in tracks)


def synthesise(recipes_path, name):
    module = pictures.load_module(recipes_path)
    recipes = getattr(module, "EFFECTS", None)
    if not isinstance(recipes, dict) or name not in recipes:
        raise BakeError(recipes_path, f"no sound recipe named {name}")
    try:
        samples = np.asarray(recipes[name](Synth(name)), dtype=np.float64)
    except Exception as error:  # noqa: BLE001
        raise BakeError(recipes_path, f"recipe {name} failed: {type(error).__name__}: {error}") from error
    peak = np.max(np.abs(samples)) if samples.size else 0
    if not np.isfinite(peak) or peak == 0:
        raise BakeError(recipes_path, f"recipe {name} is silent or not finite")
    trim = getattr(module, "LEVELS", {}).get(name, 0.0)
    return samples * (PEAK / peak * 10 ** (min(0.0, trim) / 20))


def write_wav(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(np.round(samples * 32767).astype("<i2").tobytes())


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def _widen_trim(mp3, context, where):
    """Adds `context` frames to the encoder delay and the padding that the LAME tag gives, and seals the tag again."""
    data = bytearray(Path(mp3).read_bytes())
    start = 0
    if data[:3] == b"ID3":
        start = 10 + (data[6] << 21 | data[7] << 14 | data[8] << 7 | data[9])
    mono = (data[start + 3] >> 6) == 3
    tag = start + 4 + (17 if mono else 32)
    if data[tag:tag + 4] not in (b"Info", b"Xing"):
        raise BakeError(where, "lame wrote no gapless tag")
    flags = int.from_bytes(data[tag + 4:tag + 8], "big")
    lame = tag + 8 + 4 * bool(flags & 1) + 4 * bool(flags & 2) + 100 * bool(flags & 4) + 4 * bool(flags & 8)
    if data[lame:lame + 4] != b"LAME":
        raise BakeError(where, "lame wrote no gapless tag")
    packed = int.from_bytes(data[lame + 21:lame + 24], "big")
    delay, padding = (packed >> 12) + context, (packed & 0xFFF) + context
    if max(delay, padding) > 0xFFF:
        raise BakeError(where, "the loop's context does not fit the gapless tag")
    data[lame + 21:lame + 24] = (delay << 12 | padding).to_bytes(3, "big")
    data[lame + 34:lame + 36] = _crc16(data[start:lame + 34]).to_bytes(2, "big")
    Path(mp3).write_bytes(bytes(data))


# Frames of the loop's own end and start put around a loop for the encoder, then trimmed off by the tag: the codec
# then sees the music the loop runs into on both sides, and the join decodes without a step.
LOOP_CONTEXT = 2048


def bake(recipes_path, name, mp3_out):
    wav = Path(mp3_out).with_suffix(".wav")
    samples = synthesise(recipes_path, name)
    loop = name in getattr(pictures.load_module(recipes_path), "LOOPS", ())
    if loop:
        samples = np.concatenate([samples[-LOOP_CONTEXT:], samples, samples[:LOOP_CONTEXT]])
    write_wav(wav, samples)
    result = subprocess.run(["lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "96", str(wav), str(mp3_out)],
                            capture_output=True, text=True)
    wav.unlink(missing_ok=True)
    if result.returncode != 0:
        raise BakeError(recipes_path, f"lame failed on {name}: {result.stderr.strip()}")
    if loop:
        _widen_trim(mp3_out, LOOP_CONTEXT, recipes_path)
