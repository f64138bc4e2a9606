"""Bakes every MP3 of the stock pack from the tables and tunes in assets/sounds/."""

import json
import math
import tomllib
from collections.abc import Iterable
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import audio
import music
import speech
import synth
from job import BakeError, Job

RECORDINGS = Path("/usr/share/tuxpaint/stamps")
LOUDNESS = -17  # dB; leaves room for the music and an effect or two on top of a voice.
NAME_PACE = 0.72  # The voice hurries through a word that stands alone.
STOPPED_QUIET = -18  # dB against its peak: a cry has faded this far where its animal stops it,
STOPPED_SPAN = 0.05  # and for this many seconds before (or from its start), so that none is heard cut off.


@dataclass(frozen=True)
class Clip:
    """One file of the pack; assets/sounds/README.md explains the fields."""

    file: str
    layers: list[dict]
    loop: float = 0
    limit: float = math.inf
    level: float = 0
    stop: float = math.inf


def jobs(sources: Path) -> Iterable[Job]:
    folder = sources / "sounds"
    if not folder.is_dir():
        return
    pronunciations = _table(folder / "pronunciations.toml")
    code = b"".join(Path(module.__file__).read_bytes() for module in (audio, music, speech, synth))

    def job(source: Path, clip: Clip) -> Job:
        inputs = b"".join(_inputs(layer, folder, pronunciations) for layer in clip.layers)
        return Job(source, (clip.file,), code + json.dumps(vars(clip)).encode() + inputs,
                   lambda out: audio.write_mp3(_render(clip, folder, pronunciations), out / clip.file))

    screens, animals = folder / "screens.toml", folder / "animals.toml"
    for name, fields in _table(screens).items():
        yield job(screens, Clip(f"{name}.mp3", **fields))
    for name, fields in _table(animals).items():
        yield from (job(animals, clip) for clip in _animal_clips(name, **fields))


def _table(file: Path) -> dict:
    try:
        return tomllib.loads(file.read_text())
    except tomllib.TOMLDecodeError as error:
        raise BakeError(f"{file}: {error}") from error


def _animal_clips(name: str, number: int, lock: float, facts: list[str], cry: list[dict],
                  loop: float = 0, stop: float = math.inf) -> Iterable[Clip]:
    yield Clip(f"SFX_Animal_Tap_{number}.mp3", cry, loop=loop, stop=stop)
    yield Clip(f"CharacterName{number}.mp3", [{"say": f"{name}.", "pace": NAME_PACE}])
    for variant, fact in enumerate(facts, 1):
        yield Clip(f"sndPropAnim{number}_{variant}.mp3", [{"say": fact}], limit=lock)


def _inputs(layer: dict, folder: Path, pronunciations: dict[str, str]) -> bytes:
    """What decides a layer's sound besides its own fields."""
    if "tune" in layer:
        return (folder / layer["tune"]).read_bytes()
    if "recording" in layer:
        return (RECORDINGS / layer["recording"]).read_bytes()
    return "".join(speech.entries(layer.get("say", ""), pronunciations)).encode()


def _render(clip: Clip, folder: Path, pronunciations: dict[str, str]) -> np.ndarray:
    random = np.random.default_rng(list(clip.file.encode()))

    def source(tune=None, say=None, recording=None, **fields) -> np.ndarray:
        if tune:
            return music.play(folder / tune, **fields)
        if say:
            return speech.say(say, pronunciations, **fields)
        if recording:
            return _recording(recording, **fields)
        return synth.Voice(**fields).sing(random)

    def strokes(at=0, speed=1, gain=0, **fields) -> Iterable[tuple[float, np.ndarray]]:
        sound = source(**fields)
        sound = sound * 10 ** ((gain - audio.loudness(sound)) / 20)
        for start, factor in np.broadcast(np.atleast_1d(at), speed):
            yield start, np.interp(np.arange(0, len(sound), factor), np.arange(len(sound)), sound)

    sound = audio.mix([stroke for layer in clip.layers for stroke in strokes(**layer)])
    if clip.loop:
        sound = audio.loop(sound, clip.loop)
    elif not any("tune" in layer for layer in clip.layers):
        sound = audio.trim(sound)
    seconds = len(sound) / audio.RATE
    if seconds > clip.limit:
        raise BakeError(f"{clip.file} lasts {seconds:.2f} s but must end within {clip.limit} s")
    sound = audio.level(sound, LOUDNESS + clip.level)
    if clip.stop < math.inf:
        _refuse_a_loud_stop(clip, sound)
    return sound


def _refuse_a_loud_stop(clip: Clip, sound: np.ndarray) -> None:
    heard = np.tile(sound, math.ceil(audio.samples(clip.stop) / len(sound))) if clip.loop else sound
    start = max(clip.stop - STOPPED_SPAN, 0)
    loudest = audio.peak(heard, start, clip.stop)
    if loudest > STOPPED_QUIET:
        raise BakeError(f"{clip.file} is at {loudest:.1f} dB of its peak in the {(clip.stop - start) * 1000:.0f} ms "
                        f"before the game stops it at {clip.stop} s, but must have faded below {STOPPED_QUIET} dB")


def _recording(file: str, cut: list[float], fade: list[float] = (0.01, 0.08), effects: str = "") -> np.ndarray:
    start, end = cut
    sound = audio.read(RECORDINGS / file, "highpass", 70, "trim", start, end - start, *effects.split())
    return audio.fade(sound, *fade)
