"""Runs the baker on small sound tables and measures what it makes."""

import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

BAKER = Path(__file__).resolve().parents[2] / "tools" / "bake" / "bake.py"
RATE = 44100


def lemur(lock=3.0):
    return f"""[Lemur]
               number = 45
               lock = {lock}
               facts = ["They love to sit in the sun."]
               cry = [{{ at = 0.5, length = 0.4, pitch = 600, gain = -30 }}]"""


class SoundsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sounds = self.root / "sources" / "sounds"
        self.sounds.mkdir(parents=True)
        self.write(animals="", screens="", pronunciations="")

    def write(self, **tables):
        for name, text in tables.items():
            (self.sounds / f"{name}.toml").write_text(text)

    def bake(self, status=0):
        command = [sys.executable, BAKER, self.sounds.parent, self.root / "out", "--cache", self.root / "cache"]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def decode(self, name):
        decoded = self.root / "decoded.wav"
        subprocess.run(["lame", "--quiet", "--decode", self.root / "out" / name, decoded], check=True)
        with wave.open(str(decoded)) as file:
            self.assertEqual(file.getframerate(), RATE)
            return np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768

    def test_an_animals_clips_start_at_once_and_are_about_equally_loud(self):
        self.write(animals=lemur())
        self.bake()
        for name in ("SFX_Animal_Tap_45.mp3", "CharacterName45.mp3", "sndPropAnim45_1.mp3"):
            with self.subTest(name):
                sound = self.decode(name)
                self.assertGreater(np.abs(sound[:RATE // 10]).max(), 0.02)
                self.assertLess(np.abs(sound).max(), 0.95)
                self.assertAlmostEqual(20 * np.log10(sound.std()), -18, delta=2)

    def test_a_fact_that_outlasts_the_tap_lock_fails_the_bake(self):
        self.write(animals=lemur(lock=1.0))
        self.assertRegex(self.bake(status=1), r"sndPropAnim45_1\.mp3.* within 1\.0 s")

    def test_a_new_pronunciation_is_heard_in_the_next_bake(self):
        self.write(animals=lemur())
        self.bake()
        before = len(self.decode("CharacterName45.mp3"))
        self.write(pronunciations='lemur = "*l iy - m er - *l iy - m er - *l iy - m er"')
        self.bake()
        self.assertGreater(len(self.decode("CharacterName45.mp3")), 1.5 * before)

    def test_a_tune_lasts_exactly_its_bars_and_its_last_note_rings_into_its_start(self):
        (self.sounds / "tune.abc").write_text("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 11\nz4 | CEGc |\n")
        self.write(screens='tune = { layers = [{ tune = "tune.abc" }] }')
        self.bake()
        sound = self.decode("tune.mp3")
        self.assertEqual(len(sound), 4 * RATE)
        self.assertGreater(sound[:500].std(), sound[-500:].std() / 2)


if __name__ == "__main__":
    unittest.main()
