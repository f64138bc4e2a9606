"""A small synthesiser for cries and effects: a buzz and a breath, shaped by a mouth."""

from collections.abc import Sequence
from dataclasses import dataclass

import numpy as np

from audio import RATE, fade, samples

Contour = float | Sequence[float]  # One value, or several spread evenly over the sound.


@dataclass(frozen=True)
class Voice:
    """One syllable. Frequencies are in hertz."""

    length: float  # Seconds.
    pitch: Contour = 0  # 0 leaves only the breath.
    bright: float = 0.7  # 0 is a whistle, 1 a harsh buzz.
    breath: float = 0  # The share of noise, 0 to 1.
    rough: float = 0  # How far the pitch shakes at random; 0.1 is a growl.
    mouth: Sequence[Contour] = ()  # The resonances that make the vowel.
    vibrato: Sequence[float] = (0, 0)  # Rate and depth of a swing in pitch.
    tremolo: Sequence[float] = (0, 0)  # Rate and depth of a swing in volume.
    swell: Contour = (0.6, 1, 1, 0.8, 0)  # Volume.
    ring: float = 0  # In place of swell: struck, and dying away with this half-life in seconds.

    def sing(self, random: np.random.Generator) -> np.ndarray:
        time = np.arange(samples(self.length)) / RATE
        sound = random.standard_normal(len(time))
        if self.pitch:
            sound = sound * self.breath + self._buzz(time, random) * (1 - self.breath)
        if self.mouth:
            sound = _resonate(sound, self.mouth)
        rate, depth = self.tremolo
        sound *= 1 - depth * np.sin(np.pi * rate * time) ** 2
        sound *= 0.5 ** (time / self.ring) if self.ring else _trace(self.swell, len(time))
        return fade(sound, 0.001 if self.ring else 0.008, 0.008)

    def _buzz(self, time: np.ndarray, random: np.random.Generator) -> np.ndarray:
        rate, depth = self.vibrato
        shake = _trace(random.standard_normal(2 + int(self.length * 150)), len(time))
        pitch = _trace(self.pitch, len(time)) * (1 + depth * np.sin(2 * np.pi * rate * time) + self.rough * shake)
        phase = 2 * np.pi * np.cumsum(pitch) / RATE
        buzz = np.sin(phase)
        if self.bright:
            for harmonic in range(2, int(9000 / pitch.max()) + 1):
                buzz += np.sin(harmonic * phase) * harmonic ** (3.5 * self.bright - 4)
        return buzz / buzz.std()


def _trace(contour: Contour, count: int) -> np.ndarray:
    """The contour's value at each of `count` points."""
    values = np.atleast_1d(contour)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def _resonate(sound: np.ndarray, mouth: Sequence[Contour]) -> np.ndarray:
    """Filters a sound through moving resonances, one short overlapping frame at a time."""
    size, hop = 1024, 256
    padded = np.pad(sound, size)
    window = np.hanning(size)
    frames = np.lib.stride_tricks.sliding_window_view(padded, size)[::hop] * window
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    response = 0
    for resonance in mouth:
        centre = _trace(resonance, len(frames))[:, None]
        response = response + 1 / (1 + ((hertz - centre) / (60 + centre / 8)) ** 2)
    shaped = np.zeros(len(padded))
    for index, frame in enumerate(np.fft.irfft(np.fft.rfft(frames) * response) * window):
        shaped[index * hop:][:size] += frame
    return shaped[size:-size]
