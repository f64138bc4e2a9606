"""The real player in a real window: player_test.py PLAYER STOCK_PACK, on an X server of its own."""

import ctypes
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

import numpy
from PIL import ImageGrab

PLAYER, PACK = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
RATE = 44100
BYTES_PER_FRAME = 4
PATIENCE = 90

# Points on the game's 1024 by 768 screen, y up.
PLAY_BUTTON = (502, 220)
LEVEL_MODE = (726, 360)
LION = (512, 384)
ROAR = "SFX_Animal_Tap_1.mp3"


def setUpModule():
    """Starts an X server for the tests and points them at it.

    Asked for its display's number on a pipe, the server takes the first display that no other server holds,
    by the sockets that it can bind, and makes no lock file, which would be in /tmp whatever TMPDIR says and
    would stay there when the test is killed. With -nolisten unix, it makes no socket in /tmp either. It lets
    in only the clients that hold its cookie, which is for any display, since the server's isn't known yet."""
    test, prctl = os.getpid(), ctypes.CDLL(None).prctl
    authority = Path(unittest.enterModuleContext(tempfile.TemporaryDirectory()), "authority")
    FAMILY_WILD = 0xFFFF
    fields = (b"", b"", b"MIT-MAGIC-COOKIE-1", os.urandom(16))
    with open(os.open(authority, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600), "wb") as file:
        file.write(FAMILY_WILD.to_bytes(2, "big") + b"".join(len(field).to_bytes(2, "big") + field for field in fields))
    os.environ["XAUTHORITY"] = str(authority)

    def end_with_the_test():
        # ctest kills the server with the test, but the test may be killed alone.
        PR_SET_PDEATHSIG = 1
        prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
        if os.getppid() != test:
            os._exit(1)

    told, telling = os.pipe()
    log = unittest.enterModuleContext(tempfile.TemporaryFile())
    server = subprocess.Popen(["Xvfb", "-displayfd", str(telling), "-auth", authority, "-screen", "0", "1280x768x24",
                               "-noreset", "-nolisten", "unix"], stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                              pass_fds=[telling], preexec_fn=end_with_the_test)
    os.close(telling)
    unittest.addModuleCleanup(server.wait)
    unittest.addModuleCleanup(server.terminate)
    with open(told, "rb") as pipe:
        number = pipe.readline().strip()
    if not number.isdigit():
        server.wait()
        log.seek(0)
        raise RuntimeError(f"Xvfb didn't start:\n{log.read().decode(errors='replace')}")
    os.environ["DISPLAY"] = f":{number.decode()}"


def xdotool(*arguments):
    return subprocess.check_output(["xdotool", *map(str, arguments)], text=True, timeout=PATIENCE)


def size_of(window):
    return tuple(map(int, re.search(r"(\d+)x(\d+)", xdotool("getwindowgeometry", window)).groups()))


def click(window, point):
    width, height = size_of(window)
    x, y = point[0] * width // 1024, (768 - point[1]) * height // 768
    xdotool("mousemove", "--window", window, x, y, "click", 1)


