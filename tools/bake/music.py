"""Plays a tune written in ABC notation into one round of a loop."""

import math
import re
import tempfile
from pathlib import Path

import numpy as np

import audio
from job import BakeError

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")


def _beats(midi: Path) -> int:
    """The tune's length in quarter notes, up to the end of its last note."""
    header, *rows = audio.run("midi2abc", "-f", midi, "-midigram").decode().splitlines()
    notes = [fields for fields in map(str.split, rows) if len(fields) == 6]
    ticks_per_beat = int(header.split()[-1])
    return math.ceil(max(int(note[1]) for note in notes) / ticks_per_beat - 0.05)


def play(tune: Path) -> np.ndarray:
    tempo = re.search(r"^Q:1/4=(\d+)$", tune.read_text(), re.MULTILINE)
    if not tempo:
        raise BakeError(f"{tune.name} needs a tempo such as Q:1/4=120")
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "tune.mid"), Path(folder, "tune.wav")
        # abc2midi succeeds even when a bar is short, which would make the loop stumble.
        remarks = audio.run("abc2midi", tune, "-o", midi).decode()
        if re.search("Error|Warning", remarks):
            raise BakeError(f"{tune.name}: {remarks}")
        # It loads the sound server's library even to write a file, which makes a runtime folder in /tmp
        # unless it is given one.
        audio.run("fluidsynth", "-niq", "-C", 0, "-r", audio.RATE, "-O", "float", "-F", wave, SOUND_FONT, midi,
                  environment={"XDG_RUNTIME_DIR": folder})
        return audio.loop(audio.read(wave, "highpass", 50), _beats(midi) * 60 / int(tempo[1]))
