"""The rehearse program as a user runs it. The first argument is the program."""

import json
import os
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from running import SANITIZER_REPORT, run

REHEARSE = sys.argv.pop(1)


def rehearse(script, *options, status=0, largest_file=None, environment=None):
    """Runs it, and fails unless it ends with that status and without a sanitizer report. A write past the
    largest file fails as it would on a full disk."""
    result = run([REHEARSE, *options], largest_file, input=script, env=environment)
    if result.returncode != status or SANITIZER_REPORT.search(result.stderr):
        raise AssertionError(f"rehearse ended with status {result.returncode}, expected {status} and no "
                             f"sanitizer report:\n{result.stderr[-3000:]}")
    return result


def events(script, *options):
    return [json.loads(line) for line in rehearse(script, *options).stdout.splitlines()]


class RehearseTest(unittest.TestCase):
    def test_reports_scenes_and_sounds_and_stops_only_what_still_plays(self):
        seen = events("animal Lion 3\nwait 1\ntap 300 100\nwait 0.8\ntap 300 100\nwait 9\ntap 300 100\n")
        self.assertEqual(seen[:-1], [
            {"t": 0, "event": "music", "file": "MAIN SCREEN111.mp3", "loop": True},
            {"t": 0, "event": "scene", "name": "SplashScreen"},
            {"t": 0.0167, "event": "scene", "name": "Lion"},
            {"t": 1.0333, "event": "effect", "file": "SFX_Animal_Tap_1.mp3", "loop": False},
            {"t": 1.85, "event": "stop", "file": "SFX_Animal_Tap_1.mp3"},
            {"t": 1.85, "event": "effect", "file": "CharacterName1.mp3", "loop": False},
        ])

    def test_the_tree_tells_where_nodes_are_on_the_screen(self):
        screen = events("level 1\nwait 2\ntree\n")[-1]["root"]["children"][0]
        lion = next(node for node in screen["children"] if node["class"] == "Lion")
        self.assertEqual((lion["x"], lion["y"], lion["z"], lion["anchor"]), (200, 180, 5, [0.5, 0.5]))
        self.assertEqual(lion["box"], [262.4, 180, 819.2, 768])
        self.assertEqual(lion["children"][0]["file"], "sedow.png")
        self.assertIn("Lion", [node.get("text") for node in screen["children"]])

    def test_a_switch_holds_in_the_frame_in_which_the_splash_would_leave(self):
        seen = events("wait 0.183\nlevel 2\nwait 1\n")
        self.assertEqual([each["name"] for each in seen if "name" in each], ["SplashScreen", "Phase1"])

    def test_a_seed_repeats_a_run_and_its_picture(self):
        with tempfile.TemporaryDirectory() as folder:
            shot = Path(folder, "a shot.png")
            script = f"level 1\nwait 5\npause\nwait 1\nresume\nbanner 89\nwait 1\ntree\nshot {shot}\nback\n"
            runs = [(rehearse(script, "--seed", seed).stdout, shot.read_bytes()) for seed in ("7", "7", "8")]
            self.assertTrue(runs[0] == runs[1] != runs[2])
            with Image.open(shot) as picture:
                self.assertEqual(picture.size, (1024, 768))

    def test_a_long_drawn_run_holds_no_more_memory_than_a_short_one(self):
        # The address sanitizer holds freed memory back from reuse, up to a quarter of a gigabyte, and would
        # have the longer run hold more for that alone.
        sanitizer_options = ":".join(filter(None, (os.environ.get("ASAN_OPTIONS"), "quarantine_size_mb=0")))
        environment = dict(os.environ, ASAN_OPTIONS=sanitizer_options)
        short, long = (rehearse(f"level 1\nwait {seconds}\n", "--draw", environment=environment).peak_memory
                       for seconds in (1, 4))
        # Frames that piled up took over 50 MB a second of play.
        self.assertLess(long - short, 32 << 20, f"{short >> 20} MB after 1 s of play, {long >> 20} MB after 4 s")

    def test_a_bad_command_ends_it_with_its_line_number(self):
        for command in ("dance", "wait", "wait -1", "wait 1 2", "tap 1 x", "level 77", "animal Yeti 1",
                        "back now"):
            with self.subTest(command):
                result = rehearse(f"wait 0\n\n{command}\ntree\n", status=2)
                self.assertIn("line 3", result.stderr)
                self.assertNotIn('"tree"', result.stdout)

    def test_a_shot_that_cant_be_written_ends_it_and_leaves_nothing(self):
        """A link that leads into folders that aren't there makes none of them."""
        for name, link, reason, largest_file in (
                ("a shot.png", None, "File too large", 16 << 10),
                ("no/such/shot.png", None, 'there is no folder "{}/no/such"', None),
                ("l.png", "made/deep/pic.png", '"{}/made": No such file or directory', None)):
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                shot = Path(folder, name)
                if link:
                    shot.symlink_to(link)
                result = rehearse(f"level 1\nshot {shot}\ntree\n", status=1, largest_file=largest_file)
                self.assertIn(f'line 2: can\'t write "{shot}": {reason.format(folder)}\n', result.stderr)
                self.assertNotIn('"tree"', result.stdout)
                self.assertEqual(list(Path(folder).iterdir()), [shot] if link else [])

    def test_an_empty_asset_folder_is_played_and_an_absent_one_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertIn({"t": 0, "event": "missing", "file": "Default.png"}, events("", "--assets", folder))
        result = rehearse("", "--assets", folder, status=1)
        self.assertIn("--assets", result.stderr)
        result = rehearse("", "--assets", folder + '/"pack"\u202e\n', status=1)
        self.assertIn('/\\"pack\\"\\u{202E}\\x0A"; ', result.stderr)


if __name__ == "__main__":
    unittest.main()
