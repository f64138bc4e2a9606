"""The gallery program as a user runs it. The first argument is the program."""

import os
import sys
import tempfile
import unittest
from pathlib import Path

from running import SANITIZER_REPORT, run

GALLERY = sys.argv.pop(1)


def gallery(*arguments, folder, largest_file=None, env=None):
    """Runs it in that folder. A write past the largest file fails as it would on a full disk."""
    result = run([GALLERY, *arguments], largest_file, cwd=folder, env=env)
    if SANITIZER_REPORT.search(result.stderr):
        raise AssertionError(f"gallery made a sanitizer report:\n{result.stderr[-3000:]}")
    return result


class GalleryTest(unittest.TestCase):
    def test_help_and_a_bad_command_line_write_no_picture(self):
        for arguments, status, said in ((["--help"], 0, "Usage: gallery [OPTIONS] file"),
                                        (["--width", "10", "all.jpg"], 2, "--width"),
                                        ([], 2, "file is required"),
                                        (["--bogus"], 2, "not expected: --bogus\n"),
                                        (["all.jpg", "more.jpg"], 2, "more.jpg")):
            with self.subTest(arguments), tempfile.TemporaryDirectory() as folder:
                result = gallery(*arguments, folder=folder)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(said, result.stdout if status == 0 else result.stderr)
                self.assertEqual(list(Path(folder).iterdir()), [])

    def test_a_missing_folder_is_told_before_anything_is_drawn(self):
        # With no EGL vendor for libglvnd to load nothing can be drawn, so only a gallery that looks for the
        # folder first can name it.
        without_gl = {**os.environ, "__EGL_VENDOR_LIBRARY_FILENAMES": os.devnull}
        for env in (None, without_gl):
            with self.subTest(without_gl=env is not None), tempfile.TemporaryDirectory() as folder:
                result = gallery("nodir/all.jpg", folder=folder, env=env)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn('can\'t write "nodir/all.jpg": there is no folder "nodir"\n', result.stderr)
                self.assertEqual(list(Path(folder).iterdir()), [])

    def test_a_picture_that_cant_be_written_is_reported_and_leaves_nothing(self):
        with tempfile.TemporaryDirectory() as folder:
            result = gallery("all.jpg", folder=folder, largest_file=64 << 10)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn('can\'t write "all.jpg": File too large\n', result.stderr)
            self.assertEqual(list(Path(folder).iterdir()), [])


if __name__ == "__main__":
    unittest.main()