def left_channel(raw):
    return numpy.frombuffer(raw, "<i2", len(raw) // BYTES_PER_FRAME * 2)[::2].astype(float)


def opening_of(name):
    """The first half second of a sound of the pack, decoded without the player's help."""
    wave = subprocess.check_output(["lame", "--quiet", "--decode", PACK / name, "-"])
    raw = subprocess.check_output(f"sox -V1 -t wav - -t s16 -r {RATE} -c 2 -".split(), input=wave)
    return left_channel(raw)[:RATE // 2]


def level_of(sound, mix):
    """How loud the sound is in the mix where it fits best: 1 at full volume, about 0 if it isn't there."""
    size = len(mix) + len(sound)
    fit = numpy.fft.irfft(numpy.fft.rfft(mix, size) * numpy.fft.rfft(sound, size).conj(), size)
    return fit.max() / (sound @ sound)


class PlayerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.log_file = self.folder / "log"
        self.mix_file = self.folder / "mix.raw"
        self.log_position = 0
        self.environment = {
            **{name: os.environ[name] for name in ("DISPLAY", "XAUTHORITY")},
            "XDG_DATA_HOME": str(self.folder),
            "XDG_CACHE_HOME": str(self.folder),
            "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": str(self.mix_file),
        }

    def start(self, *options):
        with self.log_file.open("w") as log:
            self.player = subprocess.Popen([PLAYER, "--verbose", *options], cwd=self.folder,
                                           env=self.environment, stdout=log, stderr=log)
        self.addCleanup(self.player.wait)
        self.addCleanup(self.player.kill)

    def quit(self):
        self.player.terminate()
        self.assertEqual(self.player.wait(PATIENCE), 0)

    def log(self):
        return self.log_file.read_text()

    def mixed_so_far(self):
        return self.mix_file.stat().st_size // BYTES_PER_FRAME

    def wait_until(self, condition, what, doing=lambda: None):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            if self.player.poll() is not None or time.monotonic() > deadline:
                self.fail(f"Never came: {what}. The log:\n{self.log()}")
            doing()
            time.sleep(0.25)

    def wait_for(self, text, doing=lambda: None):
        """Waits for the text to come in the log, after the one that was waited for last."""
        self.wait_until(lambda: text in self.log()[self.log_position:], text, doing)
        self.log_position = self.log().index(text, self.log_position) + len(text)

    def test_clicks_lead_from_the_title_to_a_lion_that_roars(self):
        self.start()
        self.wait_for("Music: MAIN SCREEN.mp3")
        window = xdotool("search", "--name", "^Pellowen$").strip()
        self.assertEqual(size_of(window), (1280, 768))
        self.wait_for("Effect: particle 1.mp3", lambda: click(window, PLAY_BUTTON))

        xdotool("windowsize", "--sync", window, 640, 400)
        self.wait_for("Music: LEVEL SCREEN.mp3")
        self.wait_for("Effect: particle 1.mp3", lambda: click(window, LEVEL_MODE))

        self.wait_for("Effect: ITS TIME TO LEARN ABOUT ANIMALS.mp3")
        before_the_tap = self.mixed_so_far()
        self.wait_for(f"Effect: {ROAR}", lambda: click(window, LION))
        a_second_on = self.mixed_so_far() + RATE
        self.wait_until(lambda: self.mixed_so_far() > a_second_on, "more sound")
        self.assertGreater(len(set(ImageGrab.grab(xdisplay="").getdata())), 1000, "the window is blank")

        xdotool("windowfocus", window)
        self.wait_for("Music: LEVEL SCREEN.mp3", lambda: xdotool("key", "Escape"))
        self.quit()

        mix, roar = left_channel(self.mix_file.read_bytes()), opening_of(ROAR)
        self.assertGreater(level_of(roar, mix[before_the_tap:a_second_on]), 0.8)
        self.assertLess(level_of(roar, mix[:before_the_tap]), 0.4)
        self.assertGreater(level_of(opening_of("MAIN SCREEN.mp3"), mix[:before_the_tap]), 0.8)
        self.assertTrue((self.folder / "pellowen/settings.xml").exists())

    def test_it_is_silent_while_minimised(self):
        def sounding():
            return left_channel(self.mix_file.read_bytes())[-RATE:].any()

        self.start()
        self.wait_for("Music: MAIN SCREEN.mp3")
        self.wait_until(sounding, "the music")
        window = xdotool("search", "--name", "^Pellowen$").strip()
        # What a window manager does to minimise and to restore.
        xdotool("windowunmap", window)
        self.wait_until(lambda: not sounding(), "a second of silence")
        xdotool("windowmap", window)
        self.wait_until(sounding, "the music again")
        self.quit()

    def test_a_damaged_sound_costs_one_line_of_the_log(self):
        title = (PACK / "PELLOWEN.mp3").read_bytes()
        damaged = {"MAIN SCREEN.mp3": b"no sound" * 1000, "PELLOWEN.mp3": title[:len(title) // 2]}
        pack = self.folder / "pack"
        pack.mkdir()
        for file in PACK.iterdir():
            if file.name in damaged:
                (pack / file.name).write_bytes(damaged[file.name])
            else:
                (pack / file.name).symlink_to(file)

        self.start("--assets", "pack", "--settings", "mine.xml")
        self.wait_until(lambda: all(name in self.log() for name in damaged), "both reports")
        self.quit()
        for name in damaged:
            [line] = [line for line in self.log().splitlines() if name in line]
            self.assertIn("Can't use", line)
        self.assertTrue((self.folder / "mine.xml").exists())

    def test_it_runs_without_an_audio_device(self):
        self.environment["SDL_AUDIODRIVER"] = "none"
        self.start()
        self.wait_for("Playing without sound")
        self.wait_until((self.folder / "pellowen/settings.xml").exists, "the start-up")
        self.quit()

    def test_what_keeps_it_from_starting_is_told_in_one_sentence(self):
        no_gl = {"LIBGL_DRIVERS_PATH": "absent", "EGL_LOG_LEVEL": "fatal"}
        for options, changes, advice in [
            (["--assets", "absent"], {}, '"absent": correct --assets'),
            ([], {"DISPLAY": ""}, "set DISPLAY"),
            ([], no_gl, "install your graphics driver"),
        ]:
            with self.subTest(advice):
                result = subprocess.run([PLAYER, *options], cwd=self.folder, env=self.environment | changes,
                                        capture_output=True, text=True, timeout=PATIENCE)
                self.assertEqual(result.returncode, 1)
                # The driver's loader can't be kept from having its own say.
                [line] = [line for line in result.stderr.splitlines() if not line.startswith("libGL error")]
                self.assertIn(advice, line)

    def test_a_command_line_it_does_not_understand_exits_with_status_2(self):
        for arguments in (["--no-such-option"], ["--assets"], ["stray"]):
            with self.subTest(arguments):
                result = subprocess.run([PLAYER, *arguments], cwd=self.folder, env=self.environment,
                                        capture_output=True, text=True, timeout=PATIENCE)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn("--help", result.stderr)
        result = subprocess.run([PLAYER, "--help"], capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertIn("--fullscreen", result.stdout)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[3:]])
