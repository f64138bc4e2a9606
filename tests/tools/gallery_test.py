"""The gallery program as a user runs it. The first argument is the program."""

import re
import resource
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GALLERY = sys.argv.pop(1)
# What the sanitizers print, whatever status they leave.
SANITIZER_REPORT = re.compile(r"==\d+==ERROR: \w+Sanitizer|runtime error:")


def gallery(*arguments, folder, largest_file=None):
    """Runs it in that folder. A write past the largest file fails as it would on a full disk."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (largest_file, largest_file))

    result = subprocess.run([GALLERY, *arguments], cwd=folder, capture_output=True, text=True,
                            preexec_fn=limit if largest_file else None)
    if SANITIZER_REPORT.search(result.stderr):
        raise AssertionError(f"gallery made a sanitizer report:\n{result.stderr[-3000:]}")
    return result


class GalleryTest(unittest.TestCase):
    def test_help_and_a_bad_command_line_write_no_picture(self):
        for arguments, status, said in ((["--help"], 0, "Usage: gallery [OPTIONS] file"),
                                        (["--width", "10", "all.jpg"], 2, "--width"),
                                        ([], 2, "file is required"),
                                        (["all.jpg", "more.jpg"], 2, "more.jpg")):
            with self.subTest(arguments), tempfile.TemporaryDirectory() as folder:
                result = gallery(*arguments, folder=folder)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(said, result.stdout if status == 0 else result.stderr)
                self.assertEqual(list(Path(folder).iterdir()), [])

    def test_a_picture_that_cant_be_written_is_reported_and_leaves_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            result = gallery("all.jpg", folder=folder, largest_file=64 << 10)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn('can\'t write "all.jpg": File too large\n', result.stderr)
            self.assertEqual(list(Path(folder).iterdir()), [])


if __name__ == "__main__":
    unittest.main()
