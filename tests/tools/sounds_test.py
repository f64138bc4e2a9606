"""Runs the baker on small sound tables and measures what it makes, and what it made of the stock pack."""

import subprocess
import sys
import tempfile
import tomllib
import unittest
import wave
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
BAKER = ROOT / "tools" / "bake" / "bake.py"
STOCK_PACK = Path(sys.argv.pop(1))
RATE = 44100


def lemur(lock=3.0, more=""):
    """Its cry is a tone of 0.4 s, as the leading silence is trimmed."""
    return f"""[Lemur]
               number = 45
               lock = {lock}
               {more}
               facts = ["They love to sit in the sun."]
               cry = [{{ at = 0.5, length = 0.4, pitch = 600, gain = -30 }}]"""


def decode(file, scratch):
    decoded = scratch / "decoded.wav"
    subprocess.run(["lame", "--quiet", "--decode", file, decoded], check=True)
    with wave.open(str(decoded)) as sound:
        return sound.getframerate(), np.frombuffer(sound.readframes(sound.getnframes()), "<i2") / 32768


def peak_before(sound, seconds, loop):
    """The peak of the 50 ms before a time, or of all before it, in dB against the sound's own peak."""
    if loop:
        sound = np.tile(sound, int(seconds * RATE) // len(sound) + 1)
    part = np.abs(sound[round(max(seconds - 0.05, 0) * RATE):round(seconds * RATE)])
    return 20 * np.log10(part.max() / np.abs(sound).max()) if part.any() else -np.inf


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
        command = [sys.executable, "-B", BAKER, self.sounds.parent, self.root / "out", "--cache", self.root / "cache"]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, status, result.stderr)
        return result.stderr

    def decode(self, name):
        rate, sound = decode(self.root / "out" / name, self.root)
        self.assertEqual(rate, RATE)
        return sound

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

    def test_a_cry_still_loud_where_its_animal_stops_it_fails_the_bake(self):
        for fields, refusal in [
            ("stop = 0.3", r"SFX_Animal_Tap_45\.mp3 is at .* dB of its peak .* stops it at 0\.3 s"),
            ("stop = 0.46", None),
            ("stop = 0.03", r"SFX_Animal_Tap_45\.mp3 is at .* dB of its peak .* stops it at 0\.03 s"),
            # A looped cry is not trimmed: each round of 1 s holds the tone from 0.5 s to 0.9 s.
            ("loop = 1.0\nstop = 2.7", r"SFX_Animal_Tap_45\.mp3 is at .* dB of its peak .* stops it at 2\.7 s"),
            ("loop = 1.0\nstop = 2.0", None),
        ]:
            with self.subTest(fields):
                self.write(animals=lemur(more=fields))
                said = self.bake(status=1 if refusal else 0)
                if refusal:
                    self.assertRegex(said, refusal)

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


class StockPackTest(unittest.TestCase):
    def test_every_cry_has_faded_where_its_animal_stops_it(self):
        animals = tomllib.loads((ROOT / "assets" / "sounds" / "animals.toml").read_text())
        stopped = {name: fields for name, fields in animals.items() if "stop" in fields}
        self.assertGreater(len(stopped), 20)
        with tempfile.TemporaryDirectory() as scratch:
            for name, fields in stopped.items():
                with self.subTest(name):
                    _, sound = decode(STOCK_PACK / f"SFX_Animal_Tap_{fields['number']}.mp3", Path(scratch))
                    self.assertLess(peak_before(sound, fields["stop"], fields.get("loop")), -18)


if __name__ == "__main__":
    unittest.main()
