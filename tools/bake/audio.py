"""Sound as arrays of samples: reading, trimming, looping, levelling and writing."""

import math
import os
import subprocess
from pathlib import Path

import numpy as np

from job import BakeError

RATE = 44100
CEILING = 10 ** (-2 / 20)  # MP3 coding overshoots, so peaks keep some room.


def run(*command, stdin: bytes = b"", environment: dict[str, str] | None = None) -> bytes:
    """Runs a tool, with these variables added to its environment, and returns what it prints; a failure
    carries its complaint."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True,
                            env={**os.environ, **environment} if environment else None)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def samples(seconds: float) -> int:
    return round(seconds * RATE)


def read(file: Path, *effects) -> np.ndarray:
    """A sound file in mono, after the given sox effects."""
    raw = run("sox", file, "-t", "f32", "-", "gain", -9, "remix", "-", *effects, "rate", RATE)
    return np.frombuffer(raw, np.float32).astype(float)


def write_mp3(sound: np.ndarray, file: Path) -> None:
    # Only when it writes to a file does lame add the header that tells a decoder to drop the
    # encoder's delay and padding, which would otherwise be a gap in every loop.
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    run("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", "m", "--resample", RATE / 1000,
        "-V", 3, "--noreplaygain", "-", file, stdin=pcm)


def fade(sound: np.ndarray, rise: float, fall: float) -> np.ndarray:
    """Fades both ends, on a curve that keeps the power steady where two fades overlap."""
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(1, np.minimum(time / rise, time[::-1] / fall))
    return sound * np.sin(ramp * np.pi / 2)


def mix(layers: list[tuple[float, np.ndarray]]) -> np.ndarray:
    """Adds up sounds, each starting at its own time."""
    mixed = np.zeros(max(samples(start) + len(sound) for start, sound in layers))
    for start, sound in layers:
        mixed[samples(start):][:len(sound)] += sound
    return mixed


def trim(sound: np.ndarray) -> np.ndarray:
    """Drops the silence at both ends."""
    heard = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * 10 ** (-44 / 20))
    return fade(sound[max(0, heard[0] - samples(0.005)):heard[-1] + samples(0.02)], 0.003, 0.02)


def loop(sound: np.ndarray, seconds: float) -> np.ndarray:
    """One round of a loop: whatever rings on past its end is heard over its start."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def loudness(sound: np.ndarray) -> float:
    """Loudness in dB, much as BS.1770 has it, but in blocks short enough for a single word."""
    block = samples(0.1)
    size = 1 << (len(sound) + block).bit_length()
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    ear = hertz**2 / (hertz**2 + 38**2) * np.sqrt(1 + 1.5 * hertz**4 / (hertz**4 + 1680**4))
    energy = np.cumsum(np.fft.irfft(np.fft.rfft(sound, size) * ear) ** 2)[::block // 4]
    power = (energy[4:] - energy[:-4]) / block
    power = power[power > power.max() / 1e4]
    return 10 * np.log10(power[power > power.mean() / 10].mean())


def peak(sound: np.ndarray, start: float, end: float) -> float:
    """The highest peak between two times, in dB against the peak of the whole sound; silence is -inf."""
    part = np.abs(sound[samples(start):samples(end)])
    return 20 * np.log10(part.max() / np.abs(sound).max()) if part.any() else -math.inf


def limit(sound: np.ndarray) -> np.ndarray:
    """Ducks for a few milliseconds round each peak that would pass the ceiling."""
    block = samples(0.004)
    peaks = np.pad(np.abs(sound), (block, block + -len(sound) % block)).reshape(-1, block).max(axis=1)
    gains = CEILING / np.maximum(CEILING, np.maximum(peaks[:-1], peaks[1:]))
    return sound * np.interp(np.arange(len(sound)) / block, np.arange(len(gains)), gains)


def level(sound: np.ndarray, target: float) -> np.ndarray:
    """Brings a sound to the target loudness without clipping."""
    for _ in range(4):  # Limiting takes some loudness away again.
        shortfall = target - loudness(sound)
        if abs(shortfall) < 0.1:
            break
        sound = limit(sound * 10 ** (shortfall / 20))
    return limit(sound)
