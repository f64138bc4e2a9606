"""Speaks a line of text with festival."""

import re
import tempfile
from pathlib import Path

import numpy as np

import audio


def entries(text: str, pronunciations: dict[str, str]) -> list[str]:
    """The commands that teach festival those words of the text that it would say wrongly."""
    commands = []
    for word in sorted(pronunciations.keys() & re.findall(r"[a-z']+", text.lower())):
        syllables = " ".join(
            f"(({syllable.replace('*', '')}) {int('*' in syllable)})"
            for syllable in pronunciations[word].split("-"))
        commands.append(f'(lex.add.entry (quote ("{word}" nil ({syllables}))))')
    return commands


def say(text: str, pronunciations: dict[str, str], pace: float = 0.92) -> np.ndarray:
    """A pace of 1 is the voice's own, which is a little brisk for a small child."""
    set_up = " ".join([
        "(voice_cmu_us_slt_arctic_hts)",
        f'(set! hts_engine_params (cons (list "-r" {pace}) hts_engine_params))',
        *entries(text, pronunciations),
    ])
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        audio.run("text2wave", "-eval", f"(begin {set_up})", "-o", wave.name, stdin=text.encode())
        # The voice is dull as it comes; more treble carries its consonants over the music.
        return audio.trim(audio.read(Path(wave.name), "highpass", 90, "treble", 4))
